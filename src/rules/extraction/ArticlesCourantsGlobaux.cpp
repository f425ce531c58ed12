#include "rules/extraction/ArticlesCourantsGlobaux.h"

#include "data/basexi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"

namespace orv {

namespace {

// Every table of the base that has a cursor.
template <class F> void PourChaqueCurseurDeBase(TBaseXi& ABase, F AFaire)
{
    for (int32_t i = 0; i < ABase.NombreTables(); ++i)
        if (TXiClientServeur_* t = ABase.Table(i); t && t->GestionCourant())
            AFaire(t->GestionCourant());
}

} // namespace

void TArticlesCourantsGlobaux::AjouterCurseur(TGestionCourant_* ACurseur)
{
    if (ACurseur)
        FCurseurs.push_back(ACurseur);
}

void TArticlesCourantsGlobaux::SauverArticlesCourantsGlobaux()
{
    PourChaqueCurseurDeBase(FBase, [](TGestionCourant_* c) { c->Sauver(); });
    // Kept here rather than on the cursor's stack, one per save so that nested saves keep the
    // outer position too.
    FArticlesServices.push_back(FServices ? FServices->Numero() : 0);
    for (TGestionCourant_* c : FCurseurs)
        c->Sauver();
}

void TArticlesCourantsGlobaux::RestaurerArticlesCourantsGlobaux()
{
    PourChaqueCurseurDeBase(FBase, [](TGestionCourant_* c) { (void)c->Restaurer(); });
    if (!FArticlesServices.empty()) {
        const uint32_t article = FArticlesServices.back();
        FArticlesServices.pop_back();
        if (FServices)
            (void)FServices->Acceder(article);
    }
    for (auto it = FCurseurs.rbegin(); it != FCurseurs.rend(); ++it)
        (void)(*it)->Restaurer();
}

} // namespace orv

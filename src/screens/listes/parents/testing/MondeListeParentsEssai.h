#pragma once
// For the tests and benches of the parents list screen: a recording world over a base of
// parents built in code (Parent adds one, extracted or not), the user's settings of the rules'
// tests, a column catalogue in memory, a deletion that deletes from the base unless refused, and
// a waiting box that notes when it shows and hides; the host's part is the screens' one fake
// (THoteEcranEssai: AccesSession for consultation).

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/application/Dialogues.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/listes/parents/MondeListeParents.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace orv::test {

class TPatienceParentsEssai : public IFichePatience
{
public:
    explicit TPatienceParentsEssai(QStringList& AJournal) : FJournal(AJournal) {}
    void Afficher() override { FJournal << QStringLiteral("afficher"); }
    void Masquer() override { FJournal << QStringLiteral("masquer"); }
    void Tracer(const QString&) override {}
    void TerminerTraitement() override {}

private:
    QStringList& FJournal;
};

// Its deletion deletes from the base unless refused.
class TMondeListeParentsEssai : public THoteEcranEssai<IMondeListeParents>
{
public:
    TMondeListeParentsEssai()
    {
        BaseOuverte = B.Base;
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
    }
    uint32_t Parent(const QString& ANom, bool AExtrait = true)
    {
        TypeResponsable r;
        B.Base->XiResponsable()->InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = QStringLiteral("Alex");
        const uint32_t n = B.Base->XiResponsable()->CreerCS(r);
        if (AExtrait)
            Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)].insert(n);
        return n;
    }

    const TContexteListesPersonnes& ContexteTable() override { return Contexte; }
    TypeColonneParents ColonneTri(int32_t ANiveau) override { return ANiveau == 1 ? Tri1 : Tri2; }
    void DefinirColonneTri(int32_t ANiveau, TypeColonneParents AColonne) override
    {
        (ANiveau == 1 ? Tri1 : Tri2) = AColonne;
    }
    TCatalogueColonnes* Catalogue() override { return &Catalogue_; }
    int32_t ClasseResolution() override { return 0; }
    void SupprimerParents(const std::vector<uint32_t>& AParents) override
    {
        Suppressions.push_back(AParents);
        if (!RefuserSuppression)
            for (uint32_t p : AParents)
                B.Base->XiResponsable()->DetruireCS(p);
    }
    Possede<IFichePatience> CreerFichePatience(const QString&) override
    {
        return FairePossede<TPatienceParentsEssai>(Patience);
    }
    void PersonnaliserColonnes(TSXSkinListe&) override {}

    TBaseEssaiVide B;
    TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Visibilite{*B.Base, TypeElementVisible::Eleve, Preferences, [] { return false; }};
    TContexteListesPersonnes Contexte{*B.Base, Parametres, Visibilite};
    TCatalogueColonnes Catalogue_;
    bool RefuserSuppression = false;
    TypeColonneParents Tri1 = TypeColonneParents::ColParentsNom;
    TypeColonneParents Tri2 = TypeColonneParents::ColParentsPrenom;
    std::vector<std::vector<uint32_t>> Suppressions;
    QStringList Patience;
};

} // namespace orv::test

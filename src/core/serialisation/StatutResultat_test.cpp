#include "core/serialisation/StatutResultat.h"

#include "core/serialisation/Erreur.h"
#include "core/serialisation/Resultat.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(StatutResultat, LaRaisonEstLeMessageDeLErreurOuDeSonPremierDescendantEnErreur)
{
    const QString parDefaut = QStringLiteral("Échec.");
    // An error with no text whose children hold the articles' refusals.
    IPtr<IResultat> compte = CreerPartage<TErreur>();
    compte->Add(CreerPartage<TResultat>().get());
    compte->Add(CreerPartage<TErreur>(QStringLiteral("Le cours 4 est verrouillé.")).get());
    compte->Add(CreerPartage<TErreur>(QStringLiteral("Le cours 5 est verrouillé.")).get());
    struct Cas
    {
        const char* Nom;
        IPtr<IResultat> Resultat;
        bool Succes;
        QString Raison;
    };
    const Cas cas[] = {
        {"aucune réponse", {}, true, QString()},
        {"réponse sans erreur", CreerPartage<TResultat>(), true, QString()},
        {"erreur avec son texte", CreerPartage<TErreur>(QStringLiteral("Refusé.")), false, QStringLiteral("Refusé.")},
        {"compte sans texte", compte, false, QStringLiteral("Le cours 4 est verrouillé.")},
        {"erreur muette", CreerPartage<TErreur>(QStringLiteral(" ")), false, parDefaut},
    };
    for (const Cas& c : cas) {
        const TStatut s = StatutDeResultat(c.Resultat.get(), parDefaut);
        EXPECT_EQ(s.EstSucces(), c.Succes) << c.Nom;
        EXPECT_EQ(s.Message(), c.Raison) << c.Nom;
    }
}

#include "core/serialisation/StatutResultat.h"

#include "core/serialisation/Erreur.h"
#include "core/serialisation/Resultat.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(StatutResultat, LaRaisonEstCelleDesErreursLesPlusProfondesSinonLeMessageDeLErreur)
{
    const QString parDefaut = QStringLiteral("Échec.");
    // An error with no text whose children hold the articles' refusals.
    IPtr<IResultat> compte = CreerPartage<TErreur>();
    compte->Add(CreerPartage<TResultat>().get());
    compte->Add(CreerPartage<TErreur>(QStringLiteral("Le cours 4 est verrouillé.")).get());
    compte->Add(CreerPartage<TErreur>(QStringLiteral("Le cours 5 est verrouillé.")).get());
    // An account with its general text, an article's refusal with its own general text above the
    // reason, and the same reason twice.
    IPtr<IResultat> general = CreerPartage<TErreur>(QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
    IPtr<IResultat> article = CreerPartage<TErreur>(QStringLiteral("Erreur(s) lors de la suppression d'un article"));
    article->Add(CreerPartage<TErreur>(QStringLiteral("La salle 2 est protégée.")).get());
    general->Add(article.get());
    // A second article refused for the same reason, under its own general text.
    IPtr<IResultat> article2 = CreerPartage<TErreur>(QStringLiteral("Erreur(s) lors de la suppression d'un article"));
    article2->Add(CreerPartage<TErreur>(QStringLiteral("La salle 2 est protégée.")).get());
    general->Add(article2.get());
    general->Add(CreerPartage<TErreur>(QStringLiteral("Droits insuffisants")).get());
    general->Add(CreerPartage<TErreur>(QStringLiteral("Droits insuffisants")).get());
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
        {"compte sans texte", compte, false, QStringLiteral("Le cours 4 est verrouillé.\r\nLe cours 5 est verrouillé.")},
        {"compte au texte général", general, false, QStringLiteral("La salle 2 est protégée.\r\nDroits insuffisants")},
        {"erreur muette", CreerPartage<TErreur>(QStringLiteral(" ")), false, parDefaut},
    };
    for (const Cas& c : cas) {
        const TStatut s = StatutDeResultat(c.Resultat.get(), parDefaut);
        EXPECT_EQ(s.EstSucces(), c.Succes) << c.Nom;
        EXPECT_EQ(s.Message(), c.Raison) << c.Nom;
    }
}

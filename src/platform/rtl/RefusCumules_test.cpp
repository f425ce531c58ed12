/*
 * Checks the helpers that accumulate refusals and build the text shown for them. The first test
 * feeds successes, failures and repeated reasons in sequence; the second compares ready-made texts
 * with the expected ones, for both the string and the status overload.
 */
#include "platform/rtl/RefusCumules.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(RefusCumules, LePremierRefusEstGardeEtLesRaisonsUneFoisChacune)
{
    TStatut refus;
    // A success leaves refus a success, so the next failure can still be recorded; once it holds
    // one, "sans droit" no longer replaces it.
    GarderPremierRefus(refus, TStatut::Succes());
    GarderPremierRefus(refus, TStatut::Echec(QStringLiteral("verrouillé")));
    GarderPremierRefus(refus, TStatut::Echec(QStringLiteral("sans droit")));
    EXPECT_EQ(refus.Message(), QStringLiteral("verrouillé"));

    QStringList raisons;
    for (const char* r : {"verrouillé", "", "sans droit", "verrouillé"})
        AjouterRaisonDistincte(raisons, QString::fromUtf8(r));
    // The outer parentheses keep the comma of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(raisons, (QStringList{QStringLiteral("verrouillé"), QStringLiteral("sans droit")}));
}

TEST(RefusCumules, LeTexteDitLaRaisonSurSaLigneSeulementQuandIlYEnAUne)
{
    const QString texte = QStringLiteral("Aucun cours modifié.");
    struct Cas
    {
        const char* Nom;
        QString Obtenu;
        QString Attendu;
    };
    const Cas cas[] = {
        {"raison", TexteAvecRaison(texte, QStringLiteral("Le cours est verrouillé.")),
         QStringLiteral("Aucun cours modifié.\r\nLe cours est verrouillé.")},
        {"raison vide", TexteAvecRaison(texte, QString()), texte},
        {"échec", TexteAvecRaison(texte, TStatut::Echec(QStringLiteral("Sans droit."))),
         QStringLiteral("Aucun cours modifié.\r\nSans droit.")},
        {"succès", TexteAvecRaison(texte, TStatut::Succes()), texte},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
}

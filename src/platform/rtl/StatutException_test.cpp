/*
 * Exercises the path from a raised exception to a status, then from a status to the text
 * displayed. The tables run each kind of exception through StatutDeAppel, and each kind of status
 * through RaisonDonnee and MessageOuSansRaison, which treat a failure without reason in opposite
 * ways: one answers nothing, the other a sentence.
 */
#include "platform/rtl/StatutException.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace orv;

TEST(StatutException, LeMessageDeCeQuiEstLeveDevientLaRaison)
{
    const QString parDefaut = QStringLiteral("Échec.");
    struct Cas
    {
        const char* Nom;
        // Wrapped in std::function so that lambdas throwing unrelated types fit in one table.
        std::function<void()> Lever;
        QString Attendu;
    };
    const Cas cas[] = {
        {"exception du projet", [] { throw Exception(QStringLiteral("Le cours est verrouillé.")); },
         QStringLiteral("Le cours est verrouillé.")},
        {"exception standard", [] { throw std::runtime_error("disque plein"); }, QStringLiteral("disque plein")},
        {"message vide", [] { throw Exception(); }, parDefaut},
        {"message blanc", [] { throw Exception(QStringLiteral("  ")); }, parDefaut},
        {"ni l'une ni l'autre", [] { throw 42; }, parDefaut},
    };
    for (const Cas& c : cas) {
        const TStatut s = StatutDeAppel(parDefaut, [&] {
            c.Lever();
            // Reached only if Lever did not raise, in which case the check for a failure below
            // reports the row; it also makes the lambda answer a TStatut.
            return TStatut::Succes();
        });
        EXPECT_FALSE(s) << c.Nom;
        EXPECT_EQ(s.Message(), c.Attendu) << c.Nom;
    }
}

// When nothing is raised, the callee's own status comes back with its message, and the default
// text is not used even for a failure.
TEST(StatutException, CeQueLAppelRepondPasseTelQuel)
{
    EXPECT_TRUE(StatutDeAppel(MsgEchecSansRaison(), [] { return TStatut::Succes(); }));
    const TStatut refus = StatutDeAppel(MsgEchecSansRaison(), [] { return TStatut::Echec(QStringLiteral("Refusé.")); });
    EXPECT_EQ(refus.Message(), QStringLiteral("Refusé."));
    // With no exception at all the answer is still a failure, carrying the default text.
    EXPECT_EQ(StatutDeException(nullptr, MsgEchecSansRaison()).Message(), MsgEchecSansRaison());
}

// The family's text is dropped only when it is passed as second argument, so the same status gives
// an empty reason in the table and its full message in the last check.
TEST(StatutException, LaRaisonDonneeLaisseDeCoteLesTextesSansRaison)
{
    const QString autreSansRaison = QStringLiteral("Le service a échoué sans donner de raison.");
    struct Cas
    {
        const char* Nom;
        TStatut Statut;
        QString Attendu;
    };
    const Cas cas[] = {
        {"succès", TStatut::Succes(), QString()},
        {"raison du service", TStatut::Echec(QStringLiteral("Nom déjà utilisé.")), QStringLiteral("Nom déjà utilisé.")},
        {"échec sans raison", TStatut::Echec(MsgEchecSansRaison()), QString()},
        {"sans raison d'une famille d'enveloppes", TStatut::Echec(autreSansRaison), QString()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RaisonDonnee(c.Statut, autreSansRaison), c.Attendu) << c.Nom;
    // Without the family's own text, that text is a reason like any other.
    EXPECT_EQ(RaisonDonnee(TStatut::Echec(autreSansRaison)), autreSansRaison);
}

// Only a success may give an empty text: a failure built with an empty message gets the general
// sentence, and one already carrying that sentence keeps it unchanged.
TEST(StatutException, UnEchecDitToujoursQuelqueChose)
{
    struct Cas
    {
        const char* Nom;
        TStatut Statut;
        QString Attendu;
    };
    const Cas cas[] = {
        {"succès", TStatut::Succes(), QString()},
        {"raison du service", TStatut::Echec(QStringLiteral("Nom déjà utilisé.")), QStringLiteral("Nom déjà utilisé.")},
        {"échec sans message", TStatut::Echec(QString()), MsgEchecSansRaison()},
        {"échec sans raison", TStatut::Echec(MsgEchecSansRaison()), MsgEchecSansRaison()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MessageOuSansRaison(c.Statut), c.Attendu) << c.Nom;
}

// The network-order sequence test: what each order traces, when, with what indentation, and the
// count of outstanding orders; the orders rebuilt by class name with their parameters.

#include "selftest/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

#include "core/objet/MetaInfo.h"
#include "data/reseau/ModesSerialisation.h"
#include "data/testing/ReseauEssai.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orv;

namespace {

using TOrdre = TTestEnvoiOrdresReseauAsynchroneEtSynchrone;

// The class-wide state of the test is process-wide: each test starts from it and puts it back.
class OrdresReseau : public ::testing::Test
{
public:
    QStringList Lignes() const { return Memo.toPlainText().split(QLatin1Char('\n')); }

protected:
    // Both calls are needed: PreparerTest leaves the indentation alone, so only the full reset
    // clears what an earlier test left.
    void SetUp() override
    {
        TOrdre::ReinitialiserEtatTest();
        TOrdre::PreparerTest(&Memo);
    }
    // Lets go of the memo before the fixture destroys it and leaves the count at 0 for whichever
    // test follows.
    void TearDown() override { TOrdre::ReinitialiserEtatTest(); }

    QPlainTextEdit Memo;
};

// A table of independent cases, each a name and a check that receives the fixture. The lambdas
// capture nothing, so they reach the memo's lines only through that reference.
TEST_F(OrdresReseau, LesCasLimites)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(OrdresReseau&)> Verifier;
    };
    const Cas cas[] = {
        {"un ordre asynchrone ne lève jamais",
         [](OrdresReseau&) {
             // Asynchronous with an exception asked: the constructor combines the two flags, and
             // parameter 2 reads false. The synchronous order below differs only in that flag and
             // its number, and keeps the exception.
             const auto asynchrone = Creer<TPremierOrdre>(1u, false, true, 0u, false, 0);
             EXPECT_FALSE(asynchrone->GenererException());
             const auto synchrone = Creer<TPremierOrdre>(2u, true, true, 0u, false, 0);
             EXPECT_TRUE(synchrone->GenererException());
         }},
        {"un ordre à retardement : ses lignes et un seul déclenchement",
         [](OrdresReseau& T) {
             const auto o = Creer<TDeuxiemeOrdre>(7u, true, false, 0u, true, 30);
             o->Lancer();
             // Nothing is sent yet: Lancer has written its two lines at indentation 0 and returned
             // with the timer armed.
             EXPECT_EQ(T.Lignes(), (QStringList{"Démarrage ...", "Traitement de l'ordre n° 7",
                                               "Armement du timer pour l'ordre n° 7"}));
             EXPECT_TRUE(o->TimerRetardement().isActive());
             EXPECT_FALSE(TOrdre::TestTermine());
             // qWaitFor runs the event loop, without which the timer could not fire. The 5000 ms
             // are a ceiling, not a delay: the wait ends as soon as the order closes.
             ASSERT_TRUE(QTest::qWaitFor([] { return TOrdre::TestTermine(); }, 5000));
             EXPECT_FALSE(o->TimerRetardement().isActive()) << "sending stops the timer";
             // More than three periods of the 30 ms timer: had it been left running, further sends
             // would have added lines to the memo and failed the next comparison.
             QTest::qWait(100);
             // mid(3) skips the start line and the two lines checked above. Both remaining lines
             // have two spaces, as the closing unindents only after writing.
             EXPECT_EQ(T.Lignes().mid(3), (QStringList{"  Envoi synchrone de l'ordre n° 7 (TDeuxiemeOrdre)",
                                                      "  Réception de la réponse de l'ordre n° 7 (TDeuxiemeOrdre)"}));
         }},
        {"trois ordres à retardement ramènent le compte à 0, fermés dans n'importe quel ordre",
         [](OrdresReseau&) {
             std::vector<Possede<TOrdre>> ordres;
             ordres.push_back(Creer<TPremierOrdre>(1u, false, false, 0u, true, 5));
             ordres.push_back(Creer<TDeuxiemeOrdre>(2u, false, false, 0u, true, 5));
             ordres.push_back(Creer<TTroisiemeOrdre>(3u, false, false, 0u, true, 5));
             for (const auto& o : ordres)
                 o->Lancer();
             // The timers cannot fire before the event loop runs, so all three orders are still
             // outstanding here, merely armed.
             EXPECT_EQ(TOrdre::NombreOrdresEnCours(), 3);
             // An inactive timer shows that the last order has been sent. Being asynchronous, it
             // stays counted after that.
             ASSERT_TRUE(QTest::qWaitFor([&] { return !ordres.back()->TimerRetardement().isActive(); }, 5000));
             // The responses, as the party would deliver them, last first.
             for (const int i : {2, 0, 1}) {
                 // Checked before each response, when the count is 3, then 2, then 1: only the
                 // last closing may end the test.
                 EXPECT_FALSE(TOrdre::TestTermine());
                 IPtr<IResultat> r;
                 // Called directly with a null result; the method needs only the order itself to
                 // write the closing line and lower the count.
                 ordres[size_t(i)]->TraiterReponseAsynchrone(r);
             }
             EXPECT_EQ(TOrdre::NombreOrdresEnCours(), 0);
             EXPECT_TRUE(TOrdre::TestTermine());
         }},
        {"des traces de fin en trop laissent l'indentation à 0",
         [](OrdresReseau& T) {
             // The opening raises the indentation to 2 before writing. The first closing is
             // written at 2 and brings it to 0; the other two are written at 0 and leave it there.
             TOrdre::TracerEvenement(QStringLiteral("ouverture"), 2);
             for (int i = 0; i < 3; ++i)
                 TOrdre::TracerEvenement(QStringLiteral("fin"), -2);
             EXPECT_EQ(TOrdre::Indentation(), 0);
             TOrdre::TracerEvenement(QStringLiteral("suite"), 0);
             EXPECT_EQ(T.Lignes().mid(1), (QStringList{"  ouverture", "  fin", "fin", "fin", "suite"}));
         }},
        {"une indentation au-delà de 62 écrit 62 espaces",
         [](OrdresReseau& T) {
             TOrdre::TracerEvenement(QStringLiteral("loin"), 70);
             // The counter keeps the full 70 while the line gets 62 spaces: the cap belongs to the
             // writing, not to the state.
             EXPECT_EQ(TOrdre::Indentation(), 70);
             EXPECT_EQ(T.Lignes().last(), QString(62, QLatin1Char(' ')) + QStringLiteral("loin"));
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Every case starts afresh, even after one that stopped halfway: a failed ASSERT leaves
        // only its lambda, and the loop goes on with the next case.
        TOrdre::ReinitialiserEtatTest();
        TOrdre::PreparerTest(&Memo);
        c.Verifier(*this);
    }
}

// Synchronous orders close before Lancer returns, so this test needs no event loop and can compare
// the whole memo at once.
TEST_F(OrdresReseau, UnOrdreSynchroneEnvoyeAussitotReponseOuException)
{
    const auto sain = Creer<TPremierOrdre>(1u, true, false, 20u, false, 0);
    sain->Lancer();
    // The processing throws, and the exception comes back through the send. Hence the line
    // expected at the end is the one for a failed sending, not for a failed execution.
    const auto leve = Creer<TTroisiemeOrdre>(2u, true, true, 0u, false, 0);
    leve->Lancer();
    // The second order's first line has no indentation, which shows that the first order's closing
    // undid its indent. The raising order must do the same, as the last check confirms.
    EXPECT_EQ(Lignes(), (QStringList{"Démarrage ...", "Traitement de l'ordre n° 1",
                                     "  Envoi synchrone de l'ordre n° 1 (TPremierOrdre)",
                                     "  Réception de la réponse de l'ordre n° 1 (TPremierOrdre)",
                                     "Traitement de l'ordre n° 2",
                                     "  Envoi synchrone de l'ordre n° 2 (TTroisiemeOrdre)",
                                     "  Exception sur l'envoi de l'ordre n° 2 (TTroisiemeOrdre)"}));
    EXPECT_TRUE(TOrdre::TestTermine());
    EXPECT_EQ(TOrdre::Indentation(), 0);
}

// Checks that sending alone does not close an asynchronous order: it stays outstanding until its
// response is handed over.
TEST_F(OrdresReseau, UnOrdreAsynchroneAttendSaReponse)
{
    const auto o = Creer<TDeuxiemeOrdre>(4u, false, false, 0u, false, 0);
    o->Lancer();
    EXPECT_EQ(Lignes().last(), QStringLiteral("  Envoi asynchrone de l'ordre n° 4 (TDeuxiemeOrdre)"));
    // The local party processes no order asynchronously: no response comes by itself.
    EXPECT_FALSE(TOrdre::TestTermine());
    IPtr<IResultat> r;
    // Plays the part of the arriving response, taking the count from 1 to 0.
    o->TraiterReponseAsynchrone(r);
    EXPECT_EQ(Lignes().last(), QStringLiteral("  Réception de la réponse de l'ordre n° 4 (TDeuxiemeOrdre)"));
    EXPECT_TRUE(TOrdre::TestTermine());
}

// Received where it is executed: rebuilt by its class name, with the request's parameters; its
// number travels back with the response, its other parameters do not.
TEST_F(OrdresReseau, ReconstruitParSonNomDeClasse)
{
    // This order is only serialised, never launched, so its 250 ms are not waited and its
    // exception is not raised.
    const auto envoye = Creer<TTroisiemeOrdre>(9u, true, true, 250u, false, 0);
    tests_reseau::TTampon requete;
    envoye->SerialiserRequete(requete.F(), TFSModeRequete::Classe());

    // Declared outside the block so that the rebuilt object lives on after the lock and the
    // factory are gone.
    Possede<TObject> objet;
    {
        TVerrouMetaInfo verrou;
        // The name is written in upper case on purpose for the check: the lookup must find
        // TTroisiemeOrdre whatever the case.
        IPtr<IInstanciateur> fabrique =
            Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TTROISIEMEORDRE")));
        ASSERT_TRUE(fabrique);
        objet = fabrique->Instancier();
    }
    // The factory returns a general TObject; the cast proves that the exact subclass was rebuilt,
    // not just some order.
    auto* recu = dynamic_cast<TTroisiemeOrdre*>(objet.get());
    ASSERT_NE(recu, nullptr);
    tests_reseau::TTampon lecture(requete.Octets());
    recu->DeserialiserRequete(lecture.F(), TFSModeRequete::Classe());
    // A rebuilt order starts with number 0, no exception and no time, so 9, true and 250 can only
    // come from the bytes read.
    EXPECT_EQ(recu->Identificateur(), 9u);
    EXPECT_TRUE(recu->GenererException());
    EXPECT_EQ(recu->TempsExecutionServeur(), 250u);

    tests_reseau::TTampon reponse;
    recu->SerialiserReponse(reponse.F(), TFSModeReponse::Classe());
    // Starts with values that differ from the received order's in all three parameters, so that
    // each one shows whether the response carried it.
    const auto retour = Creer<TTroisiemeOrdre>(0u, true, false, 0u, false, 0);
    tests_reseau::TTampon lectureReponse(reponse.Octets());
    retour->DeserialiserReponse(lectureReponse.F(), TFSModeReponse::Classe());
    // EstParametreReponse accepts indices 0 and 1 only: the number becomes 9, while the exception
    // flag and the time keep the false and 0 given above.
    EXPECT_EQ(retour->Identificateur(), 9u);
    EXPECT_FALSE(retour->GenererException());
    EXPECT_EQ(retour->TempsExecutionServeur(), 0u);
}

} // namespace

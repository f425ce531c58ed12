// The standard load tests over an in-memory table of rooms: verdicts, detail lines, remembered
// identities, timing, and the message boxes answered during a run.

#include "selftest/charge/TestsChargeEssai.h"

#include "controls/socle/MessageOzm.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/Resultat.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <thread>

namespace orv {
namespace {

using namespace test;
using Cptr = TypeCptrTestDeCharge;
constexpr auto Exec = TypeRunExecTestDeCharge::eRETDC_Exec;
constexpr auto Init = TypeRunExecTestDeCharge::eRETDC_Init;

// Gives each case its own runner, room table and one test of each kind, all three sharing that
// table. The runner and the table are declared before the tests that are handed them, so they are
// destroyed after the tests' pointers are released.
class TestsChargeStd : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The hooks are global: one left by another test would otherwise answer this test's boxes.
        HookOzmMessage() = nullptr;
        HookOzmMessageAvecDelai() = nullptr;
        SetRandSeed(309);
        // The order of these three lines matters: each test registers with the runner as it is
        // built and gets references 0, 1 and 2, which the first test below checks.
        Creation = CreerPartage<TCreationSallesEssai>(&Testeur, Salles);
        Modification = CreerPartage<TModificationSallesEssai>(&Testeur, Salles);
        Suppression = CreerPartage<TSuppressionSallesEssai>(&Testeur, Salles);
    }
    void TearDown() override
    {
        HookOzmMessage() = nullptr;
        HookOzmMessageAvecDelai() = nullptr;
    }

    TTesteurDeChargeEssai Testeur;
    TXiSalleChargeEssai Salles;
    IPtr<TCreationSallesEssai> Creation;
    IPtr<TModificationSallesEssai> Modification;
    IPtr<TSuppressionSallesEssai> Suppression;
};

TEST_F(TestsChargeStd, UnTestSInscritSousSonNomEtSeDecrit)
{
    EXPECT_EQ(Creation->GetReference(), 0);
    EXPECT_EQ(Suppression->GetReference(), 2);
    // The lookup goes by class name, and the cast compares interface address with interface
    // address.
    EXPECT_EQ(Testeur.GetTest(QStringLiteral("TModificationSallesEssai")).get(),
              static_cast<ITestDeCharge*>(Modification.get()));
    EXPECT_EQ(Creation->GetCptr(), Cptr::eCTDC_Pret);
    EXPECT_EQ(Creation->GetDescriptif(), QStringLiteral("Création de 40 salles "));
    EXPECT_EQ(Modification->GetDescriptif(), QStringLiteral("Modification  de 40 salles "));
    EXPECT_EQ(Suppression->GetGenre(), TypeGenreTestDeCharge::eGTDC_Suppression);
    EXPECT_EQ(Creation->GetMode(), TypeModeTestDeCharge::eMTDC_EnModification);
}

TEST_F(TestsChargeStd, OnOffEtReinitialisation)
{
    Creation->SetOn(false);
    EXPECT_EQ(Creation->GetCptr(), Cptr::eCTDC_Off);
    // A reset succeeds on a test that is off, yet does not turn it on: only SetOn(true) brings
    // back eCTDC_Pret.
    EXPECT_TRUE(Creation->RunExec(Init));
    EXPECT_EQ(Creation->GetCptr(), Cptr::eCTDC_Off) << "a test that is off stays off";
    Creation->SetOn(true);
    EXPECT_EQ(Creation->GetCptr(), Cptr::eCTDC_Pret);
    Testeur.NbreEntites = 2;
    Creation->RunExec(Exec);
    EXPECT_EQ(Creation->GetCptr(), Cptr::eCTDC_Ok);
    Creation->RunExec(Init);
    EXPECT_EQ(Creation->GetCptr(), Cptr::eCTDC_Pret);
    EXPECT_TRUE(Creation->GetCptrDetails().isEmpty());
    EXPECT_EQ(Creation->GetDateDepart(), 0.0);
    // Modification and suppression runs work from this list, so a reset that emptied it would
    // leave the two rooms in the table with no test able to delete them.
    EXPECT_EQ(Creation->GetListeDesTraites().size(), 2) << "the remembered identities survive a reset";
}

// One case of the standard kinds: what is set up, which test runs, what it ends with.
struct CasCharge
{
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters
    // and digits.
    const char* Nom;
    // Runs before the reset: the lines and verdict it causes are dropped, while the rooms, the
    // remembered identities and the target count stay. May be null.
    std::function<void(TestsChargeStd&)> Preparer;
    int Test; // 0 creation, 1 modification, 2 suppression
    bool Resultat;
    Cptr Verdict;
    // An empty list means that the text is not compared, not that no line is expected; for that,
    // NombreLignes is set to 0.
    QStringList Details;            // the lines expected (all of them)
    int NombreLignes = -1;          // or only their count, when Details is empty
    int RestantsCreation = -1;      // the creation test's remembered count after the run (-1: not checked)
    int ArticlesTable = -1;         // the rooms left in the table (-1: not checked)
};

class CasTestsChargeStd : public TestsChargeStd, public ::testing::WithParamInterface<CasCharge>
{
};

TEST_P(CasTestsChargeStd, VerdictEtDetails)
{
    const CasCharge& cas = GetParam();
    // Calling an empty std::function would throw, and the two cases that start from nothing pass
    // nullptr.
    if (cas.Preparer)
        cas.Preparer(*this);
    ITestDeCharge* test = cas.Test == 0 ? static_cast<ITestDeCharge*>(Creation.get())
                          : cas.Test == 1 ? static_cast<ITestDeCharge*>(Modification.get())
                                          : static_cast<ITestDeCharge*>(Suppression.get());
    // Drops the lines of a creation run made by the setup. In CibleDejaAtteinte, this leaves only
    // the verdict line of the second run, not the three article lines of the first.
    test->RunExec(Init);
    EXPECT_EQ(test->RunExec(Exec), cas.Resultat);
    EXPECT_EQ(test->GetCptr(), cas.Verdict);
    if (!cas.Details.isEmpty()) {
        EXPECT_EQ(test->GetCptrDetails(), cas.Details);
    } else if (cas.NombreLignes >= 0) {
        EXPECT_EQ(test->GetCptrDetails().size(), cas.NombreLignes);
    }
    if (cas.RestantsCreation >= 0) {
        EXPECT_EQ(Creation->GetListeDesTraites().size(), cas.RestantsCreation);
    }
    if (cas.ArticlesTable >= 0) {
        EXPECT_EQ(int(Salles.NombreArticles()), cas.ArticlesTable);
    }
    // Whatever the verdict, a finished run must no longer be the one that captures message boxes.
    EXPECT_EQ(TTestDeCharge::TestCapturantCourant(), nullptr);
}

// Leaves rooms 1 to ANombre in a fresh table, their identities in the creation test, and the
// runner's target at ANombre for later runs. The verdict is not checked here.
void CreerSalles(TestsChargeStd& F, int ANombre)
{
    F.Testeur.NbreEntites = ANombre;
    F.Creation->RunExec(Exec);
}

// Plays a service's refusal from inside an Avant hook. The text is decoded as UTF-8 so that its
// accents match the expected detail lines.
[[noreturn]] void LeverResultat(const char* AMessage)
{
    throw EResultat(CreerPartage<TErreur>(QString::fromUtf8(AMessage)).get());
}

// Each row follows the field order of CasCharge, with -1 as the line count when the text itself is
// given. The 1200 creations expect 999 article lines, one " etc..." line and one verdict line,
// 1001 in all. The last argument names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cas, CasTestsChargeStd,
    ::testing::Values(
        CasCharge{"CibleDejaAtteinte", [](TestsChargeStd& F) { CreerSalles(F, 3); }, 0, true, Cptr::eCTDC_Ok,
                  {QStringLiteral("  OK: 3 salle créés")}, -1, 3, 3},
        CasCharge{"CreationComplete", [](TestsChargeStd& F) { F.Testeur.NbreEntites = 2; }, 0, true, Cptr::eCTDC_Ok,
                  {QStringLiteral("1 S1"), QStringLiteral("2 S2"), QStringLiteral("  OK: 2 salle créés")}, -1, 2, 2},
        CasCharge{"ToutesLesIterationsEchouent",
                  [](TestsChargeStd& F) {
                      F.Testeur.NbreEntites = 2;
                      // Both attempts fail and neither is retried: two exception lines, then the
                      // failed verdict because the remembered count is 0.
                      F.Creation->Avant = [](uint32_t) { throw Exception(QStringLiteral("panne")); };
                  },
                  0, false, Cptr::eCTDC_Nok,
                  {QStringLiteral("??ERR : Exception panne"), QStringLiteral("??ERR : Exception panne"),
                   QStringLiteral("??ERR : Pas de salle créé")},
                  -1, 0, 0},
        CasCharge{"UnRefusDuServiceMotPourMot",
                  [](TestsChargeStd& F) {
                      F.Testeur.NbreEntites = 3;
                      F.Creation->Avant = [](uint32_t i) {
                          // The index counts attempts from 0, so the second of three is refused.
                          // The refusal uses up no number: the third attempt makes S2, and 2 rooms
                          // out of 3 give a warning, still a true result.
                          if (i == 1)
                              LeverResultat("Nom déjà utilisé");
                      };
                  },
                  0, true, Cptr::eCTDC_Bof,
                  {QStringLiteral("1 S1"), QStringLiteral("Nom déjà utilisé"), QStringLiteral("2 S2"),
                   QStringLiteral("!!WARN: 2 salle créés / 3")},
                  -1, 2, 2},
        CasCharge{"MilleDeuxCentsCreations", [](TestsChargeStd& F) { F.Testeur.NbreEntites = 1200; }, 0, true,
                  Cptr::eCTDC_Ok, {}, 999 + 1 + 1, 1200, 1200},
        CasCharge{"ModificationSansRien", nullptr, 1, true, Cptr::eCTDC_Ok, {}, 0},
        CasCharge{"SuppressionSansRien", nullptr, 2, true, Cptr::eCTDC_Ok, {}, 0, 0},
        CasCharge{"ModificationDuDernierAuPremier", [](TestsChargeStd& F) { CreerSalles(F, 2); }, 1, true,
                  Cptr::eCTDC_Ok, {QStringLiteral("2 S2m"), QStringLiteral("1 S1m")}, -1, 2, 2},
        CasCharge{"ModificationDUnArticleDisparu",
                  [](TestsChargeStd& F) {
                      CreerSalles(F, 2);
                      // Deletes room 1 directly in the table, so the creation test still remembers
                      // it. The run modifies 2, then warns about 1; a modification forgets
                      // nothing, hence 2 identities for 1 room.
                      F.Salles.DetruireCS(F.Salles.IdentEnNumero(1));
                  },
                  1, true, Cptr::eCTDC_Bof, {QStringLiteral("2 S2m"), QStringLiteral("!!WARN: salle non trouvé Ident=1")},
                  -1, 2, 1},
        CasCharge{"ModificationRefuseeLaDerniereTrouvailleGagne",
                  [](TestsChargeStd& F) {
                      CreerSalles(F, 3);
                      // The index follows the order of the run, not the identities: 0 is room 3, 1
                      // is room 2 and 2 is room 1. Room 1 is modified after both failures, and
                      // that success does not lift the failed verdict.
                      F.Modification->Avant = [](uint32_t i) {
                          if (i == 0)
                              LeverResultat("Modification refusée");
                          if (i == 1)
                              throw Exception(QStringLiteral("autre"));
                      };
                  },
                  1, false, Cptr::eCTDC_Nok,
                  {QStringLiteral("Modification refusée"), QStringLiteral("??ERR : Exception autre"),
                   QStringLiteral("1 S1m")},
                  -1, 3, 3},
        CasCharge{"SuppressionComplete", [](TestsChargeStd& F) { CreerSalles(F, 3); }, 2, true, Cptr::eCTDC_Ok, {}, 0,
                  0, 0},
        CasCharge{"SuppressionDUnArticleSupprimeAilleurs",
                  [](TestsChargeStd& F) {
                      CreerSalles(F, 2);
                      // Room 2 vanishes without the creation test knowing. The suppression warns,
                      // forgets it all the same, then deletes room 1, so both the list and the
                      // table end empty.
                      F.Salles.DetruireCS(F.Salles.IdentEnNumero(2));
                  },
                  2, true, Cptr::eCTDC_Bof, {QStringLiteral("!!WARN: salle non trouvé Ident=2")}, -1, 0, 0},
        CasCharge{"SuppressionRefuseeGardeLIdentite",
                  [](TestsChargeStd& F) {
                      CreerSalles(F, 3);
                      // Room 3 (index 0) is deleted, room 2 is refused and room 1 raises. The
                      // refusal writes two lines, the identity and then the service's words; the
                      // other exception writes one. Identities 1 and 2 stay remembered, so a later
                      // run can try them again.
                      F.Suppression->Avant = [](uint32_t i) {
                          if (i == 1)
                              LeverResultat("Salle utilisée");
                          if (i == 2)
                              throw Exception(QStringLiteral("autre"));
                      };
                  },
                  2, false, Cptr::eCTDC_Nok,
                  {QStringLiteral("!!ERR: salle non supprimé Ident=2"), QStringLiteral("Salle utilisée"),
                   QStringLiteral("??ERR : Exception autre")},
                  -1, 2, 2}),
    [](const ::testing::TestParamInfo<CasCharge>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(TestsChargeStd, UneCreationRepriseCompleteLaListe)
{
    CreerSalles(*this, 3);
    Suppression->RunExec(Exec);
    EXPECT_TRUE(Creation->GetListeDesTraites().isEmpty());
    Creation->RunExec(Init);
    Creation->RunExec(Exec);
    // The target is still 3 and the list was emptied, so three rooms are made. The table does not
    // reuse identities 1 to 3.
    EXPECT_EQ(Creation->GetListeDesTraites(), (TListeIdentsTraites{4, 5, 6}));
}

TEST_F(TestsChargeStd, LesLignesDArticlesSArretentAEtc)
{
    CreerSalles(*this, 1200);
    const QStringList& lignes = Creation->GetCptrDetails();
    // Stops the test here on a wrong size, since the indexed reads below would go out of range.
    ASSERT_EQ(lignes.size(), 1001);
    EXPECT_EQ(lignes.at(998), QStringLiteral("999 S999"));
    // Rooms 1000 to 1200 are created and remembered but get no line of their own; the verdict line
    // is still added after this mark.
    EXPECT_EQ(lignes.at(999), QStringLiteral(" etc..."));
    EXPECT_EQ(lignes.at(1000), QStringLiteral("  OK: 1200 salle créés"));
}

TEST_F(TestsChargeStd, LaDureeSeMesureSurLHorlogeMonotone)
{
    EXPECT_EQ(Creation->GetDuree(), 0.0) << "never ran";
    Testeur.NbreEntites = 1;
    // Sleeps inside the single iteration, which gives the run a known minimum length of 5 ms.
    Creation->Avant = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    Creation->RunExec(Exec);
    // Turns a fraction of a day into seconds. A duration wrongly kept in seconds would give at
    // least 0.005 * 86400 = 432 and break the upper bound of 60.
    const double secondes = Creation->GetDuree() * 86400.0;
    EXPECT_GE(secondes, 0.005);
    EXPECT_LT(secondes, 60.0);
    EXPECT_GT(Creation->GetDateArrivee(), 0.0);
    EXPECT_GE(Creation->GetDateArrivee(), Creation->GetDateDepart());
    Creation->RunExec(Init);
    EXPECT_EQ(Creation->GetDuree(), 0.0) << "reset";
}

TEST_F(TestsChargeStd, LesBoitesSontRepondues)
{
    int montrees = 0;
    // Stands for a box really shown and answers mrNo, so an mrYes can only come from the run's own
    // answer. It refers to a local counter; TearDown removes it once the test is over.
    HookOzmMessage() = [&montrees](bool, const QString&, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                                   const TOzmFinMessage&, int32_t, bool, bool) {
        ++montrees;
        return mrNo;
    };
    int32_t confirmation = -1;
    int32_t information = -1;
    Testeur.NbreEntites = 1;
    // Opens the boxes from within an iteration, while the run is capturing: a confirmation is
    // answered yes and an information OK.
    Creation->Avant = [&](uint32_t) {
        confirmation = OzmMessage(true, QStringLiteral("Continuer ?"), QStringLiteral("Question"),
                                  TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
        information = OzmMessage(true, QStringLiteral("Fait"), QStringLiteral("Info"), TOzMMsgDlgType::MDTInformation,
                                 MDBOK);
        OzmMessageAvecDelai(QStringLiteral("Patientez"), QStringLiteral("Attente"), 100, TOzMMsgDlgType::MDTInformation,
                            MDBOK);
    };
    Creation->RunExec(Exec);
    EXPECT_EQ(confirmation, mrYes);
    EXPECT_EQ(information, mrOk);
    EXPECT_EQ(montrees, 0);
    // Only the first three lines are compared, as the article and verdict lines follow. Each gives
    // the title before the text.
    EXPECT_EQ(Creation->GetCptrDetails().mid(0, 3),
              (QStringList{QStringLiteral("!!! MESSAGE OZM :Question - Continuer ?"),
                           QStringLiteral("!!! MESSAGE OZM :Info - Fait"),
                           QStringLiteral("!!! MESSAGE OZM AVEC DELAI :Attente - Patientez")}));
    // The answer is mrNo again, so the run has put this test's hook back rather than cleared it.
    EXPECT_EQ(OzmMessage(true, QStringLiteral("Après"), QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo), mrNo);
    EXPECT_EQ(montrees, 1) << "boxes are shown again after the run";

    // A run that raises past its loop puts the hooks back as well.
    Modification->Avant = [](uint32_t) { throw 42; };
    // An int is not an Exception, so it leaves RunExec instead of becoming a detail line. The room
    // created above is needed: with an empty list the hook would not be called.
    EXPECT_THROW(Modification->RunExec(Exec), int);
    EXPECT_EQ(TTestDeCharge::TestCapturantCourant(), nullptr);
    OzmMessage(true, QStringLiteral("Encore"), QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
    EXPECT_EQ(montrees, 2);
}

TEST_F(TestsChargeStd, ValeursAleatoires)
{
    for (int i = 0; i < 200; ++i) {
        // The length given is the total with its prefix: at most 10 here, and at least the 2
        // letters of PR plus 2 drawn ones.
        const QString t = TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("PR"), 10);
        EXPECT_TRUE(t.startsWith(QStringLiteral("PR"))) << t.toStdString();
        EXPECT_GE(t.size(), 4);
        EXPECT_LE(t.size(), 10);
        const QString v = TTestDeCharge::RandomStringAvecPrefixe(QString(), 5);
        EXPECT_GE(v.size(), 2);
        EXPECT_LE(v.size(), 5);
        // With false, 0 is never drawn: a count of 5 gives 1 to 4. With true it may be, giving 0
        // to 4.
        const uint32_t n = TTestDeCharge::RandomNumeroXi(5, false);
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, 4u);
        EXPECT_LT(TTestDeCharge::RandomNumeroXi(5, true), 5u);
        // Bounds given in reverse are accepted: the lower is included and the upper is not, so 3
        // to 6.
        const int32_t r = TTestDeCharge::RandomRange(7, 3);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
    }
    EXPECT_EQ(TTestDeCharge::RandomRange(4, 4), 4);
    SetRandSeed(11);
    const QString a = TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("X"), 12);
    SetRandSeed(11);
    EXPECT_EQ(TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("X"), 12), a) << "a seed replays the draw";
}

} // namespace
} // namespace orv

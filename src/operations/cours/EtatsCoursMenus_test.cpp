/*
 * Drives the state commands and workers against a test base, a recording course service and
 * recording dialogs. Each test fills the sheet or builds a list, prepares the dialog's answer or
 * the service's outcome, then compares the recorded texts and service calls. The recorded texts
 * carry a prefix for the kind of box: "Q:" for the plain confirmation, "C:" for the one with a
 * check box and "I:" for information.
 */
#include "operations/cours/EtatsCoursMenus.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// GoogleTest builds a new fixture for each test, so recorded texts, service calls and courses do
// not pass from one test to another.
class EtatsCoursEssai : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test compares texts when Cles
    // is not usable.
    void SetUp() override { ASSERT_TRUE(M.Cles); }

    // Adds one more locked course to the base at each call and returns its number, for tests that
    // need a second one besides F.Impose.
    uint32_t AutreImpose()
    {
        return M.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Impose, 45, 2,
                            test::TBaseEssaiVide::Semaines(1, 52));
    }

    // Must stay declared before F and O, which are references to its members and are bound in
    // declaration order.
    test::TMondeOperationsCoursEssai M;
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
};

TEST_F(EtatsCoursEssai, DepositionnerUnCoursVerrouilleDemandeLAvertissementDuCoursSeul)
{
    O.Fiche.AjouterLesCours({F.Impose});
    O.Dialogues.Reponse = 7; // No counts as Cancel
    EXPECT_FALSE(CommandeEtatCours(O.Contexte, TypeModificationEtatCours::MEC_Depositionner, true, false));
    EXPECT_EQ(O.Dialogues.Textes,
              QStringList{QStringLiteral("Q:SupConstAttention,_ce_cours_est_verrouillé_!9\r\n"
                                         "SupAffCoursConfirmationDepositionCoursVerrouille")});
    // An empty journal shows that the refusal stopped the command before the service, not merely
    // that the result was false.
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
}

TEST_F(EtatsCoursEssai, TroisCoursDontDeuxVerrouillesCommencentParDeux)
{
    // Two of the three are in the Impose state, so the count is 2; F.MathsA adds to the size
    // without adding to the count.
    O.Fiche.AjouterLesCours({F.Impose, AutreImpose(), F.MathsA});
    // Another answer than the 7 of the previous test: everything but 6 cancels.
    O.Dialogues.Reponse = 2;
    EXPECT_FALSE(CommandeEtatCours(O.Contexte, TypeModificationEtatCours::MEC_Depositionner, true, false));
    ASSERT_EQ(O.Dialogues.Textes.size(), 1);
    EXPECT_EQ(O.Dialogues.Textes[0], QStringLiteral("Q:2 SupConstAttention,_plusieurs_cours_verrouillé\r\n"
                                                    "SupAffCoursConfirmationDepositionCoursVerrouille"));
}

TEST_F(EtatsCoursEssai, SansCoursVerrouilleLaQuestionOrdinaire)
{
    O.Fiche.AjouterLesCours({F.MathsA});
    // No answer is set: the test relies on the default answer of the test dialogs being the one
    // that goes on.
    EXPECT_TRUE(CommandeEtatCours(O.Contexte, TypeModificationEtatCours::MEC_Depositionner, true, false));
    // At least one, because only the first text, the question, is of interest here; a later
    // message would not fail the test.
    ASSERT_GE(O.Dialogues.Textes.size(), 1);
    EXPECT_EQ(O.Dialogues.Textes[0],
              QStringLiteral("C:SupAffCoursConfirmationDeposition SupAffCoursLeCoursSelectionne ?"));
    EXPECT_EQ(M.Services.Cours->Operations(), QStringList{QStringLiteral("DepositionnerTableau")});
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("AfficherFiche")));
}

TEST_F(EtatsCoursEssai, LeDepositionnementEnvoieLesFilsEtRefuseLesCoursNonPlaces)
{
    // The parent goes as its children; the course to place does not pass the check.
    TListeCours cours{F.EPSPere, F.NonPlace};
    EXPECT_TRUE(DepositionnerCours(O.Contexte, cours));
    ASSERT_EQ(M.Services.Cours->Journal.size(), 1);
    // The children are expected in ascending number, hence min and max: the test does not depend
    // on which child was created first.
    EXPECT_TRUE(M.Services.Cours->Journal[0].startsWith(
        QStringLiteral("DepositionnerTableau([%1,%2]").arg(std::min(F.EPSFils1, F.EPSFils2)).arg(std::max(F.EPSFils1, F.EPSFils2))));

    // Both records are emptied so that the second half sees only its own call and its own message.
    M.Services.Cours->Journal.clear();
    O.Dialogues.Textes.clear();
    TListeCours nonPlace{F.NonPlace};
    // The only course fails the check, so the service is not called and the message has no second
    // line with a reason.
    EXPECT_FALSE(DepositionnerCours(O.Contexte, nonPlace));
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
    EXPECT_EQ(O.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursAucunCoursPouvoirEtreDepositionne")});
}

// A state change the course service refuses is told once: "none changed", then its reason.
TEST_F(EtatsCoursEssai, UnRefusDuServiceEstDitAvecSaRaison)
{
    const uint32_t nonPlacable = M.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::NonPlacable, 0, 2,
                                              test::TBaseEssaiVide::Semaines(1, 52));
    // The reason is read from the result class rather than written out, so the test follows its
    // wording. The assertion below makes sure that there is a reason to look for.
    const QString raison = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    ASSERT_FALSE(raison.isEmpty());
    // Each course is in a state its own check lets through, so the refusal comes from the service
    // and not from the filter before it. The three workers share one signature and fit a plain
    // function pointer.
    const struct
    {
        const char* Nom;
        uint32_t Cours;
        bool (*Commande)(TContexteOperationsCours&, TListeCours&);
        const char* Aucun;
    } cas[] = {
        {"non plaçable", F.NonPlace, &RendreNonPlacableCours, "I:SupAffCoursAucunCoursPouvoirEtreRenduNonPlacable"},
        {"plaçable", nonPlacable, &RendrePlacableCours, "I:SupAffCoursAucunCoursPouvoirEtreRenduPlacable"},
        {"dépositionné", F.MathsA, &DepositionnerCours, "I:SupAffCoursAucunCoursPouvoirEtreDepositionne"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        O.Dialogues.Textes.clear();
        // First way to fail: the service raises the refusal, and the whole text can be compared
        // because the reason is known.
        M.Services.Cours->Levee = test::TypeLevee::Refus;
        TListeCours cours{c.Cours};
        EXPECT_FALSE(c.Commande(O.Contexte, cours));
        EXPECT_EQ(O.Dialogues.Textes, QStringList{QString::fromUtf8(c.Aucun) + QStringLiteral("\r\n") + raison});

        // Refused in the service's account rather than raised: the course's refusal is told.
        O.Dialogues.Textes.clear();
        M.Services.Cours->Levee = test::TypeLevee::Aucune;
        // Second way: the call itself is not raised but the course is listed as refused. Only the
        // start of the text is compared, up to the line break that announces a reason.
        M.Services.Cours->Refuses = {c.Cours};
        EXPECT_FALSE(c.Commande(O.Contexte, cours));
        ASSERT_EQ(O.Dialogues.Textes.size(), 1);
        EXPECT_TRUE(O.Dialogues.Textes[0].startsWith(QString::fromUtf8(c.Aucun) + QStringLiteral("\r\n")))
            << O.Dialogues.Textes[0].toStdString();
        // Emptied so that the next case starts with the raised refusal alone.
        M.Services.Cours->Refuses.clear();
    }
}

// A state change the service did for some courses only: the count, then the refused courses'
// reasons (each once), in one box; the sheet goes on with the courses that changed.
TEST_F(EtatsCoursEssai, UnChangementPartielDitLeCompteEtLesRaisonsUneFois)
{
    const auto nonPlacable = [&] {
        return M.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::NonPlacable, 0, 2,
                            test::TBaseEssaiVide::Semaines(1, 52));
    };
    // All three start as not placeable and pass the check, so the total in the summary is 3.
    const uint32_t a = nonPlacable(), b = nonPlacable(), c = nonPlacable();
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    M.Services.Cours->Refuses = {b, c};
    // The account changes a and refuses b and c with the same reason. The expected text has "(1 /
    // 3)" and that reason a single time, not once for each refused course.
    M.Services.Cours->Resultat = test::CompteTableauAvecRefus({a}, {{b, droits}, {c, droits}});
    TListeCours cours{a, b, c};
    EXPECT_TRUE(RendrePlacableCours(O.Contexte, cours));
    EXPECT_EQ(O.Dialogues.Textes,
              QStringList{QStringLiteral("I:SupAffCoursCoursModifies (1 / 3).\r\n") + droits->GetStrMessage()});
    // The caller's list has been narrowed from three courses to the one that changed.
    EXPECT_EQ(cours, TListeCours{a});

    // All changed: nothing told.
    O.Dialogues.Textes.clear();
    M.Services.Cours->Refuses.clear();
    M.Services.Cours->Resultat = nullptr;
    TListeCours tous{a, b, c};
    EXPECT_TRUE(RendrePlacableCours(O.Contexte, tous));
    EXPECT_TRUE(O.Dialogues.Textes.isEmpty()) << O.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
}

// A lock or unlock the service did for some courses only: the count of those changed (not "none
// changed"), then the refused courses' reason, once.
TEST_F(EtatsCoursEssai, UnVerrouillagePartielDitLeCompteEtLaRaison)
{
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    // The lambdas supply the empty set of states and give both workers one signature, since
    // unlocking takes a const list. Having no capture, they convert to function pointers.
    const struct
    {
        const char* Nom;
        TypeEtatCours Etat;
        bool (*Commande)(TContexteOperationsCours&, TListeCours&);
    } cas[] = {
        {"verrouiller", TypeEtatCours::Pose, [](TContexteOperationsCours& c, TListeCours& l) { return VerrouillerCours(c, l, {}); }},
        {"déverrouiller", TypeEtatCours::Impose, [](TContexteOperationsCours& c, TListeCours& l) { return DeverrouillerCours(c, l, {}); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Creates a course in the state the case starts from: Pose to be locked, Impose to be
        // unlocked. Otherwise the check would drop it before the service.
        const auto place = [&](uint32_t APlace) {
            return M.Base.Cours(TypeParenteCours::CoursSimple, c.Etat, APlace, 2, test::TBaseEssaiVide::Semaines(1, 52));
        };
        const uint32_t a = place(50), b = place(60), d = place(70);
        O.Dialogues.Textes.clear();
        // Two changed and one refused: the command must answer true and show "(2 / 3)", although
        // the service reported a refusal.
        M.Services.Cours->Resultat = test::CompteTableauAvecRefus({a, b}, {{d, droits}});
        TListeCours cours{a, b, d};
        EXPECT_TRUE(c.Commande(O.Contexte, cours));
        EXPECT_EQ(O.Dialogues.Textes,
                  QStringList{QStringLiteral("I:SupAffCoursCoursModifies (2 / 3).\r\n") + droits->GetStrMessage()});
    }
    M.Services.Cours->Resultat = nullptr;
}

TEST_F(EtatsCoursEssai, ActionsOffertesSelonLEtat)
{
    const uint32_t enEchec = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::EnEchec, 0, 2, DomainePlein);
    const uint32_t nonPlacable = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::NonPlacable, 0, 2, DomainePlein);
    using A = TypeModificationEtatCours;
    const auto n = [](A a) { return a; };
    // EtatsMono is what the parameters answer for a single course. It matters for F.Impose only,
    // which therefore has two rows: with Impose in the set unlocking is the sole action, without
    // it unplacing is offered too.
    struct
    {
        uint32_t Cours;
        TypeEnsembleEtatCours EtatsMono;
        TypeSetModificationsEtatCours Attendues;
    } cas[] = {
        {enEchec, {}, {n(A::MEC_Depositionner)}},
        {F.Impose, {TypeEtatCours::Impose}, {n(A::MEC_Deverrouiller)}},
        {F.Impose, {}, {n(A::MEC_Deverrouiller), n(A::MEC_Depositionner)}},
        {F.MathsA, {}, {n(A::MEC_Depositionner), n(A::MEC_Verrouiller)}},
        {F.NonPlace, {}, {n(A::MEC_RendreNonPlacable)}},
        {nonPlacable, {}, {n(A::MEC_RendrePlacable)}},
        {999999, {}, {}},
    };
    for (const auto& k : cas) {
        // Set again for each row, so a row does not inherit the states of the one before.
        O.Parametres.EtatsMono = k.EtatsMono;
        EXPECT_EQ(ActionsEtatAutorisees(O.Contexte, k.Cours), k.Attendues) << k.Cours;
    }
}

TEST_F(EtatsCoursEssai, UnCoursSansActionPossibleEstRefuse)
{
    // The number 999999 matches no course, so the set of actions is empty and the information is
    // the only box: neither the choice nor the confirmation follows.
    EXPECT_FALSE(ModifierEtatUnCours(O.Contexte, 999999, false));
    EXPECT_EQ(O.Dialogues.Textes,
              QStringList{QStringLiteral("I:SupAffCoursModificationPorprietesPlacementImpossible")});
}

} // namespace
} // namespace orv

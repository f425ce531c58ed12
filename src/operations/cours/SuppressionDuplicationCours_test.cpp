/*
 * Checks deletion and duplication against a test base, a test service and recorded dialogues. Each
 * test sets parameters or service answers, runs a command, then compares the service journal, the
 * dialogue texts and sometimes the sheet or the base. In the recorded texts, I: marks an
 * information, Q: a plain question and R: a question with two choices. An empty journal proves
 * that a command stopped before the service.
 */
#include "operations/cours/SuppressionDuplicationCours.h"

#include "business/services/EnveloppesCours.h"
#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Shared by the deletion tests and, through an alias, by the duplication tests; GoogleTest builds
// a new one for each test, so settings do not leak from one to the next.
class SuppressionCoursEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(M.Cles); }

    // The journal line the service receives for a deletion of those courses.
    QString AppelAttendu(const TListeCours& ACours, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtats)
    {
        // The expected line comes from a real call through the same wrapper, so the tests need not
        // know its format. The journal is put back afterwards, so this extra call does not change
        // what the test sees.
        const QStringList avant = M.Services.Cours->Journal;
        int32_t echecs = 0;
        (void)SupprimerTableauViaService(*F.Base, ACours, ADomaine, AEtats, echecs);
        const QString ligne = M.Services.Cours->Journal.last();
        M.Services.Cours->Journal = avant;
        return ligne;
    }

    // M must stay declared before F and O: members are initialised in declaration order, and both
    // references point into M.
    test::TMondeOperationsCoursEssai M;
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
};

TEST_F(SuppressionCoursEssai, UnCoursVerrouilleSeulEstRefuseAvantTouteQuestion)
{
    EXPECT_FALSE(SupprimerCoursFiche(O.Contexte, {F.Impose}));
    EXPECT_FALSE(SupprimerSeancesFiche(O.Contexte, {F.Impose}));
    // One information per command and no question: the refusal comes before anything is asked.
    EXPECT_EQ(O.Dialogues.Textes, QStringList(2, QStringLiteral("I:SupAffCoursSuppressionCoursVerrouilleImpossible")));
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
}

TEST_F(SuppressionCoursEssai, PlusieursCoursPartentAvecLesEtatsDUneSelectionMultiple)
{
    // The two sets differ on purpose, so the journal line shows which one was used. Three courses
    // are given, one of them locked, and the single-course refusal must not apply.
    O.Parametres.EtatsMono = {TypeEtatCours::Impose};
    O.Parametres.EtatsMulti = {TypeEtatCours::Pose};
    M.Services.Cours->Refuses = {F.Impose};
    // The parent goes as its two children; the whole year is chosen.
    EXPECT_TRUE(SupprimerCoursFiche(O.Contexte, {F.Impose, F.MathsA, F.EPSPere}));
    // Sorted because the deletion collects its courses in a std::set and so sends them in
    // ascending order.
    TListeCours attendus{F.Impose, F.MathsA, F.EPSFils1, F.EPSFils2};
    std::sort(attendus.begin(), attendus.end());
    ASSERT_EQ(M.Services.Cours->Journal.size(), 1);
    EXPECT_EQ(M.Services.Cours->Journal[0], AppelAttendu(attendus, DomainePlein, {TypeEtatCours::Pose}));
    ASSERT_EQ(O.Dialogues.Textes.size(), 2);
    EXPECT_EQ(O.Dialogues.Textes[0], QStringLiteral("R:SupConstVoulez-vous_supprimer3 SupAffCoursLesCoursSelectionnes ?"));
    // Three selected courses become four sent, since the parent is replaced by two children; one
    // is refused, which leaves 3 of 4.
    EXPECT_EQ(O.Dialogues.Textes[1], QStringLiteral("I:SupAffCoursCoursSupprimes (3 / 4)."));
    // The sheet shown again, then the extraction refresh.
    EXPECT_EQ(O.Ecrans.Appels.mid(O.Ecrans.Appels.size() - 2),
              (QStringList{QStringLiteral("AfficherFiche"), QStringLiteral("Extraction")}));
}

TEST_F(SuppressionCoursEssai, LeSecondChoixSupprimeSurLaPeriodeActive)
{
    O.Parametres.Affichage = test::TBaseEssaiVide::Semaines(3, 9);
    // Answers the two-choice question with its second choice, which replaces the whole year by the
    // displayed weeks.
    O.Dialogues.PremierChoix = false;
    EXPECT_TRUE(SupprimerCoursFiche(O.Contexte, {F.MathsA}));
    ASSERT_EQ(M.Services.Cours->Journal.size(), 1);
    EXPECT_EQ(M.Services.Cours->Journal[0],
              AppelAttendu({F.MathsA}, O.Parametres.Affichage, O.Parametres.EtatsMono));
}

TEST_F(SuppressionCoursEssai, UnCoursDUneSemaineEstSupprimeSurTouteLAnneeSansLesDeuxChoix)
{
    const uint32_t uneSemaine = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 2,
                                        test::TBaseEssaiVide::SemainesDe({5}));
    // The displayed weeks differ from the whole year, so a deletion on the wrong weeks would give
    // another journal line.
    O.Parametres.Affichage = test::TBaseEssaiVide::Semaines(3, 9);
    EXPECT_TRUE(SupprimerCoursFiche(O.Contexte, {uneSemaine}));
    ASSERT_GE(O.Dialogues.Textes.size(), 1);
    // Q: and not R: shows that the question without the two choices was asked.
    EXPECT_TRUE(O.Dialogues.Textes[0].startsWith(QStringLiteral("Q:"))) << O.Dialogues.Textes[0].toStdString();
    ASSERT_EQ(M.Services.Cours->Journal.size(), 1);
    EXPECT_EQ(M.Services.Cours->Journal[0], AppelAttendu({uneSemaine}, DomainePlein, O.Parametres.EtatsMono));
}

// A refused or failed call deleted nothing, and the user is told once why, after the bilan.
TEST_F(SuppressionCoursEssai, UnAppelEnEchecNeSeLitPasCommeUneSuppressionEtDitPourquoi)
{
    // Each case makes the service fail in another way and gives the reason the user must read.
    const struct
    {
        test::TypeLevee Levee;
        QString Raison;
    } cas[] = {
        {test::TypeLevee::Exception, QStringLiteral("Service d'essai en échec")},
        {test::TypeLevee::Refus, CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {test::TypeLevee::RefusDroits, CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage()},
    };
    for (const auto& c : cas) {
        // The recorded texts add up from one call to the next, so they are emptied for each case;
        // the comparison below then also proves that a single message was shown.
        O.Dialogues.Textes.clear();
        M.Services.Cours->Levee = c.Levee;
        EXPECT_FALSE(SupprimerCoursSurDomaine(O.Contexte, {F.MathsA, F.FrancaisB}, DomainePlein));
        // Without this check an empty reason would let the comparison pass with no explanation
        // shown.
        EXPECT_FALSE(c.Raison.isEmpty());
        EXPECT_EQ(O.Dialogues.Textes,
                  QStringList{QStringLiteral("I:SupConstAucun_cours_na_pu_être_supprimé_!10\r\n") + c.Raison})
            << int(c.Levee);
    }
}

TEST_F(SuppressionCoursEssai, LesSeancesSontSupprimeesSurLesSemainesTraitees)
{
    // These weeks differ from the whole year, so the last comparison shows that the processing
    // weeks were sent.
    O.Parametres.Traitement = test::TBaseEssaiVide::Semaines(10, 12);
    // Any answer but 6 cancels, and the journal stays empty.
    O.Dialogues.Reponse = 2;
    EXPECT_FALSE(SupprimerSeancesFiche(O.Contexte, {F.MathsA}));
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
    O.Dialogues.Reponse = 6;
    EXPECT_TRUE(SupprimerSeancesFiche(O.Contexte, {F.MathsA}));
    EXPECT_EQ(M.Services.Cours->Journal.last(), AppelAttendu({F.MathsA}, O.Parametres.Traitement, O.Parametres.EtatsMono));
}

using DuplicationCoursEssai = SuppressionCoursEssai;

TEST_F(DuplicationCoursEssai, AucunCoursNePasseLaVerificationPasDeQuestion)
{
    // Without the right to create, every course gives 16, so the command ends on an information
    // and asks nothing.
    O.Parametres.Creation = false;
    EXPECT_EQ(VerifierDuplicationCours(O.Contexte, F.MathsA), 16);
    EXPECT_FALSE(DupliquerCours(O.Contexte, {F.MathsA, F.FrancaisB}));
    EXPECT_EQ(O.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursAucunCoursNaPuEtreDuplique")});
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());

    // A course outside the processing weeks, a course that does not exist.
    O.Parametres.Creation = true;
    // With no processing week at all, no course can share one, so even an existing course gives
    // 15.
    O.Parametres.Traitement = DomaineVide;
    EXPECT_EQ(VerifierDuplicationCours(O.Contexte, F.MathsA), 15);
    EXPECT_EQ(VerifierDuplicationCours(O.Contexte, 999999), 15);
}

TEST_F(DuplicationCoursEssai, AnnulerDonneLeMemeMessage)
{
    O.Dialogues.Reponse = 2;
    EXPECT_FALSE(DupliquerCours(O.Contexte, {F.MathsA}));
    ASSERT_EQ(O.Dialogues.Textes.size(), 2);
    EXPECT_TRUE(O.Dialogues.Textes[0].startsWith(QStringLiteral("Q:EcrCoursConfirmerDupliquerSelection")));
    EXPECT_EQ(O.Dialogues.Textes[1], QStringLiteral("I:SupAffCoursAucunCoursNaPuEtreDuplique"));
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
}

// A duplication the service refused made nothing, and the user is told once why.
TEST_F(DuplicationCoursEssai, UneDuplicationRefuseeDitPourquoiUneFois)
{
    M.Services.Cours->Levee = test::TypeLevee::Exception;
    // True although nothing was duplicated: the result tells that the user confirmed, not that the
    // service succeeded.
    EXPECT_TRUE(DupliquerCours(O.Contexte, {F.MathsA, F.FrancaisB}));
    ASSERT_EQ(O.Dialogues.Textes.size(), 2);
    EXPECT_TRUE(O.Dialogues.Textes[0].startsWith(QStringLiteral("Q:EcrCoursConfirmerDupliquerSelection")));
    EXPECT_EQ(O.Dialogues.Textes[1],
              QStringLiteral("I:SupAffCoursAucunCoursNaPuEtreDuplique\r\nService d'essai en échec"));
}

// Some courses duplicated, others refused: the count, then the refused courses' reasons, once.
TEST_F(DuplicationCoursEssai, UneDuplicationPartielleDitPourquoiUneFois)
{
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    // The number returned as the new course must exist in the base, otherwise the command would
    // drop it and take the path where nothing was duplicated.
    M.Services.Cours->Destination = TTableauNumeros{F.NonPlace};
    M.Services.Cours->Resultat = test::CompteTableauAvecRefus({F.MathsA}, {{F.FrancaisB, droits}});
    EXPECT_TRUE(DupliquerCours(O.Contexte, {F.MathsA, F.FrancaisB}));
    // The sheet holds the new course, not the two that were given.
    EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>{F.NonPlace}));
    EXPECT_EQ(O.Dialogues.Textes.last(), QStringLiteral("I:SupAffCoursCoursModifies (1 / 2).\r\n") + droits->GetStrMessage());
    EXPECT_EQ(O.Dialogues.Textes.size(), 2) << "the question, then the count with the reason";
}

TEST_F(DuplicationCoursEssai, LesNouveauxCoursSontExtraitsEtChargesDansLaFiche)
{
    M.Services.Cours->Destination = TTableauNumeros{F.NonPlace};
    // The mark is cleared first, so finding it set afterwards proves that the duplication set it.
    TypeCours c = F.Base->XiCours()->Get(F.NonPlace);
    c.EstExtrait = false;
    F.Base->XiCours()->ModifierArticle(F.NonPlace, c);
    EXPECT_TRUE(DupliquerCours(O.Contexte, {F.MathsA, F.FrancaisB}));
    EXPECT_EQ(M.Services.Cours->Operations(), QStringList{QStringLiteral("DupliquerTableau")});
    EXPECT_TRUE(F.Base->XiCours()->Get(F.NonPlace).EstExtrait);
    EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>{F.NonPlace}));
    // One new course for two given.
    EXPECT_EQ(O.Dialogues.Textes.last(), QStringLiteral("I:SupAffCoursCoursModifies (1 / 2)."));
}

} // namespace
} // namespace orv

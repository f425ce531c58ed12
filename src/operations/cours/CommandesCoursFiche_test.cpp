/*
 * Runs the commands over a test base with fake dialogues, screens, sort and course service. A test
 * prepares the answers in the fakes, calls a command, then reads what was left behind: the
 * service's journal, the recorded texts, the screen calls and the sheet's courses. In the texts
 * "I:" marks an information, "Q:" a confirmation and "K:" a question with a check box. An empty
 * journal shows that a command stopped before reaching the service.
 */
#include "operations/cours/CommandesCoursFiche.h"

#include "business/services/ResultatsServices.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Exception.h"
#include "operations/cours/TravailleursCours.h"
#include "operations/testing/DroitModificationEssai.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "solver/operations/VerificationsCours.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class CommandesCoursFicheEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(M.Cles); }

    test::TMondeOperationsCoursEssai M;
    // F and O are shortcuts into M, which therefore has to be declared before them.
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
};

TEST_F(CommandesCoursFicheEssai, LeMemoDesCoursDifferentsNEstPasPropose)
{
    // A simple course and a parent together, to see both what is sent as it stands and what is
    // replaced.
    O.Fiche.AjouterLesCours({F.MathsA, F.EPSPere});
    // 300 characters, over the 255 that are kept, so that the cut shows.
    O.Ecrans.Memo = QString(300, QLatin1Char('m'));
    EXPECT_TRUE(AffecterMemoCoursFiche(O.Contexte, true));
    // Parents go as their children; the memo is cut to what a course keeps.
    ASSERT_EQ(M.Services.Cours->Operations(), QStringList{QStringLiteral("ModifierMemoTableau")});
    // The closing quote right after the 255 characters pins the end of the memo; the next check
    // rules out a longer run.
    EXPECT_TRUE(M.Services.Cours->Journal[0].contains(QString(255, QLatin1Char('m')) + QStringLiteral("\"")));
    EXPECT_FALSE(M.Services.Cours->Journal[0].contains(QString(256, QLatin1Char('m'))));
    EXPECT_TRUE(M.Services.Cours->Journal[0].contains(QString::number(F.EPSFils1)));

    // Cancelled input: nothing sent.
    M.Services.Cours->Journal.clear();
    O.Ecrans.SaisieAcceptee = false;
    // Confirmations are asked for in this call, yet the cancelled box already ends it.
    EXPECT_FALSE(AffecterMemoCoursFiche(O.Contexte, false));
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
}

TEST_F(CommandesCoursFicheEssai, GrouperDemandeSelonLeReglageEtEnvoieLeNumero)
{
    O.Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    O.Ecrans.NomRegroupement = QStringLiteral("Bloc A");
    // The number the fake screens give for the name typed; it is looked for between commas in the
    // call sent.
    O.Ecrans.Regroupement = 7;
    O.Parametres.Confirmer = false;
    EXPECT_TRUE(GrouperCoursFiche(O.Contexte));
    EXPECT_TRUE(O.Dialogues.Textes.filter(QStringLiteral("Q:")).isEmpty()) << "no question when confirmations are off";
    ASSERT_EQ(M.Services.Cours->Journal.size(), 1);
    EXPECT_TRUE(M.Services.Cours->Journal[0].startsWith(QStringLiteral("ModifierRegroupementTableau(")));
    EXPECT_TRUE(M.Services.Cours->Journal[0].contains(QStringLiteral(",7,")));

    // Ungrouping asks when confirmations are on; Cancel sends nothing.
    M.Services.Cours->Journal.clear();
    O.Parametres.Confirmer = true;
    // An empty name takes the ungroup path, where no grouping number is looked up.
    O.Ecrans.NomRegroupement.clear();
    // 2 is cancel, and only 6 lets the command go on.
    O.Dialogues.Reponse = 2;
    EXPECT_FALSE(GrouperCoursFiche(O.Contexte));
    EXPECT_EQ(O.Dialogues.Textes.filter(QStringLiteral("Q:")).size(), 1);
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
}

TEST_F(CommandesCoursFicheEssai, AppelObligatoireSurLesFilsAvecQuestion)
{
    O.Fiche.AjouterLesCours({F.EPSPere, F.MathsA});
    EXPECT_TRUE(CommandeAppelObligatoireCours(O.Contexte, true));
    ASSERT_EQ(M.Services.Cours->Journal.size(), 1);
    TListeCours attendus{F.EPSFils1, F.EPSFils2, F.MathsA};
    // The call lists its courses in ascending order, so the expected numbers are sorted instead of
    // relying on the order in which the base made them.
    std::sort(attendus.begin(), attendus.end());
    // The closing bracket after the third number matters: it shows that the parent was not sent
    // beside its two children.
    EXPECT_TRUE(M.Services.Cours->Journal[0].startsWith(QStringLiteral("ModifierAppelObligTableau([%1,%2,%3]")
                                                            .arg(attendus[0])
                                                            .arg(attendus[1])
                                                            .arg(attendus[2])));
    // Exactly one question, although the command itself asks none: it comes from the worker.
    EXPECT_EQ(O.Dialogues.Textes.filter(QStringLiteral("Q:")).size(), 1);
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("ReafficherSelection")));
}

TEST_F(CommandesCoursFicheEssai, ProprietesDePlacementDUnCours)
{
    // With both properties locked the command must explain itself and return before the dialog
    // opens.
    O.Parametres.FractionnementLibre = false;
    O.Parametres.MobiliteLibre = false;
    EXPECT_FALSE(ModifierProprietesPlacementUnCours(O.Contexte, F.MathsA, false));
    EXPECT_EQ(O.Dialogues.Textes,
              QStringList{QStringLiteral("I:SupAffCoursModificationPorprietesPlacementImpossible")});

    // One free property is enough for the dialog to open, while the other stays locked.
    O.Parametres.MobiliteLibre = true;
    O.Ecrans.Mobilite = TypeMobiliteCours::Mobile;
    EXPECT_TRUE(ModifierProprietesPlacementUnCours(O.Contexte, F.MathsA, true));
    EXPECT_EQ(M.Services.Cours->Operations(), QStringList{QStringLiteral("ModifierProprietesPlacementTableau")});
}

TEST_F(CommandesCoursFicheEssai, UnCoursParRessource)
{
    // No resource means no question either, which the empty list of texts shows.
    EXPECT_TRUE(CreerCoursParRessource(O.Contexte, {}).empty());
    EXPECT_TRUE(O.Dialogues.Textes.isEmpty());

    // The service's new course is the one the test's table gets.
    M.Services.Cours->Creation = [&] {
        // CreerCoursExtrait looks the returned number up in the course table, so the fake has to
        // make a real course there.
        return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    };
    const TListeCours crees = CreerCoursParRessource(O.Contexte, {F.Durand, F.Martin});
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_TRUE(O.Dialogues.Textes[0].startsWith(
        QStringLiteral("K:Confirmez-vous la création d'un cours pour chaque ressource sélectionnée (2) ?")));
    EXPECT_EQ(M.Services.Cours->Operations(), (QStringList{QStringLiteral("Creer"), QStringLiteral("Creer")}));
    // The fake question leaves the box checked, so the new courses are loaded into the sheet.
    EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>(crees.begin(), crees.end())));
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("Rendre(PLANNINGS,COURS,LISTE)")));

    // Every creation refused: "none created", then the service's reason, once.
    O.Dialogues.Textes.clear();
    // Both creations now fail for the same reason.
    M.Services.Cours->Levee = test::TypeLevee::Refus;
    EXPECT_TRUE(CreerCoursParRessource(O.Contexte, {F.Durand, F.Martin}).empty());
    // The question and one message: two identical refusals must not give two boxes or two reason
    // lines.
    ASSERT_EQ(O.Dialogues.Textes.size(), 2);
    EXPECT_EQ(O.Dialogues.Textes[1], QStringLiteral("I:EcrCoursAucunCoursCree\r\n") +
                                         CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());

    // One of three refused: the count of those created, then the reason, once; the others
    // go into the sheet.
    O.Dialogues.Textes.clear();
    M.Services.Cours->Levee = test::TypeLevee::Aucune;
    // Counts the creations so that the second of the three fails, with successes before and after
    // it: a refusal must not end the loop.
    int32_t appels = 0;
    M.Services.Cours->Creation = [&]() -> uint32_t {
        // The text of the exception has to come back as the reason shown to the user.
        if (++appels == 2)
            throw EInvalidOperation(QStringLiteral("Ressource protégée"));
        return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    };
    const TListeCours partiels = CreerCoursParRessource(O.Contexte, {F.Durand, F.Martin, F.Petit});
    EXPECT_EQ(partiels.size(), 2u);
    ASSERT_EQ(O.Dialogues.Textes.size(), 2);
    EXPECT_EQ(O.Dialogues.Textes[1], QStringLiteral("I:EcrCoursCoursCrees (2 / 3).\r\nRessource protégée"));
    // The sheet holds the two new courses alone; those loaded earlier in the test are gone.
    EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>(partiels.begin(), partiels.end())));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

using test::TDroitEnregistre;

TEST_F(CommandesCoursFicheEssai, LaDureeRetrieSurLesDeuxCriteresSansGarderLaFiche)
{
    TDroitEnregistre droit;
    O.Fiche.AjouterLesCours({F.NonPlace});
    O.Ecrans.Duree = 3;
    O.Tri.Premiere = TypeColonneCours::ColCoursProf;
    EXPECT_TRUE(ModifierDureeCoursFiche(O.Contexte, nullptr, true));
    EXPECT_EQ(M.Services.Cours->Operations(), QStringList{QStringLiteral("ModifierDureeTableau")});
    ASSERT_EQ(O.Tri.Tris.size(), 1u);
    // 6 is 2 + 4, the first and the second sort criterion together; false means that the sheet and
    // the selection are not kept.
    EXPECT_EQ(O.Tri.Tris[0], (std::pair<uint8_t, bool>{6, false}));

    // Without the right the duration check keeps no course: nothing sent, the user told so.
    droit.Droit->Droit = false;
    // Same course and same duration as before, so the right alone makes the difference.
    M.Services.Cours->Journal.clear();
    O.Dialogues.Textes.clear();
    EXPECT_FALSE(ModifierDureeCoursFiche(O.Contexte, nullptr, true));
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
    // The user gets the same key as in a summary where 0 courses were changed.
    EXPECT_EQ(O.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursAucunCoursEtreModifie")});
}

} // namespace
} // namespace orv

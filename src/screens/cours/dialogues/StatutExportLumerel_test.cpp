// The change of export status of courses over the fake course service and boxes: what is asked
// by display period, what the service is asked, the alerts on its counts, the sort again on the
// status column, and the sheet loaded whatever happened.

#include "screens/cours/dialogues/StatutExportLumerel.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace orv {
namespace {

using S = TypeStatusExportationLumerel;

// Runs the change in a fake world, M, and checks what that world recorded: boxes, service calls,
// sorts and screen calls. GoogleTest builds a new fixture for each TEST_F, so records build up
// only between the cases looped over inside one test.
class StatutExportLumerel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(M.Cles);
        // Each key is loaded as its own text, so the expected messages below are written with key
        // names and do not depend on a translation.
        ASSERT_TRUE(test::ChargerClesCommeTextes(
            M.Traductions,
            {"SupAffStatusExportLumerelLeStatutNePeutEtre",
             "SupAffStatusExportLumerelConfirmezModificationToutesPeriodesDuCours",
             "SupAffStatusExportLumerelConfirmezModificationToutesPeriodesDesCours",
             "SupAffStatusExportLumerelPeriodeActive", "SupAffStatusExportLumerelConfirmationModication",
             "SupAffStatusExportLumerelAucunCoursModifie", "SupAffStatusExportLumerelDesCoursPasModifies"}));
        // With the whole year displayed and AVerifierPeriode left at true, no question is asked
        // even though confirmations are on. Tests that want a question change these settings.
        M.Ops.Parametres.Affichage = DomainePlein;
        M.Ops.Parametres.Confirmer = true;
        // Over a grid every course given goes to the sheet, extracted or not.
        M.Ops.Ecrans.Grille = true;
    }
    // Runs the change with the status chosen (none: the dialog cancelled).
    void Modifier(const TListeCours& ACours, std::optional<S> AChoix, bool AVerifierPeriode = true)
    {
        // Stands in for the dialog with the same contract: the status is written and true returned
        // for a choice, while a cancel returns false and writes nothing. Capturing by reference is
        // fine because the callback is used only during this call.
        ModifierStatusExportLumerel(*M.Base.Base, M.Ops.Contexte, ACours, AVerifierPeriode, [&](S& AStatus) {
            ++Choix;
            if (AChoix)
                AStatus = *AChoix;
            return AChoix.has_value();
        });
    }
    // Keeps only the journal entries containing this text, so other calls to the course service do
    // not disturb the counts.
    QStringList AppelsService() const { return M.Services.Cours->Journal.filter(QStringLiteral("ModifierStatus")); }
    bool FicheChargee(const TListeCours& ACours) const
    {
        // Both parts are needed: the sheet must hold exactly the courses given, and the call that
        // displays it must have been made.
        return ListerCoursFicheSansFilsRedondants(M.Ops.Fiche) == ACours &&
               M.Ops.Ecrans.Appels.contains(QStringLiteral("AfficherFiche"));
    }

    test::TMondeOperationsCoursEssai M;
    // Must stay declared after M: members are initialised in declaration order, and this reference
    // is bound to a part of M.
    test::TBaseEssaiRelations& F = M.Base;
    int Choix = 0;
};

TEST_F(StatutExportLumerel, LeStatutQueTousOntDejaNeDemandeRienEtNAppelleRien)
{
    const TListeCours cours{F.MathsA, F.FrancaisB};
    // Every course of a new base goes with its marks service.
    Modifier(cours, S::SLM_ExporterNotation);
    // The chooser did run, so it is the comparison with the present statuses that stopped the
    // change, not a missing choice.
    EXPECT_EQ(Choix, 1);
    EXPECT_TRUE(M.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(AppelsService().isEmpty());
    EXPECT_TRUE(FicheChargee(cours));
}

TEST_F(StatutExportLumerel, UneAnnulationChargeQuandMemeLaFiche)
{
    const TListeCours cours{F.MathsA};
    // No status chosen: the chain ends at its first step, before the courses are read, and only
    // the sheet loading remains.
    Modifier(cours, std::nullopt);
    EXPECT_TRUE(M.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(AppelsService().isEmpty());
    EXPECT_TRUE(FicheChargee(cours));
}

TEST_F(StatutExportLumerel, ConfirmationsSelonLaPeriodeAffichee)
{
    // Common start of the two narrow-period questions; each case adds the singular or plural
    // ending. The "Q:" prefix marks a question in the recorded texts, as "I:" marks an information
    // box in the next test.
    const QString periode = QStringLiteral("Q:SupAffStatusExportLumerelLeStatutNePeutEtre\n"
                                           "SupAffStatusExportLumerelConfirmezModificationToutesPeriodes");
    const QString annee = QStringLiteral("Q:SupAffStatusExportLumerelConfirmationModication");
    struct Cas
    {
        const char* Nom;
        TypeDomaine Affichage;
        bool Confirmer;
        bool VerifierPeriode;
        TListeCours Cours;
        QString Question; // empty: none asked
    };
    const TypeDomaine moitie = test::TBaseEssaiVide::Semaines(1, 26);
    // In the second case one course runs past week 26 and the other does not: one is enough to
    // bring the question. The plural ending follows the number of courses given, two, and not the
    // number outside the period, one.
    const Cas cas[] = {
        // The Maths course runs the whole year: outside the first half, said even without confirmations.
        {"période étroite, cours qui en sort", moitie, false, true, {F.MathsA}, periode + QStringLiteral("DuCours")},
        {"période étroite, deux cours", moitie, true, true, {F.MathsA, F.LatinCours}, periode + QStringLiteral("DesCours")},
        // The Latin course lies in the first half.
        {"période étroite, cours dedans", moitie, true, true, {F.LatinCours}, {}},
        {"période étroite, sans vérification", moitie, true, false, {F.LatinCours}, periode + QStringLiteral("DuCours")},
        {"année entière", DomainePlein, true, true, {F.MathsA}, {}},
        {"année entière sans vérification", DomainePlein, true, false, {F.MathsA}, annee},
        {"année entière, confirmations coupées", DomainePlein, false, false, {F.MathsA}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The world is shared by all the cases, so the records are emptied each time; otherwise
        // the counts of exactly one box or one call would include those of earlier cases.
        M.Ops.Dialogues.Textes.clear();
        M.Ops.Dialogues.Titres.clear();
        M.Services.Cours->Journal.clear();
        M.Ops.Parametres.Affichage = c.Affichage;
        M.Ops.Parametres.Confirmer = c.Confirmer;
        // Answered No: the service is called only when nothing was asked.
        M.Ops.Dialogues.Reponse = 7;
        // Relies on the fake service leaving the statuses in the base unchanged. The Maths course
        // is sent to it in the fifth case and must still have another status in the sixth, or the
        // change would stop at the comparison and ask nothing.
        Modifier(c.Cours, S::SLM_ExporterOZM, c.VerifierPeriode);
        if (c.Question.isEmpty()) {
            EXPECT_TRUE(M.Ops.Dialogues.Textes.isEmpty()) << M.Ops.Dialogues.Textes.join(u'|').toStdString();
            EXPECT_EQ(AppelsService().size(), 1);
        } else {
            // ASSERT and not EXPECT, because the lines below index the first recorded text and
            // title.
            ASSERT_EQ(M.Ops.Dialogues.Textes.size(), 1);
            EXPECT_EQ(M.Ops.Dialogues.Textes[0], c.Question);
            // Only the narrow-period question is given a title, built from the display period; the
            // whole-year question passes none.
            if (c.Affichage != DomainePlein) {
                EXPECT_EQ(M.Ops.Dialogues.Titres[0], QStringLiteral("SupAffStatusExportLumerelPeriodeActive [1..26]"));
            }
            EXPECT_TRUE(AppelsService().isEmpty());
        }
        EXPECT_TRUE(FicheChargee(c.Cours));
    }
}

TEST_F(StatutExportLumerel, AlertesSelonLesCoursModifies)
{
    const TListeCours cours{F.MathsA, F.FrancaisB, F.TPLabo};
    // The reasons are taken from the result classes themselves, so the expected alerts follow
    // their wording.
    const QString droits = CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage();
    const QString impossible = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    // Builds the account of a service call with one refusal object per refused course, all with
    // the same reason. The first case has three of them and still expects the reason once in the
    // alert.
    const auto refus = [](const TTableauNumeros& ASucces, const TTableauNumeros& ARefuses) {
        std::vector<std::pair<uint32_t, IPtr<IResultat>>> r;
        for (uint32_t c : ARefuses)
            r.emplace_back(c, CreerPartage<TResultatBaseDroitsInsuffisants>());
        return test::CompteTableauAvecRefus(ASucces, r);
    };
    struct Cas
    {
        const char* Nom;
        // Set on the fake service separately from Compte, so the two must agree within a case:
        // "certains" names the French course in both.
        QSet<uint32_t> Refuses;
        IPtr<IResultat> Compte; // the service's account, with the refusals' reasons
        test::TypeLevee Levee;
        QStringList Alertes;
        // True exactly where at least one course changes: a partial success sorts the list again,
        // while a full refusal or a raised error does not.
        bool Trie;
    };
    // The service's reason follows the alert on its own line, once.
    const Cas cas[] = {
        {"aucun", {F.MathsA, F.FrancaisB, F.TPLabo}, refus({}, {F.MathsA, F.FrancaisB, F.TPLabo}), test::TypeLevee::Aucune,
         {QStringLiteral("I:SupAffStatusExportLumerelAucunCoursModifie\r\n") + droits}, false},
        {"levée", {}, nullptr, test::TypeLevee::Refus,
         {QStringLiteral("I:SupAffStatusExportLumerelAucunCoursModifie\r\n") + impossible}, false},
        // The count left unchanged over the count given.
        {"certains", {F.FrancaisB}, refus({F.MathsA, F.TPLabo}, {F.FrancaisB}), test::TypeLevee::Aucune,
         {QStringLiteral("I:SupAffStatusExportLumerelDesCoursPasModifies (1/3)\r\n") + droits}, true},
        {"tous", {}, nullptr, test::TypeLevee::Aucune, {}, true},
    };
    // Only the second sort column is set to the status, so the sort expected below is the one with
    // indicator 4.
    M.Ops.Tri.Seconde = TypeColonneCours::ColCoursStatusExportLumerel;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.Ops.Dialogues.Textes.clear();
        M.Ops.Tri.Tris.clear();
        // Emptied so that a sheet displayed in an earlier case cannot satisfy FicheChargee in this
        // one.
        M.Ops.Ecrans.Appels.clear();
        M.Services.Cours->Journal.clear();
        M.Services.Cours->Refuses = c.Refuses;
        M.Services.Cours->Resultat = c.Compte;
        M.Services.Cours->Levee = c.Levee;
        // A status the courses do not have yet, since they start with SLM_ExporterNotation; the
        // comparison therefore lets the change through. No question comes up under the SetUp
        // settings, so the recorded texts hold alerts only.
        Modifier(cours, S::SLM_NonExporte);
        M.Services.Cours->Levee = test::TypeLevee::Aucune;
        // One call for the whole set, not one per course, even when the service refuses or raises.
        // The line below checks that the three numbers travel together in the order given.
        ASSERT_EQ(AppelsService().size(), 1);
        EXPECT_TRUE(AppelsService()[0].contains(QStringLiteral("[%1,%2,%3]").arg(F.MathsA).arg(F.FrancaisB).arg(F.TPLabo)))
            << AppelsService()[0].toStdString();
        // For "certains", three courses given and two changed make 3 - 2 = 1 left unchanged, hence
        // "(1/3)". For "tous", three out of three gives no alert at all.
        EXPECT_EQ(M.Ops.Dialogues.Textes, c.Alertes);
        EXPECT_EQ(M.Ops.Tri.Tris.size(), c.Trie ? 1u : 0u);
        // Guards the access to the first sort, which exists only in the cases that expect one.
        if (c.Trie) {
            EXPECT_EQ(M.Ops.Tri.Tris[0].first, 4);
        }
        EXPECT_TRUE(FicheChargee(cours));
    }
}

} // namespace
} // namespace orv

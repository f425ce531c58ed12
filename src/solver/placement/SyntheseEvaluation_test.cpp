/*
 * Runs the default ranking on a small base where courses already placed for one teacher block
 * chosen cells, then checks which list each cell lands in and in what order. The two lists live in
 * the fixture and are reused from run to run, which also exercises their clearing. A second suite
 * covers the cutting of debug text and its delivery to the trace sink.
 */
#include "solver/placement/SyntheseEvaluation.h"

#include "platform/rtl/Possede.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/placement/DiagnosticResoluteur.h"
#include "solver/placement/TracesSolveur.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class SyntheseEvaluationEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    // Used directly and not through DonnerSyntheseEvaluation(), so an installed replacement would
    // not affect these tests.
    TSyntheseEvaluation Synthese;
    std::array<TypeSynthesesPlaces, 2> Syntheses;

    void Lancer(TEvaluation& AEval, const TypeDomaine& ADomaine)
    {
        // A new diagnostic for each run, so nothing carries over but the lists. The week count 0
        // and the unfrozen domain make DomaineEspere return ADomaine, hence the general diagnosis
        // at each cell.
        TDiagnosticResoluteur diag(ADomaine, TypeSymptomes{TypeSymptome::DOccupe}, {}, false);
        Synthese.LancerSyntheseAvecTri(AEval, diag, Syntheses, 0, false, ADomaine);
    }
};

TEST_F(SyntheseEvaluationEssai, UneEvaluationSansCaseDonneDeuxListesVides)
{
    const uint32_t c = F.CoursAPoser(1, test::Intervalle(1, 10), {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(c, {&TMetaContrainteSuperposition::Classe()}, test::Intervalle(1, 10));
    // Emptied after the evaluation is built, so the walk makes no turn and the lists can only be
    // emptied by the clearing at its start.
    e->Contexte().FGrilleEval.InitVide();
    // left-overs of an earlier run go
    Syntheses[0].emplace_back();
    Syntheses[1].emplace_back();
    Lancer(*e, test::Intervalle(1, 10));
    EXPECT_TRUE(Syntheses[0].empty());
    EXPECT_TRUE(Syntheses[1].empty());
}

TEST_F(SyntheseEvaluationEssai, LesPlacesLibresPrecedentEtLesPlacesAResoudreSontRangeesParCout)
{
    const TypeDomaine semaines = test::Intervalle(1, 10);
    // the teacher is taken at two places: on 2 weeks at (0, 3), on all 10 at (0, 5)
    F.CoursPose(test::TBaseFamillesEssai::Place(0, 3), 1, test::Intervalle(1, 2), {F.Prof});
    // Both blockers share the teacher with the course to place, and superposition is the one
    // constraint evaluated, so these two cells are the ones expected in the resolvable list.
    F.CoursPose(test::TBaseFamillesEssai::Place(0, 5), 1, semaines, {F.Prof});
    const uint32_t c = F.CoursAPoser(1, semaines, {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(c, {&TMetaContrainteSuperposition::Classe()}, semaines);
    Lancer(*e, semaines);

    ASSERT_FALSE(Syntheses[0].empty());
    ASSERT_EQ(Syntheses[1].size(), 2u);
    // the cheaper place to free (2 weeks × 1 blocker) before the dearer one (10 weeks × 1)
    EXPECT_EQ(Syntheses[1][0].Coord, TypeCoordGrille::Creer(0, 3));
    EXPECT_EQ(Syntheses[1][1].Coord, TypeCoordGrille::Creer(0, 5));
    // Only the blocked weeks count, not the ten evaluated: the blocker holds weeks 1-2, hence a
    // cost of 2 against 10 for the other cell.
    EXPECT_EQ(Syntheses[1][0].DomaineAResoudre, test::Intervalle(1, 2));
    EXPECT_EQ(Syntheses[1][0].Genants.size(), 1u);
    // A value is created for possible places alone.
    EXPECT_FALSE(Syntheses[1][0].Valeur);
    // the free places carry a value and keep the grid's order (equal values: earlier hour first)
    for (size_t i = 0; i < Syntheses[0].size(); ++i) {
        EXPECT_TRUE(Syntheses[0][i].Valeur);
        EXPECT_EQ(Syntheses[0][i].DomaineEspere, semaines);
        if (i > 0) {
            // Zero is accepted: two cells at the same hour with equal values tie, and the stable
            // sort keeps them as the grid gave them.
            EXPECT_LE(Synthese.Comparer(Syntheses[0][i - 1], Syntheses[0][i], semaines), 0);
        }
    }
}

TEST_F(SyntheseEvaluationEssai, DeuxLancementsDonnentLeMemeOrdre)
{
    const TypeDomaine semaines = test::Intervalle(1, 10);
    // Both blockers sit at hour 2 and take two weeks each, so cost and hour both tie and the
    // grid's order has to decide.
    F.CoursPose(test::TBaseFamillesEssai::Place(1, 2), 1, test::Intervalle(3, 4), {F.Prof});
    F.CoursPose(test::TBaseFamillesEssai::Place(2, 2), 1, test::Intervalle(5, 6), {F.Prof});
    const uint32_t c = F.CoursAPoser(1, semaines, {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(c, {&TMetaContrainteSuperposition::Classe()}, semaines);
    Lancer(*e, semaines);
    // The coordinates are copied out because the second run clears and refills the same lists.
    // Without that clearing the second list would hold four places instead of two.
    std::vector<TypeCoordGrille> premier;
    for (const TypeSynthesePlace& s : Syntheses[1])
        premier.push_back(s.Coord);
    Lancer(*e, semaines);
    std::vector<TypeCoordGrille> second;
    for (const TypeSynthesePlace& s : Syntheses[1])
        second.push_back(s.Coord);
    // Stops the test here on a wrong size, before premier[0] is read.
    ASSERT_EQ(premier.size(), 2u);
    EXPECT_EQ(premier, second);
    // equal cost (2 weeks × 1 blocker): the later hour first, then the grid's order
    EXPECT_EQ(premier[0], TypeCoordGrille::Creer(1, 2));
}

TEST_F(SyntheseEvaluationEssai, LaSyntheseParDefautNeDesignePasDeMeilleurePlace)
{
    const uint32_t c = F.CoursAPoser(1, test::Intervalle(1, 10), {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(c, {&TMetaContrainteSuperposition::Classe()}, test::Intervalle(1, 10));
    EXPECT_EQ(Synthese.DeterminerMeilleurePlace(*e, test::Intervalle(1, 10)), nullptr);
    // With nothing installed, both calls must return the one static default and not a new object
    // each time.
    EXPECT_EQ(&DonnerSyntheseEvaluation(), &DonnerSyntheseEvaluation());
}

TEST(SortieDebogageSolveur, LeTexteEstCoupeAuxRetoursChariot)
{
    struct Cas
    {
        QString Texte;
        QStringList Morceaux;
    };
    // The second text splits into "a", "\nb" and "c", then "\nb" loses its line feed. In the
    // third, the part after the carriage return is just a line feed and survives as an empty part.
    // A line feed alone does not cut, and an empty text still gives one part.
    const Cas cas[] = {
        {QStringLiteral("sans retour\nligne"), {QStringLiteral("sans retour\nligne")}},
        {QStringLiteral("a\r\nb\rc"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("fin\r\n"), {QStringLiteral("fin"), QString()}},
        {QString(), {QString()}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(MorceauxSortieDebogage(k.Texte), k.Morceaux) << k.Texte.toStdString();
}

TEST(SortieDebogageSolveur, ChaqueMorceauVaAuPuitsMemeTracesEteintes)
{
    // The switch is off to show that this output does not depend on it, unlike TracerResolution.
    ActiverTracesSolveur(false);
    QStringList vues;
    DefinirPuitsTracesSolveur([&](const QString& ALigne) { vues << ALigne; });
    EcrireSortieDebogage(QStringLiteral("Gênants de la place\r\n12\r\n15"));
    // The sink holds a reference to the local vues, so it must be removed before the test returns.
    DefinirPuitsTracesSolveur(nullptr);
    EXPECT_EQ(vues, (QStringList{QStringLiteral("Gênants de la place"), QStringLiteral("12"), QStringLiteral("15")}));
}

} // namespace
} // namespace orv

/*
 * Checks the cell built from each kind of evaluation, then the path through the cache. The first
 * test feeds evaluations straight to CelluleSeancesPlacables; the second runs the solver once,
 * then edits the cached label by hand to force a hit and a miss, with a counting evaluator telling
 * them apart.
 */
#include "operations/cours/SeancesPlacablesCours.h"

#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using V = TypeVerdictSeancesPlacables;

const QString KHintFractionnement = QStringLiteral("Le placement des séances nécessite le fractionnement du cours.");
// The leading space belongs to the expected text: the sentence follows the splitting hint when
// both apply, and stands alone with its space otherwise.
const QString KHintPartiel = QStringLiteral(" Il se peut qu'ORVANEL puisse placer un plus grand nombre de séances");

TEST(CelluleSeancesPlacables, ParCas)
{
    struct
    {
        // The values come in the order verdict, lessons to place, placeable, placeable at the same
        // place: {Complet, 5, 3, 1} reads "3/5*" because only 1 of the 3 shares a place.
        TypeEvaluationSeancesPlacables Evaluation;
        int32_t Ordre;
        QString Libelle;
        bool AvecCouleur;
        // Colours are written as numbers, so a change of the default colours makes the table fail.
        int32_t Couleur;
        QString Hint;
        uint32_t Nombre;
    } cas[] = {
        {{V::NonEvaluable, 0, 0, 0}, 5, QStringLiteral("-"), false, 0xFFFFFF,
         QStringLiteral("Les caractéristiques du cours rendent son évaluation inutile."), 0},
        {{V::Complet, 4, 0, 0}, 1, QStringLiteral("0/4"), true, 8741580, {}, 0},
        {{V::Complet, 4, 4, 4}, 4, QStringLiteral("4/4"), true, 9501584, {}, 4},
        {{V::Complet, 4, 4, 2}, 3, QStringLiteral("4/4*"), true, 6737151, KHintFractionnement, 4},
        {{V::Complet, 5, 3, 3}, 2, QStringLiteral("3/5"), true, 6737151, {}, 3},
        {{V::Complet, 5, 3, 1}, 3, QStringLiteral("3/5*"), true, 6737151, KHintFractionnement, 3},
        {{V::Partiel, 5, 3, 3}, 2, QStringLiteral("3/5"), true, 6737151, KHintPartiel, 3},
        {{V::Partiel, 5, 3, 1}, 3, QStringLiteral("3/5*"), true, 6737151, KHintFractionnement + KHintPartiel, 3},
    };
    for (const auto& k : cas) {
        // Names the failing row by its label; two rows can share one, as "3/5" does for Complet
        // and Partiel.
        SCOPED_TRACE(k.Libelle.toStdString());
        const TypeResultNbSeancesPlacables r = CelluleSeancesPlacables(k.Evaluation);
        EXPECT_EQ(r.OrdreAffichage, k.Ordre);
        EXPECT_EQ(r.Libelle, k.Libelle);
        EXPECT_EQ(r.AvecCouleur, k.AvecCouleur);
        EXPECT_EQ(r.Couleur, k.Couleur);
        EXPECT_EQ(r.Hint, k.Hint);
        EXPECT_EQ(r.NbSeancesPlacables, k.Nombre);
    }
}

TEST(CalculerSeancesPlacables, UnCoursNonPlacableSeLitTiretEtLaCelluleResteEnCache)
{
    test::TMondeOperationsCoursEssai m;
    test::TOperationsCoursEssai& o = m.Ops;
    // The course's state is NonPlacable, and this first call passes no evaluator, so the "-" comes
    // from the solver's own verdict.
    const uint32_t cours = m.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::NonPlacable, 0, 2, DomainePlein);
    TypeResultNbSeancesPlacables r;
    CalculerSeancesPlacables(o.Contexte, cours, DomainePlein, r);
    EXPECT_EQ(r.Libelle, QStringLiteral("-"));
    EXPECT_EQ(r.OrdreAffichage, 5);
    ASSERT_TRUE(o.Cache.Cellules.contains(cours));

    // A cell with a label is answered unchanged, without evaluating.
    o.Cache.Cellules[cours].Libelle = QStringLiteral("2/3");
    // Shared by both evaluators below, so the count of 1 at the end covers the hit and the miss
    // together.
    int evaluations = 0;
    CalculerSeancesPlacables(o.Contexte, cours, DomainePlein, r, [&](uint32_t, const TypeDomaine&) {
        ++evaluations;
        return TypeEvaluationSeancesPlacables{};
    });
    EXPECT_EQ(r.Libelle, QStringLiteral("2/3"));
    EXPECT_EQ(evaluations, 0);

    // A cell without label is evaluated again.
    o.Cache.Cellules[cours].Libelle.clear();
    CalculerSeancesPlacables(o.Contexte, cours, DomainePlein, r, [&](uint32_t, const TypeDomaine&) {
        ++evaluations;
        return TypeEvaluationSeancesPlacables{V::Complet, 2, 2, 2};
    });
    EXPECT_EQ(evaluations, 1);
    // The new cell has replaced the emptied one in the cache, not just reached the caller.
    EXPECT_EQ(o.Cache.Cellules[cours].Libelle, QStringLiteral("2/2"));
}

} // namespace
} // namespace orv

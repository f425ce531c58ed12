/*
 * Builds a small base with one class, its part and three courses, then questions it through the
 * source as a team build does. Teacher lookups are checked first, with and without the class and
 * on weeks without courses. A team built from the class-part link is checked next, on the same
 * source.
 */
#include "rules/selection/SourceEquipeBase.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A class 6A with its part G1; Durand teaches the class, Martin the part, Petit a parent course
// of the part, on weeks 1 to 10.
TEST(EquipeSurLaBase, ProfesseursDUnePartieEtDeSaClasse)
{
    test::TBaseEssaiVide f;
    const uint32_t classe = f.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t g1 = f.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    f.Partition(classe, QStringLiteral("Groupes"), {g1});
    // Needed besides the partition: the partition gives Mere its answer, while this relation's
    // number feeds RessourceDeRelation and the team build.
    const uint32_t lien = f.Relier(classe, g1);
    const uint32_t durand = f.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t martin = f.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    const uint32_t petit = f.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
    const TypeDomaine semaines = f.Semaines(1, 10);
    const auto cours = [&](TypeParenteCours AParente, std::initializer_list<uint32_t> ARessources) {
        // The Pose state makes SemainesDuCours answer with the course's actual weeks instead of
        // the potential ones.
        const uint32_t c = f.Cours(AParente, TypeEtatCours::Pose, 0, 2, semaines);
        for (uint32_t r : ARessources)
            f.RelationCours(c, r, semaines);
    };
    cours(TypeParenteCours::CoursSimple, {classe, durand});
    cours(TypeParenteCours::CoursSimple, {g1, martin});
    cours(TypeParenteCours::CoursPere, {g1, petit});

    TSourceEquipeBase source(*f.Base);
    EXPECT_EQ(source.Mere(g1), classe);
    EXPECT_EQ(source.RessourceDeRelation(lien), g1);
    // With the first flag true the class's teacher joins the part's; with false only Martin
    // remains. Petit is in neither list, his only course being a parent course.
    EXPECT_EQ(EnseignantsDeRessource(source, g1, true, SemainesAnnee, false), (std::vector<uint32_t>{durand, martin}));
    EXPECT_EQ(EnseignantsDeRessource(source, g1, false, SemainesAnnee, false), std::vector<uint32_t>{martin});
    // Weeks 20 to 30 share nothing with weeks 1 to 10, so nobody is left.
    EXPECT_TRUE(EnseignantsDeRessource(source, g1, true, f.Semaines(20, 30).Masquee(), false).empty());

    TEquipePedagogique equipe(source);
    equipe.SetNiveau(1);
    // The same link is passed twice on purpose, to check that a duplicate does not add a second
    // row for Martin.
    equipe.ConstruireEquipeDeRelations({lien, lien}, false, true, SemainesAnnee);
    EXPECT_EQ(equipe.NombreIntervenantsExtraits(), 1u) << "Martin, once";
    const uint32_t ligne = equipe.TrouverIntervenant(false, martin, 0, 0);
    // An ASSERT, because the row number is used to read the table just below.
    ASSERT_NE(ligne, 0u);
    EXPECT_GT(equipe.Table()->Get(ligne).CDuree, 0u);
}

} // namespace
} // namespace orv

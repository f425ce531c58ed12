#include "business/testing/GenerateurBaseEssai.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/Module.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class GenerateurBaseEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_timetable_base(); }
};

TEST_F(GenerateurBaseEssai, ChaqueCoursEstPlaceSansConflitSurSesRessources)
{
    test::TBaseEssaiGeneree g({.Graine = 11, .NombreRelationsVisees = 1500});
    TBaseXiOV& b = *g.Base;
    EXPECT_EQ(g.CoursAbandonnes, 0u);
    EXPECT_GT(g.NombreRelations, 1200u);
    EXPECT_LT(g.NombreRelations, 1800u);
    EXPECT_EQ(b.XiRelationCours()->NombreArticles(), g.NombreRelations);
    const uint32_t nonPlace = b.ParametresTemps()->NONPLACE();
    uint32_t paires = 0;
    for (uint32_t r : g.Ressources) {
        std::vector<TypeCours> cours;
        for (uint32_t rel : b.XiRelationCours()->NumerosArticlesDeRessourceNumero(r))
            cours.push_back(b.XiCours()->Get(b.XiRelationCours()->Get(rel).NumeroCours));
        for (size_t i = 0; i < cours.size(); ++i) {
            ASSERT_NE(cours[i].Place, nonPlace);
            ASSERT_EQ(cours[i].Etat, TypeEtatCours::Pose);
            // Within one day.
            ASSERT_LE(cours[i].Place % 20 + cours[i].Duree, 20u);
            for (size_t j = i + 1; j < cours.size(); ++j) {
                const bool places = cours[i].Place < cours[j].Place + cours[j].Duree &&
                                    cours[j].Place < cours[i].Place + cours[i].Duree;
                const bool semaines = !(cours[i].DomaineCours & cours[j].DomaineCours).EstVide();
                EXPECT_FALSE(places && semaines) << "ressource " << r;
                ++paires;
            }
        }
    }
    EXPECT_GT(paires, 0u);
}

TEST_F(GenerateurBaseEssai, LaMemeGraineDonneLaMemeBase)
{
    const auto empreinte = [](uint32_t AGraine) {
        test::TBaseEssaiGeneree g({.Graine = AGraine, .NombreRelationsVisees = 400});
        std::vector<uint32_t> e;
        for (uint32_t c : g.Cours) {
            const TypeCours cours = g.Base->XiCours()->Get(c);
            e.push_back(cours.Place);
            e.push_back(cours.Duree);
            e.push_back(uint32_t(cours.DomaineCours.Masquee() >> 1));
        }
        e.push_back(g.NombreRelations);
        return e;
    };
    EXPECT_EQ(empreinte(3), empreinte(3));
    EXPECT_NE(empreinte(3), empreinte(4));
}

} // namespace
} // namespace orv

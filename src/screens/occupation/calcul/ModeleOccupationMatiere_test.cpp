/*
 * Checks the minutes per subject that the model computes for selected classes: which courses a
 * class carries, the order of the rows and the sharing of an unplaced course over its weeks. The
 * fixture gives two courses of the relations base a subject each; a test then calls Calculer and
 * reads the rows, which the next Calculer replaces. The last test builds a base of its own,
 * because it needs a grid with ten-minute places.
 */
#include "screens/occupation/calcul/ModeleOccupationMatiere.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using V = test::TBaseEssaiVide;

// The relations base: MathsA (6A, Monday, 1 hour a week), TPLabo (6A G1, Wednesday, 2 hours a
// week), each given a subject of its own.
class OccupationMatiereEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Maths = F.Matiere(QStringLiteral("Maths"));
        Physique = F.Matiere(QStringLiteral("Physique"));
        DonnerMatiere(F.MathsA, Maths);
        DonnerMatiere(F.TPLabo, Physique);
    }
    // The record is read, changed and written back whole, so the other fields of the course keep
    // their values.
    void DonnerMatiere(uint32_t ACours, uint32_t AMatiere)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.NumeroMatiere = AMatiere;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    // The selection holds relation records, not resources: the row of a class is its relation with
    // itself.
    uint32_t Ligne(uint32_t ARessource) const
    {
        return F.Base->RequetesRessources()->NumeroRelationRessources(ARessource, ARessource);
    }
    // Weeks 1 to 4 are the period of the fixture's tests. ADeployee answers for every class, and
    // the empty last member leaves a subject's number as its sort value.
    void Calculer(std::vector<uint32_t> ASelection, bool ADeployee = false)
    {
        TReglagesOccupationMatiere r;
        r.Domaine = V::Semaines(1, 4);
        Modele.Calculer({*F.Base, r, std::move(ASelection), [ADeployee](uint32_t) { return ADeployee; }, {}});
    }

    test::TBaseEssaiRelations F;
    uint32_t Maths = 0, Physique = 0;
    TModeleOccupationMatiere Modele;
};

TEST_F(OccupationMatiereEssai, SansSelectionRienNEstCompte)
{
    Calculer({});
    EXPECT_TRUE(Modele.Lignes().empty());
    EXPECT_EQ(Modele.TotalGeneral(), 0);
}

TEST_F(OccupationMatiereEssai, UneClasseRepliePorteLesMatieresDeSesParties)
{
    Calculer({Ligne(F.Classe6A)}, false);
    ASSERT_NE(Modele.LigneDeMatiere(Maths), nullptr);
    ASSERT_NE(Modele.LigneDeMatiere(Physique), nullptr) << "TPLabo of its part 6A G1";
    EXPECT_EQ(Modele.LigneDeMatiere(Maths)->Taux[2], 60);
    // Taux is read by week number while Total covers the period: 2 hours in each of 4 weeks is 480
    // minutes.
    EXPECT_EQ(Modele.LigneDeMatiere(Physique)->Total, 4 * 120);

    Calculer({Ligne(F.Classe6A)}, true);
    EXPECT_NE(Modele.LigneDeMatiere(Maths), nullptr);
    EXPECT_EQ(Modele.LigneDeMatiere(Physique), nullptr) << "a deployed class shows its own courses only";
}

TEST_F(OccupationMatiereEssai, TrierSurLeTotalRangeParMinutes)
{
    Calculer({Ligne(F.Classe6A)}, false);
    Modele.TrierSur(QStringLiteral("TotalPrMat"));
    const std::vector<uint32_t> rangs = Modele.ParRang();
    ASSERT_GE(rangs.size(), 2u);
    for (size_t i = 1; i < rangs.size(); ++i)
        EXPECT_LE(Modele.Lignes()[rangs[i - 1]].Total, Modele.Lignes()[rangs[i]].Total);
    // Gives the position in the ranks, not the index of the row; a subject without a row would
    // give the size of rangs.
    const auto rang = [&](uint32_t AMatiere) {
        return std::find_if(rangs.begin(), rangs.end(), [&](uint32_t i) { return Modele.Lignes()[i].NumeroMatiere == AMatiere; })
               - rangs.begin();
    };
    EXPECT_LT(rang(Maths), rang(Physique)) << "1 hour a week before 2";
}

// A grid of 6 places an hour (10 minutes a place): a course of 10 places is 100 minutes.
TEST(OccupationMatiereNonPlaceEssai, LeResteVaAuxPremieresSemaines)
{
    V f;
    f.Base->ParametresTemps()->FPlacesParJour = 60;
    f.Base->ParametresTemps()->FHeuresParJour = 10;
    const uint32_t classe = f.Ressource(TypeGenreRessource::Classe, QStringLiteral("6C"));
    const uint32_t ligne = f.Relier(classe, classe);
    const uint32_t cours = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 10, V::Semaines(1, 3));
    TypeCours c = f.Base->XiCours()->Get(cours);
    // One week of teaching is shared over three potential weeks: 100 minutes is 33 a week, and the
    // 1 left goes to week 1.
    c.NombreSemaines = 1;
    f.Base->XiCours()->ModifierCS(cours, c);
    f.RelationCours(cours, classe, V::Semaines(1, 3));
    TModeleOccupationMatiere modele;
    TReglagesOccupationMatiere r;
    r.Domaine = V::Semaines(1, 4);
    modele.Calculer({*f.Base, r, {ligne}, {}, {}});
    ASSERT_EQ(modele.Lignes().size(), 1u);
    const TypeAffichageOccupationMatiere& l = modele.Lignes().front();
    EXPECT_EQ(l.Taux[1], 34);
    EXPECT_EQ(l.Taux[2], 33);
    EXPECT_EQ(l.Taux[3], 33);
    // Week 4 is in the period but not among the potential weeks of the course.
    EXPECT_EQ(l.Taux[4], 0);
    EXPECT_EQ(l.Total, 100);
    EXPECT_EQ(modele.TotalGeneral(), 100);
    EXPECT_EQ(modele.TotalHebdomadaire(1), 34);

    r.CompterCoursNonPlaces = false;
    modele.Calculer({*f.Base, r, {ligne}, {}, {}});
    EXPECT_TRUE(modele.Lignes().empty()) << "unplaced courses not counted";
}

} // namespace
} // namespace orv

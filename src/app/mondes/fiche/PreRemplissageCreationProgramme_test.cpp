// The creation form's pre-fill from the current list's selection, over a small base: the rows of
// the resource lists are resource-pair records (a resource's own row links it to itself).

#include "app/mondes/fiche/PreRemplissageCreationProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using L = TypeGenreListe;

// Small base filled anew for each test: two teachers, a room, a group with one part and two
// subjects, plus the resource-pair rows that stand for them in the lists. The tests select by row
// number and expect resource numbers back.
class PreRemplissageCreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Durand = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Martin = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        Salle = B.Salle(QStringLiteral("101"));
        Groupe = B.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
        const uint32_t partie = B.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
        Maths = B.Matiere(QStringLiteral("Maths"));
        Physique = B.Matiere(QStringLiteral("Physique"));
        B.RelationMatiere(Durand, Maths, 0);
        B.RelationMatiere(Martin, Maths, 0);
        B.RelationMatiere(Martin, Physique, 0);
        RangeeDurand = B.Relier(Durand, Durand);
        RangeeMartin = B.Relier(Martin, Martin);
        RangeeSalle = B.Relier(Salle, Salle);
        // The two sides of this row differ, unlike the self-linked rows above, so reading the
        // wrong side for the group would give the part's number and fail the test.
        RangeeGroupe = B.Relier(Groupe, partie);
    }

    // Runs the pre-fill with a predicate that refuses the numbers in AProteges; left empty, it
    // lets each resource through. The set is captured by value, so the predicate owns what it
    // reads.
    TypePreRemplissageCreation Pre(L AGenre, const std::vector<uint32_t>& ASelection, std::set<uint32_t> AProteges = {})
    {
        return PreRemplissageSelonListe(*B.Base, AGenre, ASelection,
                                        [AProteges](uint32_t r) { return AProteges.count(r) == 0; });
    }

    TBaseEssaiVide B;
    uint32_t Durand = 0, Martin = 0, Salle = 0, Groupe = 0, Maths = 0, Physique = 0;
    uint32_t RangeeDurand = 0, RangeeMartin = 0, RangeeSalle = 0, RangeeGroupe = 0;
};

TEST_F(PreRemplissageCreationTest, ResourcesOfTheSelectedRowsAndATeachersOnlySubject)
{
    struct Cas
    {
        const char* Nom;
        L Genre;
        std::vector<uint32_t> Selection;
        std::set<uint32_t> Proteges;
        std::vector<uint32_t> Ressources;
        uint32_t Matiere;
    };
    // Ressources is compared as a sequence, so the expected numbers follow the order of the
    // selected rows. Row 9999 is not created by the fixture and must be skipped while the room
    // after it is still read.
    const Cas cas[] = {
        {"one teacher with one subject", L::GL_Professeur, {RangeeDurand}, {}, {Durand}, Maths},
        {"one teacher with two subjects", L::GL_Professeur, {RangeeMartin}, {}, {Martin}, 0},
        {"two teachers: no subject", L::GL_Professeur, {RangeeDurand, RangeeMartin}, {}, {Durand, Martin}, 0},
        {"a protected room is left out", L::GL_Salle, {RangeeSalle}, {Salle}, {}, 0},
        {"a row that no longer exists", L::GL_Salle, {9999, RangeeSalle}, {}, {Salle}, 0},
        {"one subject of the subject list", L::GL_Matiere, {Physique}, {}, {}, Physique},
        {"two subjects bring none", L::GL_Matiere, {Maths, Physique}, {}, {}, 0},
        {"the course list brings nothing", L::GL_Cours, {1}, {}, {}, 0},
    };
    for (const Cas& c : cas) {
        const TypePreRemplissageCreation p = Pre(c.Genre, c.Selection, c.Proteges);
        EXPECT_EQ(p.Ressources, c.Ressources) << c.Nom;
        EXPECT_EQ(p.Matiere, c.Matiere) << c.Nom;
        // None of these lists may fill the group, which is left to the group list.
        EXPECT_EQ(p.Groupe, 0u) << c.Nom;
    }
}

TEST_F(PreRemplissageCreationTest, OneSelectedGroupOnly)
{
    EXPECT_EQ(Pre(L::GL_Groupe, {RangeeGroupe}).Groupe, Groupe);
    // The second number need not belong to a row: the size is tested first, so two selected
    // entries give 0 before a record is read.
    EXPECT_EQ(Pre(L::GL_Groupe, {RangeeGroupe, RangeeGroupe + 1}).Groupe, 0u);
    EXPECT_TRUE(Pre(L::GL_Groupe, {RangeeGroupe}).Ressources.empty());
}

TEST_F(PreRemplissageCreationTest, TheResourcesOfTheFirstSelectedStudent)
{
    const uint32_t classe = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t autre = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    const uint32_t lea = B.Eleve(QStringLiteral("Léa"));
    const uint32_t paul = B.Eleve(QStringLiteral("Paul"));
    B.Inscrire(lea, classe);
    B.Inscrire(lea, Groupe);
    // Paul's class must not appear in the result, as he is second in the selection.
    B.Inscrire(paul, autre);
    std::vector<uint32_t> attendu{classe, Groupe};
    // The pre-fill does not sort, so this check also relies on the relation answering in ascending
    // number order.
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Pre(L::GL_Eleve, {lea, paul}).Ressources, attendu);
    // A resource the user may not modify stays out.
    EXPECT_EQ(Pre(L::GL_Eleve, {lea}, {Groupe}).Ressources, std::vector<uint32_t>{classe});
    // An empty selection must be caught before its first element is read.
    EXPECT_TRUE(Pre(L::GL_Eleve, {}).Ressources.empty());
}

} // namespace
} // namespace orv

// The chooser's ticks: green, grey or none by how many elements a sub-family holds, each pair
// asked once; the click cycle and a click outside a family's sub-families; what validation sends;
// the first column shown and the scroll by whole families.

#include "screens/parametres/familles/MatriceChoixFamille.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace orv {

namespace {

using C = TypeCocheFamille;

// Family 1 "Niveau" with sub-families 11 and 12; family 2 "Pôle" with 21 only.
std::vector<TypeFamilleChoix> DeuxFamilles()
{
    return {{1, QStringLiteral("Niveau"), {{11, QStringLiteral("Débutant")}, {12, QStringLiteral("Expert")}}},
            {2, QStringLiteral("Pôle"), {{21, QStringLiteral("Sciences")}}}};
}

TEST(MatriceChoixFamille, CochesSelonLesElementsClasses)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Elements;
        std::set<std::pair<uint32_t, uint32_t>> Classes;
        C Attendu11, Attendu12, Attendu21;
    };
    const Cas cas[] = {
        {"nothing classified", {100, 200}, {}, C::Aucune, C::Aucune, C::Aucune},
        {"one of two: grey", {100, 200}, {{100, 11}}, C::Grise, C::Aucune, C::Aucune},
        {"both: green", {100, 200}, {{100, 11}, {200, 11}, {200, 21}}, C::Verte, C::Aucune, C::Grise},
        {"one element: green or none", {200}, {{100, 12}, {200, 21}}, C::Aucune, C::Aucune, C::Verte},
        {"no element: none", {}, {{100, 11}}, C::Aucune, C::Aucune, C::Aucune},
    };
    for (const Cas& c : cas) {
        std::map<std::pair<uint32_t, uint32_t>, int> demandes;
        TMatriceChoixFamille m;
        m.Calculer(DeuxFamilles(), c.Elements, [&](uint32_t e, uint32_t s) {
            ++demandes[{e, s}];
            return c.Classes.count({e, s}) != 0;
        });
        EXPECT_EQ(m.Coche(0, 0), c.Attendu11) << c.Nom;
        EXPECT_EQ(m.Coche(0, 1), c.Attendu12) << c.Nom;
        EXPECT_EQ(m.Coche(1, 0), c.Attendu21) << c.Nom;
        // Each element and sub-family is asked once.
        EXPECT_EQ(demandes.size(), c.Elements.size() * 3) << c.Nom;
        for (const auto& [paire, n] : demandes)
            EXPECT_EQ(n, 1) << c.Nom;
    }
}

TEST(MatriceChoixFamille, ClicsEtValidation)
{
    TMatriceChoixFamille m;
    m.Calculer(DeuxFamilles(), {100, 200}, [](uint32_t e, uint32_t s) { return e == 100 && s == 11; });
    EXPECT_EQ(m.NombreFamilles(), 2u);
    EXPECT_EQ(m.NombreMaxSousFamilles(), 2u);
    EXPECT_EQ(m.SousFamillesGrises(), std::vector<uint32_t>{11});
    EXPECT_TRUE(m.SousFamillesVertes().empty());

    // Grey, then none, then green: both columns of a family act alike.
    EXPECT_TRUE(m.Cliquer(0, 0));
    EXPECT_EQ(m.Coche(0, 0), C::Aucune);
    EXPECT_TRUE(m.Cliquer(1, 0));
    EXPECT_EQ(m.Coche(0, 0), C::Verte);
    // Below the second family's only sub-family, and outside the families: nothing changes.
    EXPECT_FALSE(m.Cliquer(2, 1));
    EXPECT_FALSE(m.Cliquer(3, 5));
    EXPECT_FALSE(m.Cliquer(4, 0));
    EXPECT_FALSE(m.Cliquer(-1, 0));
    EXPECT_FALSE(m.Cliquer(0, -1));
    EXPECT_EQ(m.Coche(1, 1), C::Aucune);

    EXPECT_TRUE(m.Cliquer(3, 0));
    EXPECT_EQ(m.SousFamillesVertes(), (std::vector<uint32_t>{11, 21}));
    EXPECT_TRUE(m.SousFamillesGrises().empty());

    m.Vider();
    EXPECT_EQ(m.NombreFamilles(), 0u);
    EXPECT_EQ(m.NombreMaxSousFamilles(), 0u);
    EXPECT_EQ(m.Coche(0, 0), C::Aucune);
    EXPECT_FALSE(m.Cliquer(0, 0));
}

TEST(MatriceChoixFamille, PremiereColonneEtDefilementParFamille)
{
    const std::pair<uint32_t, int32_t> premieres[] = {{0, 0}, {1, 0}, {3, 0}, {4, 2}, {5, 4}, {10, 14}};
    for (const auto& [rang, colonne] : premieres)
        EXPECT_EQ(PremiereColonneChoixFamille(rang), colonne) << rang;

    struct Cas
    {
        int32_t Ancienne, Nouvelle, Attendue;
    };
    const Cas defilements[] = {
        {0, 1, 2},  // right onto a name column: on to the next tick
        {4, 3, 2},  // left: back to the family's tick
        {2, 4, 4},  // a tick column stays
        {1, 0, 0},  // never below the first column
        {2, 1, 0},
        {0, 5, 6},
    };
    for (const Cas& c : defilements)
        EXPECT_EQ(ColonneApresDefilementChoixFamille(c.Ancienne, c.Nouvelle), c.Attendue)
            << c.Ancienne << " -> " << c.Nouvelle;
}

} // namespace

} // namespace orv

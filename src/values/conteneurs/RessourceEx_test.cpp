/*
 * Checks resource references: their order, alone and inside the set and list containers, their
 * validity, and the text of genre sets. The order cases mix genres and numbers so that comparing
 * by number alone would fail.
 */
#include "values/conteneurs/Type_RessourceEx.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessourceEx;

TEST(RessourceEx, OrdreParGenrePuisNumero)
{
    const TypeRessourceEx salle3 = CreerRessourceEx(G::SalleEx, 3);
    // The genre decides first: 900 is greater than 3, yet GroupeEx is declared before SalleEx.
    EXPECT_TRUE(TypeRessourceEx::Inferieur(CreerRessourceEx(G::GroupeEx, 900), salle3));
    EXPECT_TRUE(TypeRessourceEx::Inferieur(salle3, CreerRessourceEx(G::SalleEx, 4)));
    EXPECT_FALSE(TypeRessourceEx::Inferieur(salle3, salle3));

    EnsembleRessourceEx e;
    // Four values go in unsorted, with SalleEx 3 twice; the set keeps three.
    e.AjouterValeurs({CreerRessourceEx(G::SalleEx, 4), salle3, CreerRessourceEx(G::GroupeEx, 900),
                      CreerRessourceEx(G::SalleEx, 3)});
    ASSERT_EQ(e.Count(), 3);
    EXPECT_EQ(e.GetElement(0), CreerRessourceEx(G::GroupeEx, 900));
    EXPECT_EQ(e.GetElement(1), salle3);

    ListeRessourceEx l{CreerRessourceEx(G::SalleEx, 4), salle3};
    l.Trier();
    EXPECT_EQ(l.GetElement(0), salle3);
    EXPECT_EQ(l.IndiceDe(CreerRessourceEx(G::SalleEx, 4)), 1);
}

TEST(RessourceEx, Validite)
{
    struct Cas { G genre; uint32_t numero; bool invalide; };
    // Either condition is enough to be invalid: number 0 with a real genre, or InvalideEx with a
    // non-zero number.
    for (const Cas& c : {Cas{G::ProfesseurEx, 0, true}, Cas{G::InvalideEx, 12, true}, Cas{G::ProfesseurEx, 1, false}})
        EXPECT_EQ(CreerRessourceEx(c.genre, c.numero).EstInvalide(), c.invalide);
    TypeRessourceEx r = CreerRessourceEx(G::EleveEx, 5);
    r.RendreGroupeSansNumero();
    EXPECT_EQ(r, CreerRessourceEx(G::GroupeEx, 0));
    r.RendreInvalide();
    EXPECT_EQ(r, CreerRessourceEx(G::InvalideEx, 0));
}

TEST(RessourceEx, GenresEtTextes)
{
    // Given in reverse, the genres come out in enumeration order because the set stores only bits.
    EXPECT_EQ(GenresRessourcesExEnChaine({G::SalleEx, G::ProfesseurEx}), QStringLiteral("ProfesseurEx, SalleEx"));
    EXPECT_EQ(GenresRessourcesExEnChaine({}), QString());
    EXPECT_EQ(GenresDesRessourcesEx({CreerRessourceEx(G::SalleEx, 0), CreerRessourceEx(G::ClasseEx, 5)}),
              TypeGenresRessourceEx({G::ClasseEx}));
    EXPECT_EQ(NomGenreRessourceEx(G::PersonnelEx), QStringLiteral("PersonnelEx"));
    EXPECT_EQ(NomGenreRessourceEx(G::InvalideEx), QStringLiteral("InvalideEx"));
    EXPECT_EQ(TableauRessourcesEx({CreerRessourceEx(G::PartieEx, 2)}).size(), 1u);
}

} // namespace
} // namespace orv

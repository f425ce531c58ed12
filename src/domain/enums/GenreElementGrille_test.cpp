/*
 * Checks the four grid conversions against tables of expected pairs, then repeats most checks with
 * the top bit set to show that the flag changes nothing. The tables include the kinds that reach a
 * default branch, because those fallbacks are part of what callers receive.
 */
#include "domain/enums/GenreElementGrille.h"

#include "domain/enums/Enumerations.h"
#include "values/conteneurs/RessourceEx.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The enumerations passed here are stored on uint8_t, so a byte with bit 7 set is still a legal
// value of the type, even though it matches no enumerator: 0x02 becomes 0x82.
template <typename E>
E AvecBitHaut(E AValeur)
{
    return static_cast<E>(static_cast<uint8_t>(AValeur) | 0x80);
}

} // namespace

TEST(GenreElementGrille, DuGenreListe)
{
    using L = TypeGenreListe;
    using G = TypeGenreElementGrille;
    const std::pair<L, G> cas[] = {
        {L::GL_Aucune, G::geg_Cours},   {L::GL_Cours, G::geg_Cours},
        {L::GL_Classe, G::geg_Classe},  {L::GL_Eleve, G::geg_Eleve},
        {L::GL_Groupe, G::geg_Groupe},  {L::GL_Salle, G::geg_Salle},
        {L::GL_DemandeReservation, G::geg_DemandeReservation},
        {L::GL_SuiviDeDemandes, G::geg_DemandeReservation},
        {L::GL_Professeur, G::geg_Professeur}, {L::GL_Matiere, G::geg_Professeur},
        {L::GL_Parents, G::geg_Professeur},
    };
    // Each pair runs twice, plain and flagged, against the same expected grid kind.
    for (const auto& [liste, grille] : cas) {
        EXPECT_EQ(GenreElementGrilleDuGenreListe(liste), grille) << int(liste);
        EXPECT_EQ(GenreElementGrilleDuGenreListe(AvecBitHaut(liste)), grille) << int(liste);
    }
}

TEST(GenreElementGrille, AllerRetourAvecLesListes)
{
    using G = TypeGenreElementGrille;
    for (G g : {G::geg_Professeur, G::geg_Classe, G::geg_Salle, G::geg_Cours, G::geg_Eleve, G::geg_Groupe,
                G::geg_DemandeReservation}) {
        // The round trip holds only when it starts from a grid kind. From a list kind it would
        // not: GL_Aucune becomes geg_Cours and returns as GL_Cours.
        EXPECT_EQ(GenreElementGrilleDuGenreListe(GenreListeDuGenreElementGrille(g)), g) << int(g);
        EXPECT_EQ(GenreListeDuGenreElementGrille(AvecBitHaut(g)), GenreListeDuGenreElementGrille(g));
    }
}

TEST(GenreElementGrille, GenresRessource)
{
    using R = TypeGenreRessourceEx;
    using G = TypeGenreElementGrille;
    // 20 is beyond the last grid kind and below 128, so the mask leaves it as it is and the switch
    // reaches its default.
    const std::pair<G, R> versRessource[] = {
        {G::geg_Professeur, R::ProfesseurEx}, {G::geg_Classe, R::ClasseEx}, {G::geg_Cours, R::ClasseEx},
        {G::geg_Eleve, R::ClasseEx}, {G::geg_DemandeReservation, R::ClasseEx}, {G::geg_Salle, R::SalleEx},
        {G::geg_Groupe, R::GroupeEx}, {static_cast<G>(20), R::InvalideEx},
    };
    for (const auto& [g, r] : versRessource)
        EXPECT_EQ(GenreRessourceExDuGenreElementGrille(g), r) << int(g);

    // The reverse table is written out separately because the two directions are not inverses:
    // PartieEx goes to geg_Classe, and geg_Classe goes back to ClasseEx.
    const std::pair<R, G> versGrille[] = {
        {R::GroupeEx, G::geg_Groupe},         {R::ClasseEx, G::geg_Classe},     {R::PartieEx, G::geg_Classe},
        {R::SalleEx, G::geg_Salle},           {R::EleveEx, G::geg_Eleve},       {R::ProfesseurEx, G::geg_Professeur},
        {R::ResponsableEx, G::geg_Professeur}, {R::InvalideEx, G::geg_Professeur},
    };
    for (const auto& [r, g] : versGrille) {
        EXPECT_EQ(GenreElementGrilleDuGenreRessourceEx(r), g) << int(r);
        EXPECT_EQ(GenreElementGrilleDuGenreRessourceEx(AvecBitHaut(r)), g) << int(r);
    }
}

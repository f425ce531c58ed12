/*
 * Converts between list kinds, grid kinds and extended resource kinds through four independent
 * switches with no shared state. Each strips the top bit first, then chooses a case, so a flagged
 * value and its plain form give the same result. Several kinds can fall onto one, so a conversion
 * followed by its opposite may not return the starting value. Three of the switches fall back to
 * the teacher kind, while the one giving a resource kind falls back to InvalideEx.
 */
#include "GenreElementGrille.h"

#include "Enumerations.h"
#include "values/conteneurs/RessourceEx.h"

namespace orv {

namespace {

// The top bit is a caller's flag, never part of the kind.
template <typename E>
uint8_t SansBitHaut(E AValeur)
{
    // Masking promotes the byte to int, hence the outer cast back. For example 0x83 becomes 0x03,
    // and a value below 0x80 is unchanged.
    return static_cast<uint8_t>(static_cast<uint8_t>(AValeur) & 0x7F);
}

} // namespace

// No list kind is refused: one without a case of its own, such as GL_Matiere or GL_Parents, gets
// the teacher grid.
TypeGenreElementGrille GenreElementGrilleDuGenreListe(TypeGenreListe AGenre)
{
    switch (static_cast<TypeGenreListe>(SansBitHaut(AGenre))) {
    case TypeGenreListe::GL_Aucune:
    case TypeGenreListe::GL_Cours: return TypeGenreElementGrille::geg_Cours;
    case TypeGenreListe::GL_Classe: return TypeGenreElementGrille::geg_Classe;
    case TypeGenreListe::GL_Eleve: return TypeGenreElementGrille::geg_Eleve;
    case TypeGenreListe::GL_Groupe: return TypeGenreElementGrille::geg_Groupe;
    case TypeGenreListe::GL_Salle: return TypeGenreElementGrille::geg_Salle;
    case TypeGenreListe::GL_DemandeReservation:
    // Both reservation lists share one grid kind, so going back from it yields
    // GL_DemandeReservation, never GL_SuiviDeDemandes.
    case TypeGenreListe::GL_SuiviDeDemandes: return TypeGenreElementGrille::geg_DemandeReservation;
    default: return TypeGenreElementGrille::geg_Professeur;
    }
}

TypeGenreListe GenreListeDuGenreElementGrille(TypeGenreElementGrille AGenre)
{
    switch (static_cast<TypeGenreElementGrille>(SansBitHaut(AGenre))) {
    case TypeGenreElementGrille::geg_Classe: return TypeGenreListe::GL_Classe;
    case TypeGenreElementGrille::geg_Salle: return TypeGenreListe::GL_Salle;
    case TypeGenreElementGrille::geg_Cours: return TypeGenreListe::GL_Cours;
    case TypeGenreElementGrille::geg_Eleve: return TypeGenreListe::GL_Eleve;
    case TypeGenreElementGrille::geg_Groupe: return TypeGenreListe::GL_Groupe;
    case TypeGenreElementGrille::geg_DemandeReservation: return TypeGenreListe::GL_DemandeReservation;
    // Takes geg_Professeur itself as well as a byte outside the enumeration.
    default: return TypeGenreListe::GL_Professeur;
    }
}

// Courses, students and reservation requests are answered with ClasseEx, so a student does not
// survive the round trip: EleveEx gives geg_Eleve, which gives ClasseEx.
TypeGenreRessourceEx GenreRessourceExDuGenreElementGrille(TypeGenreElementGrille AGenre)
{
    switch (static_cast<TypeGenreElementGrille>(SansBitHaut(AGenre))) {
    case TypeGenreElementGrille::geg_Professeur: return TypeGenreRessourceEx::ProfesseurEx;
    case TypeGenreElementGrille::geg_Classe:
    case TypeGenreElementGrille::geg_Cours:
    case TypeGenreElementGrille::geg_Eleve:
    case TypeGenreElementGrille::geg_DemandeReservation: return TypeGenreRessourceEx::ClasseEx;
    case TypeGenreElementGrille::geg_Salle: return TypeGenreRessourceEx::SalleEx;
    case TypeGenreElementGrille::geg_Groupe: return TypeGenreRessourceEx::GroupeEx;
    default: return TypeGenreRessourceEx::InvalideEx;
    }
}

TypeGenreElementGrille GenreElementGrilleDuGenreRessourceEx(TypeGenreRessourceEx AGenre)
{
    switch (static_cast<TypeGenreRessourceEx>(SansBitHaut(AGenre))) {
    case TypeGenreRessourceEx::GroupeEx: return TypeGenreElementGrille::geg_Groupe;
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::PartieEx: return TypeGenreElementGrille::geg_Classe;
    case TypeGenreRessourceEx::SalleEx: return TypeGenreElementGrille::geg_Salle;
    case TypeGenreRessourceEx::EleveEx: return TypeGenreElementGrille::geg_Eleve;
    // ProfesseurEx has no case of its own and arrives here, along with kinds that have no grid,
    // such as ResponsableEx and InvalideEx.
    default: return TypeGenreElementGrille::geg_Professeur;
    }
}

} // namespace orv

#pragma once
// TypeRessourceEx: a reference to a resource of any kind, a genre and an article number in the
// table of that genre (0: no article). Ordered by genre, then by number.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

enum class TypeGenreRessourceEx : uint8_t {
    ProfesseurEx,
    GroupeEx,
    ClasseEx,
    PartieEx,
    SalleEx,
    EleveEx,
    ResponsableEx,
    PersonnelEx,
    InvalideEx
};

// A set of genres: bit n for genre n.
struct TypeGenresRessourceEx
{
    uint16_t Bits = 0;

    TypeGenresRessourceEx() = default;
    TypeGenresRessourceEx(std::initializer_list<TypeGenreRessourceEx> AGenres)
    {
        for (TypeGenreRessourceEx g : AGenres)
            Inclure(g);
    }
    void Inclure(TypeGenreRessourceEx AGenre) { Bits |= static_cast<uint16_t>(1u << static_cast<unsigned>(AGenre)); }
    bool Contient(TypeGenreRessourceEx AGenre) const { return (Bits >> static_cast<unsigned>(AGenre)) & 1u; }
    bool EstVide() const { return Bits == 0; }
    friend bool operator==(TypeGenresRessourceEx a, TypeGenresRessourceEx b) { return a.Bits == b.Bits; }
};

struct TypeRessourceEx
{
    TypeGenreRessourceEx Genre = TypeGenreRessourceEx::ProfesseurEx;
    uint32_t Numero = 0;

    void Initialiser(TypeGenreRessourceEx AGenre, uint32_t ANumero)
    {
        Genre = AGenre;
        Numero = ANumero;
    }
    void RendreInvalide() { Initialiser(TypeGenreRessourceEx::InvalideEx, 0); }
    // The reference the grid pop-up providers start from.
    void RendreGroupeSansNumero() { Initialiser(TypeGenreRessourceEx::GroupeEx, 0); }
    bool EstInvalide() const { return Numero == 0 || Genre == TypeGenreRessourceEx::InvalideEx; }

    static bool Egal(const TypeRessourceEx& a, const TypeRessourceEx& b)
    {
        return a.Genre == b.Genre && a.Numero == b.Numero;
    }
    static bool Different(const TypeRessourceEx& a, const TypeRessourceEx& b) { return !Egal(a, b); }
    static bool Inferieur(const TypeRessourceEx& a, const TypeRessourceEx& b)
    {
        return a.Genre < b.Genre || (a.Genre == b.Genre && a.Numero < b.Numero);
    }
    friend bool operator==(const TypeRessourceEx& a, const TypeRessourceEx& b) { return Egal(a, b); }
};

TypeRessourceEx CreerRessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero);
std::vector<TypeRessourceEx> TableauRessourcesEx(std::initializer_list<TypeRessourceEx> AValeurs);
// The genres of the references whose number is not 0.
TypeGenresRessourceEx GenresDesRessourcesEx(std::initializer_list<TypeRessourceEx> AValeurs);
QString NomGenreRessourceEx(TypeGenreRessourceEx AGenre);
// The names of the genres present, in enumeration order, separated by ", ".
QString GenresRessourcesExEnChaine(TypeGenresRessourceEx AGenres);

// The order of the sets and the default order of the lists of resource references.
struct OrdreRessourceEx
{
    static int32_t Comparer(const TypeRessourceEx& a, const TypeRessourceEx& b)
    {
        return TypeRessourceEx::Inferieur(a, b) ? -1 : (TypeRessourceEx::Inferieur(b, a) ? 1 : 0);
    }
    static bool Egal(const TypeRessourceEx& a, const TypeRessourceEx& b) { return TypeRessourceEx::Egal(a, b); }
};

} // namespace orv

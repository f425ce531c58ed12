/*
 * Builds resource references and turns sets of genres into text. References are reduced to a genre
 * set by GenresDesRessourcesEx, and GenresRessourcesExEnChaine writes such a set using
 * NomGenreRessourceEx for each name.
 */
#include "values/conteneurs/RessourceEx.h"

namespace orv {

TypeRessourceEx CreerRessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero)
{
    TypeRessourceEx r;
    r.Initialiser(AGenre, ANumero);
    return r;
}

std::vector<TypeRessourceEx> TableauRessourcesEx(std::initializer_list<TypeRessourceEx> AValeurs)
{
    return std::vector<TypeRessourceEx>(AValeurs);
}

TypeGenresRessourceEx GenresDesRessourcesEx(std::initializer_list<TypeRessourceEx> AValeurs)
{
    TypeGenresRessourceEx r;
    // Number 0 means no article, so {SalleEx 0, ClasseEx 5} gives only ClasseEx, that is Bits = 4.
    // Repeated genres set the same bit again.
    for (const TypeRessourceEx& v : AValeurs)
        if (v.Numero != 0)
            r.Inclure(v.Genre);
    return r;
}

QString NomGenreRessourceEx(TypeGenreRessourceEx AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceEx::ProfesseurEx: return QStringLiteral("ProfesseurEx");
    case TypeGenreRessourceEx::GroupeEx: return QStringLiteral("GroupeEx");
    case TypeGenreRessourceEx::ClasseEx: return QStringLiteral("ClasseEx");
    case TypeGenreRessourceEx::PartieEx: return QStringLiteral("PartieEx");
    case TypeGenreRessourceEx::SalleEx: return QStringLiteral("SalleEx");
    case TypeGenreRessourceEx::EleveEx: return QStringLiteral("EleveEx");
    case TypeGenreRessourceEx::ResponsableEx: return QStringLiteral("ResponsableEx");
    case TypeGenreRessourceEx::PersonnelEx: return QStringLiteral("PersonnelEx");
    case TypeGenreRessourceEx::InvalideEx: return QStringLiteral("InvalideEx");
    }
    // Reached only by a value cast from outside the enumeration.
    return QString();
}

QString GenresRessourcesExEnChaine(TypeGenresRessourceEx AGenres)
{
    QString r;
    // The bound relies on InvalideEx staying the last genre: one declared after it would never be
    // listed.
    for (int g = 0; g <= static_cast<int>(TypeGenreRessourceEx::InvalideEx); ++g) {
        const auto genre = static_cast<TypeGenreRessourceEx>(g);
        if (!AGenres.Contient(genre))
            continue;
        // The separator goes before every name but the first, so an empty set gives an empty
        // string.
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += NomGenreRessourceEx(genre);
    }
    return r;
}

} // namespace orv

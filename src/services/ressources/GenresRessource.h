#pragma once
// The groupings of resource kinds the resource service's rules speak of.

#include "domain/enums/Enumerations.h"

namespace orv {

// A TD or an option: a part of a class.
inline bool EstPartieDeClasse(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

inline bool EstClasseOuPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || EstPartieDeClasse(AGenre);
}

} // namespace orv

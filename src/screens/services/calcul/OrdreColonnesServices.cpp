/*
 * Keeps, per genre, a row of column kinds that the constructor fills, A reads and Permuter edits.
 * Swapping is the only edit, so ranks 1 to 5 of a row always hold the five kinds once each.
 */
#include "screens/services/calcul/OrdreColonnesServices.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using C = TypeColonneCleService;

size_t IndiceGenre(TypeGenreService AGenre)
{
    // A genre value above 3 falls on the last row, which keeps the index inside the four rows.
    return std::min<size_t>(size_t(AGenre), 3);
}

} // namespace

TOrdreColonnesServices::TOrdreColonnesServices()
{
    // Entry 0 is filler, so that a rank from 1 to 5 serves directly as the index.
    FOrdre[IndiceGenre(TypeGenreService::ServiceMatiere)] = {C::Famille, C::Famille, C::Matiere, C::Professeur, C::Diplome, C::Salle};
    FOrdre[IndiceGenre(TypeGenreService::ServiceProf)] = {C::Famille, C::Famille, C::Professeur, C::Matiere, C::Diplome, C::Salle};
    FOrdre[IndiceGenre(TypeGenreService::ServiceClasse)] = {C::Famille, C::Famille, C::Diplome, C::Matiere, C::Professeur, C::Salle};
    FOrdre[IndiceGenre(TypeGenreService::ServiceSalle)] = {C::Famille, C::Famille, C::Salle, C::Matiere, C::Professeur, C::Diplome};
}

TypeColonneCleService TOrdreColonnesServices::A(TypeGenreService AGenre, uint32_t ARang) const
{
    // A rank outside 1..5 answers Famille instead of reading past the row.
    return ARang >= 1 && ARang <= 5 ? FOrdre[IndiceGenre(AGenre)][ARang] : C::Famille;
}

void TOrdreColonnesServices::Permuter(TypeGenreService AGenre, uint32_t ARang1, uint32_t ARang2)
{
    if (ARang1 < 1 || ARang1 > 5 || ARang2 < 1 || ARang2 > 5)
        return;
    std::swap(FOrdre[IndiceGenre(AGenre)][ARang1], FOrdre[IndiceGenre(AGenre)][ARang2]);
}

} // namespace orv

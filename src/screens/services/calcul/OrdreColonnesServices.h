#pragma once
// The key-column order of the services lists: the kind of the key column at each display rank
// 1..5, per genre of services. The services screen swaps two ranks; the computation reads it to
// choose the main and secondary resources and the sort orders; the cell texts to name columns.
//
//   TOrdreColonnesServices ordre;    // teachers: family, teacher, subject, diploma, room
//   ordre.Permuter(TypeGenreService::ServiceProf, 3, 4);

#include "values/numerique/Type_GenreService.h"

#include <array>
#include <cstdint>

namespace orv {

// The kind of a key column of the services list.
enum class TypeColonneCleService : uint8_t { Famille = 1, Matiere = 2, Professeur = 3, Diplome = 4, Salle = 5 };

// The kind of the key column at each display rank 1..5, per genre of services. The services
// screen swaps two ranks; the computation reads it to choose the resources and the sort orders.
class TOrdreColonnesServices
{
public:
    TOrdreColonnesServices();

    TypeColonneCleService A(TypeGenreService AGenre, uint32_t ARang) const;
    void Permuter(TypeGenreService AGenre, uint32_t ARang1, uint32_t ARang2);

private:
    std::array<std::array<TypeColonneCleService, 6>, 4> FOrdre;
};

} // namespace orv

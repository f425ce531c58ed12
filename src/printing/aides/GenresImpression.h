#pragma once
// The kinds of resource a print takes (teacher, group, class, part, option, room, student,
// parent) and the resource genres of the base, both ways. Students and parents have no resource
// genre: they give Professeur.

#include "domain/enums/Enumerations.h"
#include "timetable/parametres/ParametresParametresTaches.h"

namespace orv {

class TConvertGenreImp
{
public:
    static TypeGenreRessourceGrilleImp GenreRessourceToGenreImp(TypeGenreRessource AGenre);
    static TypeGenreRessource GenreImpToGenreRessource(TypeGenreRessourceGrilleImp AGenre);
};

} // namespace orv

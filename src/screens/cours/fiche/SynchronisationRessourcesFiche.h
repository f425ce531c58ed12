#pragma once
// The current articles of the resource lists follow the course sheet: after blocks are marked on
// a grid (or the timetable grid screen refreshes), each teachers, classes, groups and rooms list
// other than the one on show keeps its current resource when the sheet still concerns it, or
// switches to the sheet's first visible resource of its kind, or to none.
//
//   SynchroniserRessourcesCourantesAvecFiche(fiche, {partieSeule, classeSeule, groupeSeul},
//                                            SelectionsDesListes(), GenreListeCourante());
//
// Reads the sheet's base; the cursors of its resources and resource relations are put back.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "users/parametres/InfosListes.h"

#include <cstdint>

namespace orv {

class TRubrique;
class TypeFicheCours;

// The user's choices of showing parts, classes and groups alone on the grids: a part, a class,
// a group shown alone is not concerned by the lines of its class, parts, members.
struct TOptionsSynchronisationFiche
{
    bool PartieSeule = false;
    bool ClasseSeule = false;
    bool GroupeSeul = false;
};

// Whether the line concerns the resource: its own resource; for a class, part or option line
// also a group holding it (or, for a class, one of its parts; for a part, its class or a linked
// part), the class of a part line, a part of a class line or a part linked to a part line, as
// the options allow. Never the subject line, a requested room or a line without resource.
bool RubriqueConcerneRessource(const TypeFicheCours& AFiche, const TRubrique& ARubrique, uint32_t ARessource,
                               const TOptionsSynchronisationFiche& AOptions);

// The list's current resource becomes the one given (0: none); with AViderSelection its
// selection is replaced by the resource's own row (empty for none).
void DefinirRessourceCouranteDeListe(const TypeFicheCours& AFiche, TypeInfosListe& AListe, uint32_t ARessource,
                                     bool AViderSelection);

// Nothing when the sheet holds no course. AGenreCourant is the list on show, left alone.
void SynchroniserRessourcesCourantesAvecFiche(const TypeFicheCours& AFiche, const TOptionsSynchronisationFiche& AOptions,
                                              TTableInfosListes& AListes, TypeGenreListe AGenreCourant);

} // namespace orv

#pragma once
// The course-list columns of a base: the column catalogue of the user's settings file
// (his stored arrangement included) as the course lists read it, with the user's sort columns
// and his right to see the teachers. Whoever makes a course list's columns asks here.
//
//   TListeSkinneeCatalogue controle(*ListeCours);
//   AppliquerColonnesListeCoursProgramme(&base, controle, TypeEnumereListe::ListeAffichageCours, classe, false);
//   const TypeEnsembleColonnesCours visibles = ColonnesCoursVisiblesProgramme(&base, TypeEnumereListe::ListeAffichageCours);
//
// Between bases (no base, or one no longer open: no catalogue) nothing is applied and no column
// is visible.
// Threads: the user-interface thread only.

#include "editing/placement/ColonnesListeCours.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class IListeColonnesCatalogue;
class TBaseXiOV;

// The catalogue of the connected user's settings of ABase as the course lists read it; none when
// ABase is no longer open.
Possede<ICatalogueColonnesCours> CatalogueColonnesCoursProgramme(const TBaseXiOV& ABase);

// Sets the control's columns from the catalogue (unless ATriSeulement) and repairs the sort
// columns of the connected user's settings of ABase; false between bases (ABase null).
// AReparationTri receives the repaired columns' flags.
bool AppliquerColonnesListeCoursProgramme(TBaseXiOV* ABase, IListeColonnesCatalogue& AListe, TypeEnumereListe AGenre,
                                          TypeGenreResolution AClasse, bool ATriSeulement,
                                          uint8_t* AReparationTri = nullptr);

// The course columns shown in that list kind by ABase's catalogue; none between bases (ABase null).
TypeEnsembleColonnesCours ColonnesCoursVisiblesProgramme(const TBaseXiOV* ABase, TypeEnumereListe AGenre);

} // namespace orv

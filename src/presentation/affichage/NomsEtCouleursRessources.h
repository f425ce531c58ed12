#pragma once
// The names and colours of a list of resources as a cell draws them in bands
// (DessinNomsEtCouleurs.h): each resource named with the user's label fields, in the order of
// his sort fields (through the users layer) except on the grids.
// Threads: the user-interface thread only.

#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/NomEtCouleur.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The names and colours of the resources of a category, labelled with AChamps: sorted by the
// user's sort fields (AChampsTri, through the users layer) unless on the grid; 0 and the empty
// article of the category's table left out; the subject's colour for subjects, 0 otherwise.
// Reads ABase.
void NomsEtCouleursRessources(TBaseXiOV& ABase, const TypeParametresAffichage& AChamps, TypeCategorieRessource ACategorie,
                              const std::vector<uint32_t>& ANumeros, TListeNomEtCouleur& ANomsEtCouleurs,
                              TypeGenreAffichage AGenreAffichage, const TypeParamsChampTri& AChampsTri);

} // namespace orv

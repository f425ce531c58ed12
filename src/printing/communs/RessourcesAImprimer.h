#pragma once
// The table of the resources a grid print dialog prints, from the user's choice of data (the
// rows selected, extracted, or every row) and the kind of list the dialog prints:
//  - students: the students' numbers, in the display order of the student list;
//  - courses and booking requests: the ranks (RangsRelationsImp.h) of the rows the general
//    planning shows when it is the current display and courses are printed, in display order;
//    otherwise the rank of the own row of the resource the dialog's grid shows (none when it
//    has no own row);
//  - any other list: the ranks of its rows, in display order.
// The dialogs hand the table to their grid sources (TSourcesGrillesOV::SetInfosSources).
//
//   TTableauIndices ressources(16);
//   RessourcesAImprimer(base, listes, TypeChoixDonneesImp::impSelection, TypeGenreListe::GL_Professeur,
//                       ressources, 0);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>

namespace orv {

class IListesImpression;
class TBaseXiOV;
class TTableauIndices;

// ARessources is filled after what it holds (the dialogs give it empty).
void RessourcesAImprimer(TBaseXiOV& ABase, IListesImpression& AListes, TypeChoixDonneesImp AChoixDonnees,
                         TypeGenreListe AGenreListe, TTableauIndices& ARessources, uint32_t ANumeroRessourceGrille);
// Inserts the rank of the resource's own row at its sorted place, once; nothing when the
// resource has no own row.
void AjouterRangLigneRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                               TTableauIndices& ARessources);

} // namespace orv

#pragma once
// A resource dropped on a grid becomes the current and selected row of its resource list: the
// list of its kind takes it as its current resource and its row joins the list's selection (or,
// cleared first, is the whole selection). A row the list did not show is shown first; for a part,
// its class is unfolded in the list with the part's partition. The list on show then shows that
// selection. Which rows the lists show is the connected user's own state in the client's tables:
// nothing here is written to the base.
//
//   SelectionnerRessourceCourante({base, InfosListes(), GenreListeCourant(), partitions}, teacher);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "users/parametres/InfosListes.h"
#include "values/conteneurs/RessourceEx.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

struct TContexteSelectionRessourceListe
{
    TBaseXiOV& Base;
    TTableInfosListes& Listes;
    // The kind of the list on show: the course list never shows new resource rows.
    TypeGenreListe GenreCourant = TypeGenreListe::GL_Aucune;
    // The user shows the classes' partitions in the lists.
    bool AvecPartitions = false;
};

// Nothing for a resource that does not exist or that no resource list shows. A student is the row
// of the students' list.
void SelectionnerRessourceDansListe(const TContexteSelectionRessourceListe& AContexte, const TypeRessourceEx& ARessource,
                                    bool AViderAvant);
// The same with the selection cleared first; the cursors of the resources and of their relations
// are put back afterwards.
void SelectionnerRessourceCourante(const TContexteSelectionRessourceListe& AContexte, const TypeRessourceEx& ARessource);

} // namespace orv

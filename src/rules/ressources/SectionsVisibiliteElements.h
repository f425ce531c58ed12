#pragma once
// The visibility of the students, subjects and cursus (TVisibiliteElements) kept in the user's
// settings file of a base: one section per kind ("VisibiliteEleves", "VisibiliteMatieres",
// "VisibiliteCursus") registered with the net base, so that the three tables are read, kept and
// written back. The tables are made again with the base's settings each time these are (at each
// load): a table holds the user's visibility preferences of that load. A kind whose block was
// not read (no settings file, an older file without it, a refused block) is made from the
// items' owners once the settings are loaded.
//
//   EnregistrerSectionsVisibiliteElements(net);                     // when the base is made
//   if (TVisibiliteElements* m = TableVisibiliteElements(net, TypeElementVisible::Matiere))
//       visible = m->EstVisibleSelonFiltrage(numero);
//
// Threads: the user-interface thread only.

#include "rules/ressources/VisibiliteElements.h"

namespace orv {

class TSupNetBaseUtilisateur;

void EnregistrerSectionsVisibiliteElements(TSupNetBaseUtilisateur& ANet);
// The table of that kind for the net base's current settings; none while the base has no
// settings (a secondary base, before the load, after the close) or without the registration.
TVisibiliteElements* TableVisibiliteElements(TSupNetBaseUtilisateur& ANet, TypeElementVisible AGenre);

} // namespace orv

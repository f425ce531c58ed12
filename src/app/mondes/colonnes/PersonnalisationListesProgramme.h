#pragma once
// "Personnaliser la liste" in the program: the list-column dialog over the open base's column
// catalogue and the connected user's settings of the base handed in, on the current list (or the
// teaching-services list), which then applies its columns again. Nothing between bases.
//
//   OuvrirPersonnalisationDesListesProgramme(base, TypeEnumereListe::ListeAffichageProf, false);
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

enum class TypeEnumereListe : uint8_t;

class TBaseXiOV;
class TSXSkinListe;

// AListeServices: the kind is a services list and the services display is the current display.
void OuvrirPersonnalisationDesListesProgramme(const TBaseXiOV& ABase, TypeEnumereListe AGenre, bool AListeServices);
// The dialog on a list screen's own control, from its key button: the screen applies its
// columns again once the dialog is closed.
void OuvrirPersonnalisationDesListesSurListe(const TBaseXiOV& ABase, TSXSkinListe& AListe, TypeEnumereListe AGenre);

} // namespace orv

#pragma once
// The settings window and its establishment pages in the program: one family over a world made
// for the program's life (the pages' world, over the base the source answers, read at each call). The pages
// are registered under their class names when the family is made, so that the settings window
// shows them, and the settings window is the form the settings menu and OuvrirFenetreParametres
// open while the family's world lives; all of it is withdrawn when the family goes.
//
//   (void)familles.Ajouter(CreerEcransEtablissement(TRegistreClassesCadres::Programme(),
//                                                   [&familles] { return familles.Base(); },
//                                                   [this] { return fenetreFicheCours(); }));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "app/mondes/etablissement/MondeEtablissementProgramme.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class TRegistreClassesCadres;
struct TContexteFicheParametres;

// ARegistre outlives the family; ABase answers the open base (null between bases); AFicheCours
// gives the floating course sheet (nil when none),
// which the settings window keeps hidden; AEleves, what the students module's procedures
// extract and which dialog their check shows.
Possede<TFamilleEcrans> CreerEcransEtablissement(TRegistreClassesCadres& ARegistre, TSourceBase ABase,
                                                 std::function<QWidget*()> AFicheCours,
                                                 TProceduresElevesEtablissement AEleves = {});

// What the settings window needs of the program: the course sheet to hide, the main window's
// refreshes once it closes, the message box.
TContexteFicheParametres ContexteFicheParametresProgramme(const std::function<QWidget*()>& AFicheCours);

} // namespace orv

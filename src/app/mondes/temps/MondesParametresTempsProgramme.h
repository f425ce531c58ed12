#pragma once
// The worlds of the pages of the school year and of the day (holidays, hour labels, locked
// weeks), of the base's keeping (backup, journals, password length) and of the teacher statuses
// in the program: the open
// base's time grid, holidays, labels, booking requests, students' assignments, backup and
// configuration blocks, web-publication settings and their services, the connected user's
// rights and preferences, the global module's timers, the program's boxes and folder chooser.
// The year's world is made over the open base handed in; the others are handed where the open
// base is read (null between bases) and read it at each call.
//
//   auto temps = CreerMondeParametresTempsProgramme(base, parametres, actualiserPanneau);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IMondeParametresSecurite;
class TBaseXiOV;
class TParametresUtilisateur;
class IMondeParametresTemps;
class IMondeStatutsEnseignants;

// ABase and AParametres (the user's settings, or null: week numbers counted from the first
// Monday) outlive the world. AActualiserPanneauSemaines: marks the main window's week panel for a
// refresh of its holiday and locked weeks (and first day).
Possede<IMondeParametresTemps> CreerMondeParametresTempsProgramme(TBaseXiOV& ABase, const TParametresUtilisateur* AParametres,
                                                                  std::function<void()> AActualiserPanneauSemaines);
// ABase answers the open base at each call (null between bases).
Possede<IMondeParametresSecurite> CreerMondeParametresSecuriteProgramme(std::function<TBaseXiOV*()> ABase);
// The statuses through the teacher-quota rules over the base ABase answers.
Possede<IMondeStatutsEnseignants> CreerMondeStatutsEnseignantsProgramme(std::function<TBaseXiOV*()> ABase);

} // namespace orv

#pragma once
// The worlds of the pages of the school year and of the day (holidays, hour labels, locked
// weeks) and of the base's keeping (backup, journals, password length) in the program: the open
// base's time grid, holidays, labels, booking requests, students' assignments, backup and
// configuration blocks, web-publication settings and their services, the connected user's
// rights and preferences, the global module's timers, the program's boxes and folder chooser.
// They read the open base at each call and keep none.
//
//   auto temps = CreerMondeParametresTempsProgramme(actualiserPanneau);
//
// Threads: the user-interface thread only.

#include <functional>
#include <memory>

namespace orv {

class IMondeParametresSecurite;
class IMondeParametresTemps;

// AActualiserPanneauSemaines: marks the main window's week panel for a refresh of its holiday
// and locked weeks (and first day).
std::unique_ptr<IMondeParametresTemps> CreerMondeParametresTempsProgramme(std::function<void()> AActualiserPanneauSemaines);
std::unique_ptr<IMondeParametresSecurite> CreerMondeParametresSecuriteProgramme();

} // namespace orv

#pragma once
// The program's settings of the automatic exports, for the menu commands that edit them: the
// SQL export of the open base read from its tasks block, edited in its dialog (the base's folder
// offered when the settings' is gone) and stored through the tasks service, whose refusal is
// answered to be shown before the dialog comes back. The exports to Lumerel say that they are
// not available on this system. It reads the open base at each call and keeps none.
//
//   TEchangesMenus e;
//   CompleterExportsAutoProgramme(e);     // LireExportAuto, EditerExportAuto, EnregistrerExportAuto
//
// Threads: the user-interface thread only.

#include "display/menus/gestion/CommandesEchanges.h"

namespace orv {

struct TParametresExportAutoSQL;

void CompleterExportsAutoProgramme(TEchangesMenus& AEchanges);

// The SQL export's settings as the menu commands carry them, and back (the fixed time of day,
// which neither the commands nor the dialog show, from AStockes).
TParametresExportAuto ExportAutoDepuisSQL(const TParametresExportAutoSQL& AParametres);
TParametresExportAutoSQL SQLDepuisExportAuto(const TParametresExportAuto& AValeurs, const TParametresExportAutoSQL& AStockes);

} // namespace orv

#pragma once
// The program's settings of the automatic exports, for the menu commands that edit them: the
// SQL export of the open base read from its tasks block, edited in its dialog (the base's folder
// offered when the settings' is gone) and stored through the tasks service, whose refusal is
// answered to be shown before the dialog comes back; the same for the automatic export to
// Lumerel, into a folder or hosted (the main establishment's hosting number stored through the
// establishment service). It reads the base its source answers at each call and keeps none.
//
//   TEchangesMenus e;
//   CompleterExportsAutoProgramme(e, [&] { return familles.Base(); });   // LireExportAuto, EditerExportAuto, ...
//
// Threads: the user-interface thread only.

#include "display/menus/gestion/CommandesEchanges.h"

#include <functional>

namespace orv {

class TBaseXiOV;
struct TParametresExportAutoLumerel;
struct TParametresExportAutoSQL;

// ABase answers the open base at each call (null between bases: nothing is read or stored).
void CompleterExportsAutoProgramme(TEchangesMenus& AEchanges, std::function<TBaseXiOV*()> ABase);

// The SQL export's settings as the menu commands carry them, and back (the fixed time of day,
// which neither the commands nor the dialog show, from AStockes).
TParametresExportAuto ExportAutoDepuisSQL(const TParametresExportAutoSQL& AParametres);
TParametresExportAutoSQL SQLDepuisExportAuto(const TParametresExportAuto& AValeurs, const TParametresExportAutoSQL& AStockes);
// The Lumerel export's settings and hosting number as the commands carry them, and back (the
// fixed time of day from AStockes).
TParametresExportAuto ExportAutoDepuisLumerel(const TParametresExportAutoLumerel& AParametres,
                                              const QString& ANumeroHebergement);
TParametresExportAutoLumerel LumerelDepuisExportAuto(const TParametresExportAuto& AValeurs,
                                                     const TParametresExportAutoLumerel& AStockes);

} // namespace orv

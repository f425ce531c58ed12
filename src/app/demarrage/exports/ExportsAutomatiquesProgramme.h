#pragma once
// The program's automatic exports: the SQL script, the Lumerel file, the text exports and
// imports, the iCalendar timetables, each registered under its kind.
//
//   fichiers.Exports = (FExports = CreerExportsAutomatiquesProgramme([this] { return FCatalogue; })).get();

#include "app/demarrage/exports/ExportateurCalendriersIcal.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TExportsAutomatiques;

// ACatalogue: where the iCalendar export reads the settings its dialog saved.
Possede<TExportsAutomatiques> CreerExportsAutomatiquesProgramme(TSourceCatalogueImpression ACatalogue);

} // namespace orv

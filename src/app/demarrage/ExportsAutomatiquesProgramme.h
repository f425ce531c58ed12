#pragma once
// The program's automatic exports: the SQL script, the Lumerel file, the text exports and
// imports, the iCalendar timetables, each registered under its kind.
//
//   fichiers.Exports = (FExports = CreerExportsAutomatiquesProgramme()).get();

#include "platform/rtl/Possede.h"

namespace orv {

class TExportsAutomatiques;

Possede<TExportsAutomatiques> CreerExportsAutomatiquesProgramme();

} // namespace orv

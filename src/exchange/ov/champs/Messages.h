#pragma once
// The texts of the timetable's field types: resource strings, so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(SupImportExportChampsOV_RS_ErreurImportFormatDomaine, 62250,
                   "Erreur de format pour un domaine ou domaine vide \"%s\"")

} // namespace orv

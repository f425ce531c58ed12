#pragma once
// The program's automatic iCalendar export: registered with the automatic exports, it rewrites
// the calendars each kind of timetable asks for in the open base's settings when the base is
// saved or closed.
//
//   exports.Enregistrer(TypeExportAutomatique::CalendriersIcal, CreerExportateurCalendriersIcal());

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

struct IExportateurAutomatique;

Possede<IExportateurAutomatique> CreerExportateurCalendriersIcal();

} // namespace orv

#pragma once
// The program's automatic iCalendar export: registered with the automatic exports, it rewrites
// the calendars each kind of timetable asks for in the open base's settings when the base is
// saved or closed, with the course texts and file options its dialog saved in the print catalogue.
//
//   exports.Enregistrer(TypeExportAutomatique::CalendriersIcal,
//                       CreerExportateurCalendriersIcal([this] { return FCatalogue; }));

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

struct IDefinitionImpression;
struct IExportateurAutomatique;

// The catalogue read at each export (the program makes it after the exports): null or empty, the
// defaults of each kind.
using TSourceCatalogueImpression = std::function<IPtr<IDefinitionImpression>()>;

Possede<IExportateurAutomatique> CreerExportateurCalendriersIcal(TSourceCatalogueImpression ACatalogue);

} // namespace orv

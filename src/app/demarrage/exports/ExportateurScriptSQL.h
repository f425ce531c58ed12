#pragma once
// The program's automatic SQL export: registered with the automatic exports, it writes the
// script of the open base as its settings ask, at each save or closing of the base, behind a
// waiting box, and tells the event journal how it went.
//
//   exports.Enregistrer(TypeExportAutomatique::SQL, CreerExportateurScriptSQL());

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

struct IExportateurAutomatique;

Possede<IExportateurAutomatique> CreerExportateurScriptSQL();

} // namespace orv

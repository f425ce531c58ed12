#pragma once
// The program's scheduled text exports and imports: registered with the automatic exports, each
// decides every slot of the open base at each save or closing (see ExportsTexteAutomatiques.h
// and ImportsTexteAutomatiques.h), behind a waiting box, and tells the event journal how each
// went. An import hands the kind what the import dialog would (the user's weeks, extraction and
// defaults) and refreshes the display after it.
//
//   exports.Enregistrer(TypeExportAutomatique::ExportsTousTypes, CreerExportateurExportsTexte());
//   exports.Enregistrer(TypeExportAutomatique::ImportsTousTypes, CreerExportateurImportsTexte());

#include "platform/rtl/Possede.h"

namespace orv {

struct IExportateurAutomatique;

Possede<IExportateurAutomatique> CreerExportateurExportsTexte();
Possede<IExportateurAutomatique> CreerExportateurImportsTexte();

} // namespace orv

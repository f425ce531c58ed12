/*
 * Assembles the set of automatic exporters and hands its ownership to the caller. Each exporter
 * comes from its own factory and is registered under one kind, so supporting another kind means
 * adding one line here.
 */
#include "app/demarrage/ExportsAutomatiquesProgramme.h"

#include "app/demarrage/ExportateurCalendriersIcal.h"
#include "app/demarrage/ExportateurEchangesTexte.h"
#include "app/demarrage/ExportateurLumerel.h"
#include "app/demarrage/ExportateurScriptSQL.h"
#include "app/fichiers/ExportsAutomatiques.h"

namespace orv {

Possede<TExportsAutomatiques> CreerExportsAutomatiquesProgramme(TSourceCatalogueImpression ACatalogue)
{
    auto exports = FairePossede<TExportsAutomatiques>();
    exports->Enregistrer(TypeExportAutomatique::SQL, CreerExportateurScriptSQL());
    exports->Enregistrer(TypeExportAutomatique::Lumerel, CreerExportateurLumerel());
    exports->Enregistrer(TypeExportAutomatique::ExportsTousTypes, CreerExportateurExportsTexte());
    exports->Enregistrer(TypeExportAutomatique::ImportsTousTypes, CreerExportateurImportsTexte());
    // ACatalogue is used by this exporter alone, so it can be moved out here.
    exports->Enregistrer(TypeExportAutomatique::CalendriersIcal, CreerExportateurCalendriersIcal(std::move(ACatalogue)));
    return exports;
}

} // namespace orv

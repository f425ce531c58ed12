/*
 * Builds the program's set of automatic exports by pairing each kind with a newly created
 * exporter, then hands the filled set to the caller, who owns it and keeps it alive.
 */
#include "app/demarrage/exports/ExportsAutomatiquesProgramme.h"

#include "app/demarrage/exports/ExportateurCalendriersIcal.h"
#include "app/demarrage/exports/ExportateurEchangesTexte.h"
#include "app/demarrage/exports/ExportateurLumerel.h"
#include "app/demarrage/exports/ExportateurScriptSQL.h"
#include "app/fichiers/ExportsAutomatiques.h"

namespace orv {

Possede<TExportsAutomatiques> CreerExportsAutomatiquesProgramme(TSourceCatalogueImpression ACatalogue)
{
    auto exports = FairePossede<TExportsAutomatiques>();
    exports->Enregistrer(TypeExportAutomatique::SQL, CreerExportateurScriptSQL());
    exports->Enregistrer(TypeExportAutomatique::Lumerel, CreerExportateurLumerel());
    exports->Enregistrer(TypeExportAutomatique::ExportsTousTypes, CreerExportateurExportsTexte());
    exports->Enregistrer(TypeExportAutomatique::ImportsTousTypes, CreerExportateurImportsTexte());
    // The source is moved into this exporter because nothing after this line reads it.
    exports->Enregistrer(TypeExportAutomatique::CalendriersIcal, CreerExportateurCalendriersIcal(std::move(ACatalogue)));
    return exports;
}

} // namespace orv

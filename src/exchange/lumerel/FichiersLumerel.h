#pragma once
// The 25 files of the export to Lumerel (docs/formats.md gives their fields), built from the base
// of a run as it stands once prepared, and their writing into a folder.

#include "core/objet/IPtr.h"
#include "platform/rtl/Statut.h"

#include <QString>

namespace orv {

struct ICollectionFluxImportExport;
struct TContexteExportLumerel;

// The 25 files, in their order, as flows. The current rows of the tables are put back after.
// Raises what building them raises (EDBError for a file the format cannot hold).
IPtr<ICollectionFluxImportExport> ConstruireFluxLumerel(TContexteExportLumerel& AContexte);
// Every flow as a file of the folder, all or nothing: written into a temporary folder beside
// them, then moved into place, each former file of the same name kept under ".bak" (replacing
// an older one). A failure leaves the former files as they were and says why.
TStatut EcrireFluxDansRepertoire(ICollectionFluxImportExport& AFlux, const QString& ARepertoire);
// ConstruireFluxLumerel then EcrireFluxDansRepertoire; a failure of either says why.
TStatut GenererFichiersLumerel(TContexteExportLumerel& AContexte, const QString& ARepertoire);

} // namespace orv

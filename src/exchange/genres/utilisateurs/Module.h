#pragma once
// Start-up of the users' kind: its texts declared and its exporter and importer registered in the
// table of kinds ("Utilisateurs", offered to the administrators of the current server profile).
// Idempotent.

#include "exchange/vues/TypesViewImportExport.h"

#include <vector>

namespace orv {

void InitialiserModule_exchange_genres_utilisateurs();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesUtilisateurs();

// The fields of the kind as the dialogs list them: reference name, title, fixed width.
std::vector<TypeViewImportExportPRS> ChampsUtilisateurs();

} // namespace orv

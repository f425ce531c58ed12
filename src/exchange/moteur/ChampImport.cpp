/*
 * Passes both constructor arguments to TChampImportExport, adding no state of its own.
 */
#include "exchange/moteur/ChampImport.h"

namespace orv {

TChampImport::TChampImport(const QString& ANom, bool AEstObligatoire) : TChampImportExport(ANom, AEstObligatoire) {}

TChampImport::~TChampImport() = default;

} // namespace orv

/*
 * Keeps the column title and passes the rest to TChampImportExport; the empty GetAs is a default
 * for derived fields to override.
 */
#include "exchange/moteur/ChampExport.h"

namespace orv {

TChampExport::TChampExport(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampImportExport(ANom, AEstObligatoire), FNomColonne(ANomColonne)
{
}

TChampExport::~TChampExport() = default;

void TChampExport::GetAs(const TOptionsFormatImportExport&, QVariant&) {}

QString TChampExport::GetNomColonne() const { return FNomColonne; }

} // namespace orv

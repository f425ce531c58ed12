/*
 * Holds one text until export: a new tuple empties it, and GetAs hands it over for text formats.
 */
#include "exchange/champs/ChampExportString.h"

#include "exchange/champs/internal/ReglesChamps.h"

namespace orv {

TChampExportString::TChampExportString(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampExport(ANom, ANomColonne, AEstObligatoire)
{
}

TChampExportString::~TChampExportString() = default;

void TChampExportString::InitialiserValeur()
{
    TChampExport::InitialiserValeur();
    FVal.clear();
}

void TChampExportString::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    // For another kind of format AVal keeps what the caller put in it.
    if (detail::EstFormatTexte(AFormat))
        AVal = FVal;
}

} // namespace orv

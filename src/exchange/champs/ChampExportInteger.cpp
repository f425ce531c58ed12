/*
 * Writes the integer in plain decimal, without using the format's settings, so no separator
 * appears. Unlike the date or duration fields it has no default to return to: a reset gives 0.
 */
#include "exchange/champs/ChampExportInteger.h"

#include "exchange/champs/internal/ReglesChamps.h"

namespace orv {

TChampExportInteger::TChampExportInteger(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampExport(ANom, ANomColonne, AEstObligatoire)
{
}

TChampExportInteger::~TChampExportInteger() = default;

void TChampExportInteger::InitialiserValeur()
{
    TChampExport::InitialiserValeur();
    FVal = 0;
}

void TChampExportInteger::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    if (detail::EstFormatTexte(AFormat))
        AVal = QString::number(FVal);
}

} // namespace orv

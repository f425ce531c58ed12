/*
 * Writes a date cell from a value that each reset takes back to the field's default. A default set
 * after the reset therefore shows only from the next one.
 */
#include "exchange/champs/ChampExportDate.h"

#include "exchange/champs/internal/ReglesChamps.h"

namespace orv {

TChampExportDate::TChampExportDate(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampExport(ANom, ANomColonne, AEstObligatoire)
{
}

TChampExportDate::~TChampExportDate() = default;

void TChampExportDate::InitialiserValeur()
{
    TChampExport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampExportDate::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    if (!detail::EstFormatTexte(AFormat))
        return;
    const TFormatSettings& reglages = AFormat.ReglagesFormat();
    // Same test as ValeurEstRenseignee, so a field reported as not given also writes an empty
    // cell.
    AVal = FVal > 0 ? FormatDateTime(reglages.ShortDateFormat, FVal, reglages) : QString();
}

} // namespace orv

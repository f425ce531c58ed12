/*
 * Writes a yes/no cell that can also be blank. The reset lowers a flag which SetVal raises again,
 * and GetAs looks at that flag before the value.
 */
#include "exchange/champs/ChampExportBoolean.h"

#include "exchange/champs/Messages.h"
#include "exchange/champs/internal/ReglesChamps.h"

namespace orv {

TChampExportBoolean::TChampExportBoolean(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampExport(ANom, ANomColonne, AEstObligatoire)
{
}

TChampExportBoolean::~TChampExportBoolean() = default;

void TChampExportBoolean::InitialiserValeur()
{
    TChampExport::InitialiserValeur();
    // FVal keeps its former value; lowering the flag is enough to blank the cell, but Val() still
    // returns the old answer.
    FEstRenseignee = false;
}

void TChampExportBoolean::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    if (!detail::EstFormatTexte(AFormat))
        return;
    if (!FEstRenseignee)
        AVal = QString();
    else
        AVal = LoadResString(FVal ? ImportExportChampsStd_RS_OUICourt : ImportExportChampsStd_RS_NONCourt);
}

} // namespace orv

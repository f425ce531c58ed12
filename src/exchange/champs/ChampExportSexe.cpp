/*
 * Turns a sex given as a boolean into its short localized text, stored in the inherited FVal.
 */
#include "exchange/champs/ChampExportSexe.h"

#include "exchange/champs/Messages.h"

namespace orv {

TChampExportSexe::~TChampExportSexe() = default;

void TChampExportSexe::SetValeur(bool ASexe)
{
    FVal = LoadResString(ASexe ? ImportExportChampsStd_RS_FemininCourt : ImportExportChampsStd_RS_MasculinCourt);
}

} // namespace orv

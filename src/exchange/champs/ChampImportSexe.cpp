/*
 * Reads a sex by giving the inherited boolean field a table of accepted texts; no parsing is
 * redefined here.
 */
#include "exchange/champs/ChampImportSexe.h"

#include "exchange/champs/Messages.h"

namespace orv {

TChampImportSexe::TChampImportSexe(const QString& ANom, bool AEstObligatoire) : TChampImportBoolean(ANom, AEstObligatoire)
{
    // Set in the constructor, so the table is in place before a first value is read. Several texts
    // share one boolean, and their wording comes from the message resources, so a change there
    // changes what is accepted.
    SetValeursAcceptees({{LoadResString(ImportExportChampsStd_RS_FemininCourt), true},
                         {LoadResString(ImportExportChampsStd_RS_MasculinCourt), false},
                         {LoadResString(ImportExportChampsStd_RS_GarconCourt), false},
                         {LoadResString(ImportExportChampsStd_RS_HommeCourt), false},
                         {LoadResString(ImportExportChampsStd_RS_Feminin), true},
                         {LoadResString(ImportExportChampsStd_RS_Masculin), false},
                         {LoadResString(ImportExportChampsStd_RS_FemininAccent), true},
                         {LoadResString(ImportExportChampsStd_RS_Fille), true},
                         {LoadResString(ImportExportChampsStd_RS_Garcon), false}});
}

TChampImportSexe::~TChampImportSexe() = default;

} // namespace orv

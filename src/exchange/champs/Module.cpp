// Start-up of the standard import and export fields: explicit, in dependency order, once.

#include "exchange/champs/Module.h"

#include "exchange/champs/Messages.h"
#include "exchange/moteur/Module.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "values/temps/Module.h"

namespace orv {

// Passes the addresses of the ImportExportChampsStd strings of Messages.h, in the order of their
// identifiers, 61700 to 61733. The list is kept by hand and nothing ties it to Messages.h, so a
// string added there compiles without appearing here: add its address as well, and take it out
// when the string goes.
void DeclarerResourceStringsChampsImportExport()
{
    TModulesProcessus::DeclarerResourceStrings({
        &ImportExportChampsStd_RS_StringTrim,
        &ImportExportChampsStd_RS_ChampObligatoireVide,
        &ImportExportChampsStd_RS_StringVide,
        &ImportExportChampsStd_RS_ValeurTropLongue,
        &ImportExportChampsStd_RS_ValeurTropCourte,
        &ImportExportChampsStd_RS_CaractereNonNumerique,
        &ImportExportChampsStd_RS_ChampEnumErreur,
        &ImportExportChampsStd_RS_ChampDureeErreur,
        &ImportExportChampsStd_RS_HorsBorne,
        &ImportExportChampsStd_RS_HorsBorneMinMax,
        &ImportExportChampsStd_RS_HorsBorneMin,
        &ImportExportChampsStd_RS_HorsBorneMax,
        &ImportExportChampsStd_RS_DureeMultiplesPasHoraire,
        &ImportExportChampsStd_RS_FormatDateIncorrect,
        &ImportExportChampsStd_RS_FormatEntierIncorrect,
        &ImportExportChampsStd_RS_FormatDoubleIncorrect,
        &ImportExportChampsStd_RS_FormatDateEnListeIncorrect,
        &ImportExportChampsStd_RS_OUILong,
        &ImportExportChampsStd_RS_NONLong,
        &ImportExportChampsStd_RS_OUICourt,
        &ImportExportChampsStd_RS_NONCourt,
        &ImportExportChampsStd_RS_VRAILong,
        &ImportExportChampsStd_RS_FAUXLong,
        &ImportExportChampsStd_RS_VRAICourt,
        &ImportExportChampsStd_RS_FAUXCourt,
        &ImportExportChampsStd_RS_FemininCourt,
        &ImportExportChampsStd_RS_MasculinCourt,
        &ImportExportChampsStd_RS_GarconCourt,
        &ImportExportChampsStd_RS_HommeCourt,
        &ImportExportChampsStd_RS_Feminin,
        &ImportExportChampsStd_RS_Masculin,
        &ImportExportChampsStd_RS_FemininAccent,
        &ImportExportChampsStd_RS_Fille,
        &ImportExportChampsStd_RS_Garcon,
    });
}

void InitialiserModule_exchange_champs()
{
    // Local to the function and kept between calls, so several modules may ask for this start-up
    // as their own dependency and the work below still runs on the first call alone.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here while they run returns at once
    // and does not recurse.
    initialise = true;

    // What the fields rest on starts first; their own strings are declared last, once both
    // dependencies have returned.
    InitialiserModule_exchange_moteur();
    // The time formatting's hour and decimal characters the durations are read and written with.
    InitialiserModule_values_temps();
    DeclarerResourceStringsChampsImportExport();
}

} // namespace orv

/*
 * Maps a timetable kind's error code to the resource string that words it, through one switch. The
 * pointer leads to the shared resource string itself, so the caller must not free it.
 */
#include "exchange/ov/base/CodesErreurImportOV.h"

#include "exchange/ov/base/Messages.h"

namespace orv {

const TResourceString* MessageCodeImportOV(TypeCodeValidationImportExport ACode)
{
    switch (ACode) {
    case CodeImportCalendrierIntrouvable: return &SupImportExportTableOV_RS_CodeCalendrierIntrouvable;
    case CodeImportPeriodeImpossible: return &SupImportExportTableOV_RS_CodePeriodeImpossible;
    case CodeImportMatiereIntrouvable: return &SupImportExportTableOV_RS_CodeMatiereIntrouvable;
    case CodeImportMatiereMiseAJour: return &SupImportExportTableOV_RS_CodeMatiereMiseAJour;
    case CodeImportMatiereCoefficient: return &SupImportExportTableOV_RS_CodeMatiereCoefficient;
    case CodeImportBaseStatutaireMiseAJour: return &SupImportExportTableOV_RS_CodeBaseStatutaireMiseAJour;
    case CodeImportBaseStatutaireEnseignant: return &SupImportExportTableOV_RS_CodeBaseStatutaireEnseignant;
    case CodeImportIdentifiantDejaUtilise: return &SupImportExportTableOV_RS_CodeIdentifiantDejaUtilise;
    // Reached by 190 and by the engine's codes such as 32; callers must test for null before
    // loading the text.
    default: return nullptr;
    }
}

} // namespace orv

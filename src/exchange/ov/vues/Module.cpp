// Start-up of the timetable views: explicit, in dependency order, once.

#include "exchange/ov/vues/Module.h"

#include "exchange/ov/base/Module.h"
#include "exchange/ov/champs/Module.h"
#include "exchange/ov/vues/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Runs its body on the first call and returns at once on later ones, so several dependent modules
// can each call it. The guard is a plain static bool with no lock, so calls belong on one thread.
void InitialiserModule_exchange_ov_vues()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Raised before the work rather than after it: if an initialiser called below came back here,
    // it would return at once instead of recursing or declaring the texts twice.
    initialise = true;

    // The two modules this one depends on start first, so what they set up is in place before the
    // texts of the views are declared.
    InitialiserModule_exchange_ov_base();
    InitialiserModule_exchange_ov_champs();
    // The list holds the addresses of the string objects themselves, the same ones the table of
    // kinds and the display rules point to. It is written by hand: a string added to Messages.h
    // has to be added here too, or it is not declared.
    TModulesProcessus::DeclarerResourceStrings({
        &SupImportExportBaseOV_RS_LogChampObligatoireCorrespondance,
        &SupImportExportBaseOV_RS_LogLigne,
        &SupImportExportBaseOV_RS_LogChampObligatoireVide,
        &SupImportExportBaseOV_RS_LogChampVideValeurDefaut,
        &SupImportExportBaseOV_RS_DoitEtreRecapEtudiants,
        &SupImportExportBaseOV_RS_DoitEtreRecapEnseignants,
        &SupImportExportBaseOV_RS_DoitEtreRecapPromotions,
        &SupImportExportBaseOV_RS_DoitEtreRecapRegroupements,
        &SupImportExportBaseOV_RS_DoitEtreAbsencesEtudiants,
        &SupImportExportBaseOV_RS_DoitEtreCoursManques,
        &SupImportExportBaseOV_RS_DoitEtreAppelsNonFaits,
        &SupImportExportBaseOV_RS_TitreMatieres,
        &SupImportExportBaseOV_RS_TitreCursus,
        &SupImportExportBaseOV_RS_TitreEnseignants,
        &SupImportExportBaseOV_RS_TitrePromotions,
        &SupImportExportBaseOV_RS_TitreEtudiants,
        &SupImportExportBaseOV_RS_TitreParents,
        &SupImportExportBaseOV_RS_TitreRegroupements,
        &SupImportExportBaseOV_RS_TitreSalles,
        &SupImportExportBaseOV_RS_TitreCours,
        &SupImportExportBaseOV_RS_TitreCalendriers,
        &SupImportExportBaseOV_RS_TitreBaseStatutaire,
        &SupImportExportBaseOV_RS_TitreMatieresPerso,
        &SupImportExportBaseOV_RS_TitreDHMatiere,
        &SupImportExportBaseOV_RS_TitreDHEnseignant,
        &SupImportExportBaseOV_RS_TitreDHPromotion,
        &SupImportExportBaseOV_RS_TitreDHSalle,
        &SupImportExportBaseOV_RS_TitreRCEtudiant,
        &SupImportExportBaseOV_RS_TitreRCEnseignant,
        &SupImportExportBaseOV_RS_TitreRCPromotion,
        &SupImportExportBaseOV_RS_TitreRCGroupe,
        &SupImportExportBaseOV_RS_TitreUtilisateurs,
        &SupImportExportBaseOV_RS_TitreABSEtudiant,
        &SupImportExportBaseOV_RS_TitreCoursManques,
        &SupImportExportBaseOV_RS_TitreAppelsNonFait,
        &SupImportExportBaseOV_RS_TitreLiensTDOpt,
        &SupImportExportBaseOV_RS_CapValleyCodePromotion,
        &SupImportExportBaseOV_RS_CapValleyCodeTDOption,
    });
}

} // namespace orv

// Start-up of the timetable import and export bases: explicit, in dependency order, once.

#include "exchange/ov/base/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/ov/base/Messages.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/rapport/Module.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Puts the texts of Messages.h on record with the process's modules, in the order in which that
// header defines them. A text added there must also be added here: a forgotten entry still
// compiles, but this call then leaves it undeclared. The function keeps no state and has no guard
// of its own, so each direct call passes the whole list again; InitialiserModule_exchange_ov_base
// below is what limits it to one call.
void DeclarerResourceStringsImportOV()
{
    // The list holds the addresses of the resource objects, so it is the objects themselves that
    // are declared here and not copies of their French wording. It has 112 entries: the 104 report
    // sentences numbered 63800 to 63903, then the 8 error messages numbered 63920 to 63927. Kinds
    // do not all take the same number of entries, so a position cannot be worked out from the rank
    // of a kind: rooms take four (63818 to 63821), while calendars take two (63812 and 63813),
    // having no modification sentences. When adding a kind, keep its singular entry before its
    // plural one, as in the header.
    TModulesProcessus::DeclarerResourceStrings({
        &SupImportExportTableOV_RS_ImportCreationUneMatiere,
        &SupImportExportTableOV_RS_ImportCreationPlusieursMatieres,
        &SupImportExportTableOV_RS_ImportModificationUneMatiere,
        &SupImportExportTableOV_RS_ImportModificationPlusieursMatieres,
        &SupImportExportTableOV_RS_ImportCreationUnCursus,
        &SupImportExportTableOV_RS_ImportCreationPlusieursCursus,
        &SupImportExportTableOV_RS_ImportModificationUnCursus,
        &SupImportExportTableOV_RS_ImportModificationPlusieursCursus,
        &SupImportExportTableOV_RS_ImportCreationUnModule,
        &SupImportExportTableOV_RS_ImportCreationPlusieursModules,
        &SupImportExportTableOV_RS_ImportModificationUnModule,
        &SupImportExportTableOV_RS_ImportModificationPlusieursModules,
        &SupImportExportTableOV_RS_ImportCreationUnCalendrier,
        &SupImportExportTableOV_RS_ImportCreationPlusieursCalendriers,
        &SupImportExportTableOV_RS_ImportCreationUnePeriode,
        &SupImportExportTableOV_RS_ImportCreationPlusieursPeriodes,
        &SupImportExportTableOV_RS_ImportModificationUnePeriode,
        &SupImportExportTableOV_RS_ImportModificationPlusieursPeriodes,
        &SupImportExportTableOV_RS_ImportCreationUneSalle,
        &SupImportExportTableOV_RS_ImportCreationPlusieursSalles,
        &SupImportExportTableOV_RS_ImportModificationUneSalle,
        &SupImportExportTableOV_RS_ImportModificationPlusieursSalles,
        &SupImportExportTableOV_RS_ImportCreationUnGroupeSalles,
        &SupImportExportTableOV_RS_ImportCreationPlusieursGroupesSalles,
        &SupImportExportTableOV_RS_ImportCreationUnGroupe,
        &SupImportExportTableOV_RS_ImportCreationPlusieursGroupes,
        &SupImportExportTableOV_RS_ImportModificationUnGroupe,
        &SupImportExportTableOV_RS_ImportModificationPlusieursGroupes,
        &SupImportExportTableOV_RS_ImportCreationUnDiplome,
        &SupImportExportTableOV_RS_ImportCreationPlusieursDiplomes,
        &SupImportExportTableOV_RS_ImportModificationUnDiplome,
        &SupImportExportTableOV_RS_ImportModificationPlusieursDiplomes,
        &SupImportExportTableOV_RS_ImportCreationUnTD,
        &SupImportExportTableOV_RS_ImportCreationPlusieursTD,
        &SupImportExportTableOV_RS_ImportModificationUnTD,
        &SupImportExportTableOV_RS_ImportModificationPlusieursTD,
        &SupImportExportTableOV_RS_ImportCreationUneOption,
        &SupImportExportTableOV_RS_ImportCreationPlusieursOptions,
        &SupImportExportTableOV_RS_ImportModificationUneOption,
        &SupImportExportTableOV_RS_ImportModificationPlusieursOptions,
        &SupImportExportTableOV_RS_ImportCreationUnEleve,
        &SupImportExportTableOV_RS_ImportCreationPlusieursEleves,
        &SupImportExportTableOV_RS_ImportModificationUnEleve,
        &SupImportExportTableOV_RS_ImportModificationPlusieursEleves,
        &SupImportExportTableOV_RS_ImportCreationUnEleveHomonyme,
        &SupImportExportTableOV_RS_ImportCreationPlusieursElevesHomonymes,
        &SupImportExportTableOV_RS_ImportCreationUnProfesseur,
        &SupImportExportTableOV_RS_ImportCreationPlusieursProfesseurs,
        &SupImportExportTableOV_RS_ImportModificationUnProfesseur,
        &SupImportExportTableOV_RS_ImportModificationPlusieursProfesseurs,
        &SupImportExportTableOV_RS_ImportCreationUnProfHomonyme,
        &SupImportExportTableOV_RS_ImportCreationPlusieursProfsHomonymes,
        &SupImportExportTableOV_RS_ImportCreationUnCours,
        &SupImportExportTableOV_RS_ImportCreationPlusieursCours,
        &SupImportExportTableOV_RS_ImportModificationUnCours,
        &SupImportExportTableOV_RS_ImportModificationPlusieursCours,
        &SupImportExportTableOV_RS_ImportCreationUnePartition,
        &SupImportExportTableOV_RS_ImportCreationPlusieursPartitions,
        &SupImportExportTableOV_RS_ImportCreationUnSite,
        &SupImportExportTableOV_RS_ImportCreationPlusieursSites,
        &SupImportExportTableOV_RS_ImportCreationUneTypologieCours,
        &SupImportExportTableOV_RS_ImportCreationPlusieursTypologiesCours,
        &SupImportExportTableOV_RS_ImportCreationUneCivilite,
        &SupImportExportTableOV_RS_ImportCreationPlusieursCivilites,
        &SupImportExportTableOV_RS_ImportCreationUneNationalite,
        &SupImportExportTableOV_RS_ImportCreationPlusieursNationalites,
        &SupImportExportTableOV_RS_ImportCreationUnLieu,
        &SupImportExportTableOV_RS_ImportCreationPlusieursLieux,
        &SupImportExportTableOV_RS_ImportCreationUnNNI,
        &SupImportExportTableOV_RS_ImportCreationPlusieursNNI,
        &SupImportExportTableOV_RS_ImportCreationUneVille,
        &SupImportExportTableOV_RS_ImportCreationPlusieursVilles,
        &SupImportExportTableOV_RS_ImportCreationUneProvince,
        &SupImportExportTableOV_RS_ImportCreationPlusieursProvinces,
        &SupImportExportTableOV_RS_ImportCreationUneAdmission,
        &SupImportExportTableOV_RS_ImportCreationPlusieursAdmissions,
        &SupImportExportTableOV_RS_ImportCreationUnePonderation,
        &SupImportExportTableOV_RS_ImportCreationPlusieursPonderations,
        &SupImportExportTableOV_RS_ImportCreationUneFamille,
        &SupImportExportTableOV_RS_ImportCreationPlusieursFamilles,
        &SupImportExportTableOV_RS_ImportCreationUneSousFamille,
        &SupImportExportTableOV_RS_ImportCreationPlusieursSousFamilles,
        &SupImportExportTableOV_RS_ImportCreationUnLienTDOption,
        &SupImportExportTableOV_RS_ImportCreationPlusieursLiensTDOption,
        &SupImportExportTableOV_RS_ImportCreationUnPays,
        &SupImportExportTableOV_RS_ImportCreationPlusieursPays,
        &SupImportExportTableOV_RS_ImportCreationUnLienParente,
        &SupImportExportTableOV_RS_ImportCreationPlusieursLiensParente,
        &SupImportExportTableOV_RS_ImportCreationUneProfession,
        &SupImportExportTableOV_RS_ImportCreationPlusieursProfessions,
        &SupImportExportTableOV_RS_ImportCreationUneSituation,
        &SupImportExportTableOV_RS_ImportCreationPlusieursSituations,
        &SupImportExportTableOV_RS_ImportCreationUnResponsable,
        &SupImportExportTableOV_RS_ImportCreationPlusieursResponsables,
        &SupImportExportTableOV_RS_ImportModificationUnResponsable,
        &SupImportExportTableOV_RS_ImportModificationPlusieursResponsables,
        &SupImportExportTableOV_RS_ImportCreationUnResponsableHomonyme,
        &SupImportExportTableOV_RS_ImportCreationPlusieursResponsablesHomonymes,
        &SupImportExportTableOV_RS_ImportUnResponsableIgnore,
        &SupImportExportTableOV_RS_ImportPlusieursResponsablesIgnores,
        &SupImportExportTableOV_RS_ImportCreationUneMatierePerso,
        &SupImportExportTableOV_RS_ImportCreationPlusieursMatieresPerso,
        &SupImportExportTableOV_RS_ImportModificationUneMatierePerso,
        &SupImportExportTableOV_RS_ImportModificationPlusieursMatieresPerso,
        &SupImportExportTableOV_RS_CodeCalendrierIntrouvable,
        &SupImportExportTableOV_RS_CodePeriodeImpossible,
        &SupImportExportTableOV_RS_CodeMatiereIntrouvable,
        &SupImportExportTableOV_RS_CodeMatiereMiseAJour,
        &SupImportExportTableOV_RS_CodeMatiereCoefficient,
        &SupImportExportTableOV_RS_CodeBaseStatutaireMiseAJour,
        &SupImportExportTableOV_RS_CodeBaseStatutaireEnseignant,
        &SupImportExportTableOV_RS_CodeIdentifiantDejaUtilise,
    });
}

// Runs its steps on the first call and returns at once on later ones, so several modules that
// depend on this one can each call it without agreeing on who goes first. It returns nothing, so a
// caller cannot tell whether its call did the work or found it done.
void InitialiserModule_exchange_ov_base()
{
    // Local to the function, so no other code can reset it, and it keeps its value from one call
    // to the next for the life of the process. The test and the assignment are two separate steps
    // on a plain bool, so the once-only rule holds for calls made one after another, as in a
    // start-up sequence.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work and not after it: if one of the steps below led back to this function,
    // the inner call would return immediately instead of recursing. The other side of this order
    // is that an exception leaving one of the steps is not followed by a new attempt, since the
    // next call already finds the flag true.
    initialise = true;

    // The module this one depends on comes first, so its start-up has finished before any text or
    // class of this module is declared. A new dependency belongs here too, ahead of the module's
    // own declarations.
    InitialiserModule_exchange_rapport();
    // Runs behind the flag above, which keeps the texts from being declared a second time when the
    // module is initialised again.
    DeclarerResourceStringsImportOV();
    // The options of the timetable's formats, made from their class by the views.
    EnregistrerClasse<TOptionsFormatExportOV>();
    // Registration goes by type, one call per class, and registering the export options does
    // nothing for the import ones. A further options class that has to be found by its class name
    // needs its own line here, together with the include of its header.
    EnregistrerClasse<TOptionsFormatImportOV>();
}

} // namespace orv

// Start-up of the statutory-base kind: explicit, in dependency order, once.

#include "exchange/genres/basestatutaire/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/basestatutaire/ExportBaseStatutaire.h"
#include "exchange/genres/basestatutaire/ImportBaseStatutaire.h"
#include "exchange/genres/basestatutaire/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width.
std::vector<TypeViewImportExportPRS> ChampsBaseStatutaire()
{
    // The first item of a row is the field's name, not its column header: APPORTMOI and T1HEBDO
    // stand here where the headers read APPMENSUEL and MAXHEBDO. The title goes in as the address
    // of its resource string, so no wording is fixed when the rows are built.
    return {
        {"NUMERO", &GenresBaseStat_RS_AffNUMERO, 10},
        {"CIVILITE", &GenresBaseStat_RS_AffCIVILITE, 5},
        {"NOM", &GenresBaseStat_RS_AffNOM, 30},
        {"PRENOM", &GenresBaseStat_RS_AffPRENOM, 30},
        {"APPORT", &GenresBaseStat_RS_AffAPPORT, 8},
        {"NBMOIS", &GenresBaseStat_RS_AffNBMOIS, 5},
        {"APPORTMOI", &GenresBaseStat_RS_AffAPPORTMOI, 8},
        {"MODE", &GenresBaseStat_RS_AffMODE, 255},
        {"T1", &GenresBaseStat_RS_AffT1, 8},
        {"STATUT", &GenresBaseStat_RS_AffSTATUT, 255},
        {"COEFF", &GenresBaseStat_RS_AffCOEFF, 7},
        {"T2", &GenresBaseStat_RS_AffT2, 8},
        {"T3", &GenresBaseStat_RS_AffT3, 8},
        {"T1HEBDO", &GenresBaseStat_RS_AffT1HEBDO, 8},
        {"T1CYCLE", &GenresBaseStat_RS_AffT1CYCLE, 8},
    };
}

} // namespace

void InitialiserModule_exchange_genres_basestatutaire()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work, so a call that comes back here during the start-up returns at once.
    initialise = true;

    // The views' module comes first because the registrations at the end write into its table of
    // kinds.
    InitialiserModule_exchange_ov_vues();
    // Kept by hand: the Col texts, the Aff texts, then the refusal text, in the order of
    // Messages.h.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresBaseStat_RS_ColNUMERO,
        &GenresBaseStat_RS_ColCIVILITE,
        &GenresBaseStat_RS_ColNOM,
        &GenresBaseStat_RS_ColPRENOM,
        &GenresBaseStat_RS_ColAPPORT,
        &GenresBaseStat_RS_ColNBMOIS,
        &GenresBaseStat_RS_ColAPPORTMOI,
        &GenresBaseStat_RS_ColMODE,
        &GenresBaseStat_RS_ColT1,
        &GenresBaseStat_RS_ColSTATUT,
        &GenresBaseStat_RS_ColCOEFF,
        &GenresBaseStat_RS_ColT2,
        &GenresBaseStat_RS_ColT3,
        &GenresBaseStat_RS_ColT1HEBDO,
        &GenresBaseStat_RS_ColT1CYCLE,
        &GenresBaseStat_RS_AffNUMERO,
        &GenresBaseStat_RS_AffCIVILITE,
        &GenresBaseStat_RS_AffNOM,
        &GenresBaseStat_RS_AffPRENOM,
        &GenresBaseStat_RS_AffAPPORT,
        &GenresBaseStat_RS_AffNBMOIS,
        &GenresBaseStat_RS_AffAPPORTMOI,
        &GenresBaseStat_RS_AffMODE,
        &GenresBaseStat_RS_AffT1,
        &GenresBaseStat_RS_AffSTATUT,
        &GenresBaseStat_RS_AffCOEFF,
        &GenresBaseStat_RS_AffT2,
        &GenresBaseStat_RS_AffT3,
        &GenresBaseStat_RS_AffT1HEBDO,
        &GenresBaseStat_RS_AffT1CYCLE,
        &GenresBaseStat_RS_EnseignantIntrouvable,
    });
    EnregistrerClasse<TExportBaseStatutaire>();
    EnregistrerClasse<TImportBaseStatutaire>();
    EnregistrerTypesBaseStatutaire();
}

// Stands outside the start-up's flag, so each call registers again. Once a test has emptied the
// table, InitialiserModule would return without refilling it.
void EnregistrerTypesBaseStatutaire()
{
    // Export and import share the key BaseStat and the same rows, built separately for each. The
    // metaclass is registered, not an object.
    EnregistrerTypeExportOV(QStringLiteral("BaseStat"), {&TExportBaseStatutaire::MetaClasse(), ChampsBaseStatutaire(), {}, nullptr});
    EnregistrerTypeImportOV(QStringLiteral("BaseStat"), {&TImportBaseStatutaire::MetaClasse(), ChampsBaseStatutaire(), {}, nullptr});
}

} // namespace orv

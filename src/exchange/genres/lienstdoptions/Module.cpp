// Start-up of the links' kind: explicit, in dependency order, once.

#include "exchange/genres/lienstdoptions/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/lienstdoptions/ImportLienTdOptions.h"
#include "exchange/genres/lienstdoptions/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the import dialog: each field's display title and fixed width.
std::vector<TypeViewImportExportPRS> ChampsLiens()
{
    // The first column is the field's reference name, the one the tests use to look fields up in
    // the importer, so it must match the importer's own spelling. Titles are given as addresses of
    // the resource strings, so no text is loaded when the rows are built.
    return {
        {"PROMO_CODE", &GenresLiensTDOptions_RS_AffPROMO_CODE, 16},
        {"PROMO_ID", &GenresLiensTDOptions_RS_AffPROMO_ID, 80},
        {"PROMO_NOM", &GenresLiensTDOptions_RS_AffPROMO_NOM, 30},
        {"PARTITION1", &GenresLiensTDOptions_RS_AffPARTITION1, 30},
        {"PART1_CODE", &GenresLiensTDOptions_RS_AffPART1_CODE, 16},
        {"PART1_ID", &GenresLiensTDOptions_RS_AffPART1_ID, 80},
        {"PART1_NOM", &GenresLiensTDOptions_RS_AffPART1_NOM, 30},
        {"PARTITION2", &GenresLiensTDOptions_RS_AffPARTITION2, 30},
        {"PART2_CODE", &GenresLiensTDOptions_RS_AffPART2_CODE, 16},
        {"PART2_ID", &GenresLiensTDOptions_RS_AffPART2_ID, 80},
        {"PART2_NOM", &GenresLiensTDOptions_RS_AffPART2_NOM, 30},
    };
}

} // namespace

// May be called by anyone who needs this kind, as often as they like: the calls after the first do
// nothing.
void InitialiserModule_exchange_genres_lienstdoptions()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Raised before the work rather than after it, so that a call coming back here during the
    // steps below returns at once instead of starting them again.
    initialise = true;

    // Comes first because the registration at the end relies on that module's table of kinds.
    InitialiserModule_exchange_ov_vues();
    TModulesProcessus::DeclarerResourceStrings({
        &GenresLiensTDOptions_RS_AffPROMO_CODE, &GenresLiensTDOptions_RS_AffPROMO_ID,
        &GenresLiensTDOptions_RS_AffPROMO_NOM,  &GenresLiensTDOptions_RS_AffPARTITION1,
        &GenresLiensTDOptions_RS_AffPART1_CODE, &GenresLiensTDOptions_RS_AffPART1_ID,
        &GenresLiensTDOptions_RS_AffPART1_NOM,  &GenresLiensTDOptions_RS_AffPARTITION2,
        &GenresLiensTDOptions_RS_AffPART2_CODE, &GenresLiensTDOptions_RS_AffPART2_ID,
        &GenresLiensTDOptions_RS_AffPART2_NOM,  &GenresLiensTDOptions_RS_PartieContredite,
        &GenresLiensTDOptions_RS_PromotionIntrouvable, &GenresLiensTDOptions_RS_PartieIntrouvable,
        &GenresLiensTDOptions_RS_LienRefuse,
    });
    // The class is registered before the kind that refers to its meta-class.
    EnregistrerClasse<TImportLienTdOptions>();
    EnregistrerTypesLiensTDOptions();
}

// Stands apart from the start-up flag: once that flag is set, the start-up would return without
// registering anything, while this still fills an emptied table.
void EnregistrerTypesLiensTDOptions()
{
    // "LiensTDOpt" is the key of this kind in the table; it ties the importer's class to its
    // dialog rows.
    EnregistrerTypeImportOV(QStringLiteral("LiensTDOpt"), {&TImportLienTdOptions::MetaClasse(), ChampsLiens(), {}, nullptr});
}

} // namespace orv

// Start-up of the promotions' kind: explicit, in dependency order, once.

#include "exchange/genres/promotions/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/promotions/ExportPromotion.h"
#include "exchange/genres/promotions/ImportPromotion.h"
#include "exchange/genres/promotions/Messages.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

#include <cstring>

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width, shared by both sides.
std::vector<TypeViewImportExportPRS> ChampsPromotions()
{
    // The first column must equal the reference names under which the fields are declared, because
    // rows are matched by that text. The titles are held as pointers to resource strings and
    // become text only when they are loaded.
    return {
        {"NUMERO", &GenresPromotions_RS_AffNUMERO, 10},
        {"CODE", &GenresPromotions_RS_AffCODE, 255},
        {"NOM", &GenresPromotions_RS_AffNOM, 255},
        {"FAMILLES", &GenresPromotions_RS_AffFAMILLES, 62},
        {"EFF_SAISI", &GenresPromotions_RS_AffEFFSAISI, 5},
        {"MHJ", &GenresPromotions_RS_AffMHJ, 8},
        {"MHH", &GenresPromotions_RS_AffMHH, 8},
        {"AN_TAUX", &GenresPromotions_RS_AffANTAUX, 7},
        {"AN_DUREE", &GenresPromotions_RS_AffANDUREE, 7},
        {"AN_VOL", &GenresPromotions_RS_AffANVOL, 16},
        {"CALENDRIER", &GenresPromotions_RS_AffCALENDRIER, 30},
        {"LIBLONG", &GenresPromotions_RS_AffLIBLONG, 73},
        {"ID_EXT", &GenresPromotions_RS_AffIDEXT, 80},
        {"NEW_ID", &GenresPromotions_RS_AffNEWID, 80},
        {"ID_ELEVE", &GenresPromotions_RS_AffIDELEVE, 80},
        {"PER_TAUX", &GenresPromotions_RS_AffPERTAUX, 7},
        {"PER_DUREE", &GenresPromotions_RS_AffPERDUREE, 7},
        {"PER_VOL", &GenresPromotions_RS_AffPERVOL, 16},
        {"CODECURSUS", &GenresPromotions_RS_AffCODECURSUS, 20},
        {"NOMCURSUS", &GenresPromotions_RS_AffNOMCURSUS, 50},
        {"CALCURSUS", &GenresPromotions_RS_AffCALCURSUS, 44},
        {"EFF_CALC", &GenresPromotions_RS_AffEFFCALC, 5},
        {"NB_ENS", &GenresPromotions_RS_AffNBENS, 5},
    };
}

// The fields the dialogs list over a base: the students' ones only when it manages its students
// one by one, the cursus only with modules and cursus on.
TListeViewImportExportChamps ChampsPromotionsDeBase(const TContexteTypesOV& AContexte)
{
    // Filters the table above while keeping its order, so the dialogs show the fields in the
    // sequence in which the rows are written.
    TListeViewImportExportChamps champs;
    for (const TypeViewImportExportPRS& c : ChampsPromotions()) {
        const bool eleves = std::strcmp(c.NomRef, "EFF_CALC") == 0 || std::strcmp(c.NomRef, "ID_ELEVE") == 0;
        // Ten is the length of "CODECURSUS", so this first test accepts any name that begins that
        // way, whereas the two others require the exact name.
        const bool cursus = std::strncmp(c.NomRef, "CODECURSUS", 10) == 0 || std::strcmp(c.NomRef, "NOMCURSUS") == 0 ||
                            std::strcmp(c.NomRef, "CALCURSUS") == 0;
        // The two groups are independent: a base with cursus but without individual students loses
        // EFF_CALC and ID_ELEVE and keeps the three cursus rows.
        if ((eleves && !AContexte.GestionParEleves) || (cursus && !AContexte.ModulesEtCursusActives))
            continue;
        // The title is loaded at each call rather than stored with the row.
        champs.push_back({QString::fromLatin1(c.NomRef), LoadResString(*c.NomAffichage), c.TailleFixe});
    }
    return champs;
}

} // namespace

// Later calls return at once, so several modules may each ask for this start-up without
// registering anything twice.
void InitialiserModule_exchange_genres_promotions()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a call that came back here during the start-up of another
    // module would return instead of recursing.
    initialise = true;

    // The views' module comes first, as the registrations at the end of this function go into its
    // table of kinds.
    InitialiserModule_exchange_ov_vues();
    // Lists the column headings (Col), the dialog titles (Aff) and the refusal messages. A string
    // added to the messages of this kind has to be added here as well to be declared with them.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresPromotions_RS_ColNUMERO,
        &GenresPromotions_RS_ColIDEXT,
        &GenresPromotions_RS_ColCODE,
        &GenresPromotions_RS_ColNOM,
        &GenresPromotions_RS_ColLIBLONG,
        &GenresPromotions_RS_ColEFFSAISI,
        &GenresPromotions_RS_ColEFFCALC,
        &GenresPromotions_RS_ColNBENS,
        &GenresPromotions_RS_ColMHJ,
        &GenresPromotions_RS_ColMHH,
        &GenresPromotions_RS_ColANTAUX,
        &GenresPromotions_RS_ColANDUREE,
        &GenresPromotions_RS_ColANVOL,
        &GenresPromotions_RS_ColPERTAUX,
        &GenresPromotions_RS_ColPERDUREE,
        &GenresPromotions_RS_ColPERVOL,
        &GenresPromotions_RS_ColIDELEVE,
        &GenresPromotions_RS_ColFAMILLES,
        &GenresPromotions_RS_ColCALENDRIER,
        &GenresPromotions_RS_ColCODECURSUS,
        &GenresPromotions_RS_ColNOMCURSUS,
        &GenresPromotions_RS_ColCALCURSUS,
        &GenresPromotions_RS_AffNUMERO,
        &GenresPromotions_RS_AffCODE,
        &GenresPromotions_RS_AffNOM,
        &GenresPromotions_RS_AffFAMILLES,
        &GenresPromotions_RS_AffEFFSAISI,
        &GenresPromotions_RS_AffMHJ,
        &GenresPromotions_RS_AffMHH,
        &GenresPromotions_RS_AffANTAUX,
        &GenresPromotions_RS_AffANDUREE,
        &GenresPromotions_RS_AffANVOL,
        &GenresPromotions_RS_AffCALENDRIER,
        &GenresPromotions_RS_AffLIBLONG,
        &GenresPromotions_RS_AffIDEXT,
        &GenresPromotions_RS_AffNEWID,
        &GenresPromotions_RS_AffIDELEVE,
        &GenresPromotions_RS_AffPERTAUX,
        &GenresPromotions_RS_AffPERDUREE,
        &GenresPromotions_RS_AffPERVOL,
        &GenresPromotions_RS_AffCODECURSUS,
        &GenresPromotions_RS_AffNOMCURSUS,
        &GenresPromotions_RS_AffCALCURSUS,
        &GenresPromotions_RS_AffEFFCALC,
        &GenresPromotions_RS_AffNBENS,
        &GenresPromotions_RS_SansCle,
        &GenresPromotions_RS_Contredite,
        &GenresPromotions_RS_Introuvable,
        &GenresPromotions_RS_ModificationRefusee,
    });
    // Both classes are registered before the kind entries that point to their meta-classes.
    EnregistrerClasse<TExportPromotion>();
    EnregistrerClasse<TImportPromotion>();
    EnregistrerTypesPromotions();
}

// Kept outside the once-only guard, so calling it again really registers again. A caller that has
// emptied the registry cannot get the entries back through the start-up function, which would
// return early.
void EnregistrerTypesPromotions()
{
    // Export and import share the name, the rows and the filter, so the two dialogs offer the same
    // fields. The full list is stored as it is, and the filter is run later for the base at hand.
    EnregistrerTypeExportOV(QStringLiteral("Promotions"),
                            {&TExportPromotion::MetaClasse(), ChampsPromotions(), {}, ChampsPromotionsDeBase});
    EnregistrerTypeImportOV(QStringLiteral("Promotions"),
                            {&TImportPromotion::MetaClasse(), ChampsPromotions(), {}, ChampsPromotionsDeBase});
}

} // namespace orv

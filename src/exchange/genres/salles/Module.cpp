// Start-up of the rooms' kind: explicit, in dependency order, once.

#include "exchange/genres/salles/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/salles/ExportSalle.h"
#include "exchange/genres/salles/ImportSalle.h"
#include "exchange/genres/salles/Messages.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width.
std::vector<TypeViewImportExportPRS> ChampsSalles()
{
    // Each row starts with the field's reference name, the key by which a field is looked up, so
    // it must match the name the field is declared with. The title is held as the address of its
    // resource string, not as text, which leaves the choice of language to the moment it is
    // loaded.
    return {
        {"NUMERO", &GenresSalles_RS_AffNUMERO, 10},
        {"CODE", &GenresSalles_RS_AffCODE, 16},
        {"NOM", &GenresSalles_RS_AffNOM, 30},
        {"LIBLONG", &GenresSalles_RS_AffLIBLONG, 73},
        {"FAMILLES", &GenresSalles_RS_AffFAMILLES, 62},
        {"CAPACITE", &GenresSalles_RS_AffCAPACITE, 5},
        {"NOMBRE", &GenresSalles_RS_AffNOMBRE, 5},
        {"ID_EXT", &GenresSalles_RS_AffID_EXT, 80},
        {"NEW_ID", &GenresSalles_RS_AffNEW_ID, 80},
        {"AN_TAUX", &GenresSalles_RS_AffAN_TAUX, 7},
        {"AN_DUREE", &GenresSalles_RS_AffAN_DUREE, 7},
        {"AN_VOL", &GenresSalles_RS_AffAN_VOL, 16},
        {"PER_TAUX", &GenresSalles_RS_AffPER_TAUX, 7},
        {"PER_DUREE", &GenresSalles_RS_AffPER_DUREE, 7},
        {"PER_VOL", &GenresSalles_RS_AffPER_VOL, 16},
        {"PROPRIO", &GenresSalles_RS_AffPROPRIO, 32},
        {"EMAIL_RESP", &GenresSalles_RS_AffEMAIL_RESP, 60},
        {"SITE", &GenresSalles_RS_AffSITE, 30},
        {"AVECRESA", &GenresSalles_RS_AffAVECRESA, 5},
    };
}

// The fields the dialogs list over a base: "SITE" only when its sites are on.
TListeViewImportExportChamps ChampsSallesDeBase(const TContexteTypesOV& AContexte)
{
    // A context without a base gives null here, which counts as sites off.
    const TParametresSite* sites = AContexte.Base ? AContexte.Base->ParametresSite() : nullptr;
    // With sites on, all 19 rows are listed; otherwise "SITE" is left out and 18 remain in the
    // same order. The names are compared with qstrcmp because they are plain C strings, where ==
    // would compare addresses.
    const bool avecSites = sites != nullptr && sites->SitesActifs();
    TListeViewImportExportChamps champs;
    for (const TypeViewImportExportPRS& c : ChampsSalles())
        if (avecSites || qstrcmp(c.NomRef, "SITE") != 0)
            champs.push_back({QString::fromLatin1(c.NomRef), LoadResString(*c.NomAffichage), c.TailleFixe});
    return champs;
}

} // namespace

void InitialiserModule_exchange_genres_salles()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a call that comes back here during the start-up below returns
    // at once.
    initialise = true;

    // The views' module comes first, since its registry receives the two types registered at the
    // end.
    InitialiserModule_exchange_ov_vues();
    // Every string of Messages.h is listed by address: headers, titles, then reasons. One left out
    // would not be known to the process's list of strings.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresSalles_RS_ColNUMERO,      &GenresSalles_RS_ColID_EXT,     &GenresSalles_RS_ColCODE,
        &GenresSalles_RS_ColNOM,         &GenresSalles_RS_ColLIBLONG,    &GenresSalles_RS_ColFAMILLES,
        &GenresSalles_RS_ColCAPACITE,    &GenresSalles_RS_ColNOMBRE,     &GenresSalles_RS_ColAN_TAUX,
        &GenresSalles_RS_ColAN_DUREE,    &GenresSalles_RS_ColAN_VOL,     &GenresSalles_RS_ColPER_TAUX,
        &GenresSalles_RS_ColPER_DUREE,   &GenresSalles_RS_ColPER_VOL,    &GenresSalles_RS_ColPROPRIO,
        &GenresSalles_RS_ColEMAIL_RESP,  &GenresSalles_RS_ColAVECRESA,   &GenresSalles_RS_ColSITE,
        &GenresSalles_RS_AffNUMERO,      &GenresSalles_RS_AffCODE,       &GenresSalles_RS_AffNOM,
        &GenresSalles_RS_AffLIBLONG,     &GenresSalles_RS_AffFAMILLES,   &GenresSalles_RS_AffCAPACITE,
        &GenresSalles_RS_AffNOMBRE,      &GenresSalles_RS_AffID_EXT,     &GenresSalles_RS_AffNEW_ID,
        &GenresSalles_RS_AffAN_TAUX,     &GenresSalles_RS_AffAN_DUREE,   &GenresSalles_RS_AffAN_VOL,
        &GenresSalles_RS_AffPER_TAUX,    &GenresSalles_RS_AffPER_DUREE,  &GenresSalles_RS_AffPER_VOL,
        &GenresSalles_RS_AffPROPRIO,     &GenresSalles_RS_AffEMAIL_RESP, &GenresSalles_RS_AffSITE,
        &GenresSalles_RS_AffAVECRESA,    &GenresSalles_RS_SansCle,       &GenresSalles_RS_SalleIntrouvable,
        &GenresSalles_RS_ModificationRefusee,
    });
    // Both classes are registered before the types that refer to them through MetaClasse().
    EnregistrerClasse<TExportSalle>();
    EnregistrerClasse<TImportSalle>();
    EnregistrerTypesSalles();
}

// Has no guard of its own: the once-only rule comes from the flag in the start-up function, so a
// direct call would register both types again.
void EnregistrerTypesSalles()
{
    // Export and import share the name "Salles" and the same fields, in two separate
    // registrations. ChampsSalles() is evaluated now, while ChampsSallesDeBase is passed as a
    // function, to be called with a context once the base and its site setting are known.
    EnregistrerTypeExportOV(QStringLiteral("Salles"), {&TExportSalle::MetaClasse(), ChampsSalles(), {}, ChampsSallesDeBase});
    EnregistrerTypeImportOV(QStringLiteral("Salles"), {&TImportSalle::MetaClasse(), ChampsSalles(), {}, ChampsSallesDeBase});
}

} // namespace orv

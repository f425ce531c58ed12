// Start-up of the parents' kind: explicit, in dependency order, once.

#include "exchange/genres/parents/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/parents/ExportParent.h"
#include "exchange/genres/parents/ImportParent.h"
#include "exchange/genres/parents/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width, in declaration order.
std::vector<TypeViewImportExportPRS> ChampsParents()
{
    // The names are the reference names of the fields, not their file headers, and must match them
    // exactly. One list serves export and import alike. Province has its row in every version,
    // although the importer has that field only in the Italian one.
    return {
        {"NUMERO", &GenresParents_RS_AffNUMERO, 10},
        {"Civilite", &GenresParents_RS_AffCivilite, 5},
        {"Nom", &GenresParents_RS_AffNom, 30},
        {"Prenom", &GenresParents_RS_AffPrenom, 25},
        {"Profession", &GenresParents_RS_AffProfession, 30},
        {"Situation", &GenresParents_RS_AffSituation, 30},
        {"AD1", &GenresParents_RS_AffAD1, 60},
        {"AD2", &GenresParents_RS_AffAD2, 60},
        {"AD3", &GenresParents_RS_AffAD3, 60},
        {"AD4", &GenresParents_RS_AffAD4, 60},
        {"CP", &GenresParents_RS_AffCP, 5},
        {"Ville", &GenresParents_RS_AffVille, 30},
        {"Province", &GenresParents_RS_AffProvince, 2},
        {"Pays", &GenresParents_RS_AffPays, 30},
        {"Email", &GenresParents_RS_AffEmail, 60},
        {"Fixe", &GenresParents_RS_AffFixe, 20},
        {"Portable", &GenresParents_RS_AffPortable, 20},
        {"IndPort", &GenresParents_RS_AffIndPort, 40},
        {"Bureau", &GenresParents_RS_AffBureau, 20},
        {"SMS", &GenresParents_RS_AffSMS, 30},
        {"Courrier", &GenresParents_RS_AffCourrier, 30},
    };
}

// Files 13 of the 21 fields under the contact details. The other eight, such as the name, the
// profession or the SMS flag, get no category here.
TListeViewImportExportChampsCategorie CategoriesParents()
{
    TListeViewImportExportChampsCategorie c;
    for (const char* nom : {"AD1", "AD2", "AD3", "AD4", "CP", "Ville", "Province", "Pays", "Email", "Fixe", "Portable",
                            "IndPort", "Bureau"})
        c.push_back({nom, &GenresParents_RS_CatCoordonnees});
    return c;
}

} // namespace

// Safe to repeat: every call after the first returns at once, so each user of the kind, tests
// included, can call it without knowing whether another already did.
void InitialiserModule_exchange_genres_parents()
{
    // A plain flag without a lock, so calls must not overlap; start-up runs them one after the
    // other.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work below, so that a call coming back here during the start-up of another
    // module returns instead of starting again.
    initialise = true;

    // Comes first because the registrations at the end go into the registry that the views' module
    // provides.
    InitialiserModule_exchange_ov_vues();
    // Repeats every entry of Messages.h by address: the headers, the titles, then the category and
    // the two refusals. The entries are global objects, so the pointers stay valid for the whole
    // run.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresParents_RS_ColNUMERO,
        &GenresParents_RS_ColCivilite,
        &GenresParents_RS_ColNom,
        &GenresParents_RS_ColPrenom,
        &GenresParents_RS_ColProfession,
        &GenresParents_RS_ColSituation,
        &GenresParents_RS_ColAD1,
        &GenresParents_RS_ColAD2,
        &GenresParents_RS_ColAD3,
        &GenresParents_RS_ColAD4,
        &GenresParents_RS_ColCP,
        &GenresParents_RS_ColVille,
        &GenresParents_RS_ColProvince,
        &GenresParents_RS_ColPays,
        &GenresParents_RS_ColEmail,
        &GenresParents_RS_ColFixe,
        &GenresParents_RS_ColPortable,
        &GenresParents_RS_ColIndPort,
        &GenresParents_RS_ColBureau,
        &GenresParents_RS_ColSMS,
        &GenresParents_RS_ColCourrier,
        &GenresParents_RS_AffNUMERO,
        &GenresParents_RS_AffCivilite,
        &GenresParents_RS_AffNom,
        &GenresParents_RS_AffPrenom,
        &GenresParents_RS_AffProfession,
        &GenresParents_RS_AffSituation,
        &GenresParents_RS_AffAD1,
        &GenresParents_RS_AffAD2,
        &GenresParents_RS_AffAD3,
        &GenresParents_RS_AffAD4,
        &GenresParents_RS_AffCP,
        &GenresParents_RS_AffVille,
        &GenresParents_RS_AffProvince,
        &GenresParents_RS_AffPays,
        &GenresParents_RS_AffEmail,
        &GenresParents_RS_AffFixe,
        &GenresParents_RS_AffPortable,
        &GenresParents_RS_AffIndPort,
        &GenresParents_RS_AffBureau,
        &GenresParents_RS_AffSMS,
        &GenresParents_RS_AffCourrier,
        &GenresParents_RS_CatCoordonnees,
        &GenresParents_RS_CreationRefusee,
        &GenresParents_RS_ModificationRefusee,
    });
    // Both classes are registered before the kinds below, whose entries refer to their
    // metaclasses.
    EnregistrerClasse<TExportParent>();
    EnregistrerClasse<TImportParent>();
    EnregistrerTypesParents();
}

// Has no guard of its own: each call registers again, which is what a caller that emptied the
// registry needs, since the start-up above would return without doing anything.
void EnregistrerTypesParents()
{
    // Export and import have separate registrations under the same key "Parents", each with its
    // own copy of the field rows and categories.
    EnregistrerTypeExportOV(QStringLiteral("Parents"), {&TExportParent::MetaClasse(), ChampsParents(), CategoriesParents(), nullptr});
    EnregistrerTypeImportOV(QStringLiteral("Parents"), {&TImportParent::MetaClasse(), ChampsParents(), CategoriesParents(), nullptr});
}

} // namespace orv

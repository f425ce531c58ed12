// Start-up of the personalised subjects' kind: explicit, in dependency order, once.

#include "exchange/genres/matieresperso/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/matieresperso/ExportMatierePerso.h"
#include "exchange/genres/matieresperso/ImportMatierePerso.h"
#include "exchange/genres/matieresperso/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The exporter and the importer register this same list, so a field added or renamed here changes
// in both. Each row receives the address of its title, not the text, and its first member is the
// name of a field.
std::vector<TypeViewImportExportPRS> ChampsMatieresPerso()
{
    return {
        {"NUMERO", &GenresMatieresPerso_RS_AffNUMERO, 10},       {"CLAID_EXT", &GenresMatieresPerso_RS_AffCLAIDEXT, 80},
        {"CLACODE", &GenresMatieresPerso_RS_AffCLACODE, 16},     {"CLANOM", &GenresMatieresPerso_RS_AffCLANOM, 30},
        {"MATID_EXT", &GenresMatieresPerso_RS_AffMATIDEXT, 80},  {"MATCODE", &GenresMatieresPerso_RS_AffMATCODE, 16},
        {"MATLIBELLE", &GenresMatieresPerso_RS_AffMATLIBELLE, 30}, {"LIBELLE", &GenresMatieresPerso_RS_AffLIBELLE, 30},
    };
}

} // namespace

void InitialiserModule_exchange_genres_matieresperso()
{
    // Raised before the work starts, so a call that comes back here while the dependencies
    // initialise returns at once, as does a later one.
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    // The registration functions used below belong to exchange/ov/vues, so that module is started
    // first.
    InitialiserModule_exchange_ov_vues();
    // Holds the seventeen strings of Messages.h: eight column headers, eight titles and the
    // waiting box's title. A string added there has to be added here too, or it is not declared.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresMatieresPerso_RS_ColNUMERO,     &GenresMatieresPerso_RS_ColCLAIDEXT,  &GenresMatieresPerso_RS_ColCLACODE,
        &GenresMatieresPerso_RS_ColCLANOM,     &GenresMatieresPerso_RS_ColMATIDEXT,  &GenresMatieresPerso_RS_ColMATCODE,
        &GenresMatieresPerso_RS_ColMATLIBELLE, &GenresMatieresPerso_RS_ColLIBELLE,   &GenresMatieresPerso_RS_AffNUMERO,
        &GenresMatieresPerso_RS_AffCLAIDEXT,   &GenresMatieresPerso_RS_AffCLACODE,   &GenresMatieresPerso_RS_AffCLANOM,
        &GenresMatieresPerso_RS_AffMATIDEXT,   &GenresMatieresPerso_RS_AffMATCODE,   &GenresMatieresPerso_RS_AffMATLIBELLE,
        &GenresMatieresPerso_RS_AffLIBELLE,    &GenresMatieresPerso_RS_Recherche,
    });
    EnregistrerClasse<TExportMatierePerso>();
    EnregistrerClasse<TImportMatierePerso>();
    EnregistrerTypesMatieresPerso();
}

// Carries no guard of its own, unlike the start-up above: a call after the registry was emptied
// really registers again. Both directions use the key "MatPerso".
void EnregistrerTypesMatieresPerso()
{
    EnregistrerTypeExportOV(QStringLiteral("MatPerso"), {&TExportMatierePerso::MetaClasse(), ChampsMatieresPerso(), {}, nullptr});
    EnregistrerTypeImportOV(QStringLiteral("MatPerso"), {&TImportMatierePerso::MetaClasse(), ChampsMatieresPerso(), {}, nullptr});
}

} // namespace orv

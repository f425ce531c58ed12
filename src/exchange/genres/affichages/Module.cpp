// Start-up of the exports of what the displays show: explicit, in dependency order, once.

#include "exchange/genres/affichages/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/affichages/ExportAppelsNonFait.h"
#include "exchange/genres/affichages/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_genres_affichages()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_exchange_ov_vues();
    TModulesProcessus::DeclarerResourceStrings({
        &GenresAffichages_RS_ColNOM_ENS,    &GenresAffichages_RS_ColPRENOM_ENS, &GenresAffichages_RS_ColENSEIGNANT,
        &GenresAffichages_RS_ColDDEBUT,     &GenresAffichages_RS_ColHDEBUT,     &GenresAffichages_RS_ColHFIN,
        &GenresAffichages_RS_ColDATEHEURE,  &GenresAffichages_RS_ColPROMOTION,  &GenresAffichages_RS_ColMATIERE,
        &GenresAffichages_RS_ColTYPE,       &GenresAffichages_RS_ColSALLE,      &GenresAffichages_RS_AffProfNom,
        &GenresAffichages_RS_AffProfPrenom, &GenresAffichages_RS_AffProfPerso,  &GenresAffichages_RS_AffDateHeure,
        &GenresAffichages_RS_AffDateDebut,  &GenresAffichages_RS_AffHeureDebut, &GenresAffichages_RS_AffHeureFin,
        &GenresAffichages_RS_AffPromo,      &GenresAffichages_RS_AffMatiere,    &GenresAffichages_RS_AffType,
        &GenresAffichages_RS_AffSalle,
    });
    EnregistrerClasse<TExportAppelsNonFait>();
    EnregistrerTypesAffichages();
}

void EnregistrerTypesAffichages()
{
    // The dialogs' rows follow the display's grouping once the dialog's world hands the display
    // in; until then those of the grouping by teacher.
    EnregistrerTypeExportOV(QStringLiteral("AppelsNonFait"),
                            {&TExportAppelsNonFait::MetaClasse(), TExportAppelsNonFait::CatalogueChamps(), {},
                             [](const TContexteTypesOV&) { return TExportAppelsNonFait::DefinirChampsSelonAffichage(nullptr); }});
}

} // namespace orv

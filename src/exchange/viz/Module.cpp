// Start-up of the vIZ course export: explicit, in dependency order, once.

#include "exchange/viz/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/viz/Export_eStarSA.h"
#include "exchange/viz/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_viz()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a nested call returns at once.
    initialise = true;

    // Comes first because the class registered below builds on the views module.
    InitialiserModule_exchange_ov_vues();
    // Takes addresses, so the strings must be objects that outlive this call.
    TModulesProcessus::DeclarerResourceStrings({
        &ExportVIZ_RS_Titre,           &ExportVIZ_RS_ExporterVersRepertoire, &ExportVIZ_RS_ConserverDuree,
        &ExportVIZ_RS_ConvertirDuree,  &ExportVIZ_RS_Exporter,               &ExportVIZ_RS_ImpossibleSansDomaine,
        &ExportVIZ_RS_ImpossibleSansPromotion, &ExportVIZ_RS_ExporterPromotions, &ExportVIZ_RS_Selectionnees,
        &ExportVIZ_RS_Extraites,       &ExportVIZ_RS_Toutes,
    });
    // Lets the kind be made through its meta-class, which the view's table declaration refers to.
    EnregistrerClasse<TExport_eStarSA>();
}

} // namespace orv

/*
 * Registers how the program makes its news manager and reads the stored mode, or clears that
 * registration when no cache folder function is given.
 */
#include "app/infosdyn/InstallationInfosDynamiques.h"

#include "app/infosdyn/GestionInfosDynamiques.h"

namespace orv {

void InstallerInfosDynamiques(std::function<QString()> ADossierCache)
{
    if (!ADossierCache) {
        DefinirFabriqueInfosDynamiques({});
        return;
    }
    DefinirFabriqueInfosDynamiques(
        {[ADossierCache] {
             // Folder and settings are read here, at each creation.
             TConfigInfosDynamiques c;
             c.DossierCache = ADossierCache();
             c.Reglages = LireReglagesServiceEditeur();
             return IPtr<IGestionInfosDynamiques>(CreerPartage<TGestionInfosDynamiques>(std::move(c)).get());
         },
         [] { return LireModeInfosDynamiques(); }});
}

} // namespace orv

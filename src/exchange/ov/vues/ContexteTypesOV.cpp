/*
 * Copies two flags from the base's configuration and two from the caller into a fresh context.
 * Without a configuration, both base flags stay false; Affichage stays null in any case, for the
 * caller to set.
 */
#include "exchange/ov/vues/ContexteTypesOV.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TContexteTypesOV TContexteTypesOV::DepuisBase(TBaseXiOV& ABase, bool AVersionItalienne, bool AAdministreProfilServeur)
{
    TContexteTypesOV c;
    c.Base = &ABase;
    if (const TParametresConfiguration* configuration = ABase.ParametresConfiguration()) {
        c.ModulesEtCursusActives = configuration->FModulesEtCursusActives;
        c.GestionParEleves = configuration->FGestionParEleves;
    }
    c.VersionItalienne = AVersionItalienne;
    c.AdministreProfilServeur = AAdministreProfilServeur;
    return c;
}

} // namespace orv

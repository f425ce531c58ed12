/*
 * Wraps each call to the module service in a shared envelope that runs it on the given base and
 * turns the outcome into a status. Creations, single changes and array changes each have their own
 * envelope; the lambdas only choose the service method and pass the arguments.
 */
#include "screens/cursus/modules/RaccourcisServiceModule.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesCursus.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TStatutOu<uint32_t> CreerModule(TBaseXiOV& ABase, const QString& ALibelle)
{
    // The service writes the new module's number into n, which becomes the value of the result on
    // success.
    return enveloppes::Creer<IServiceModule>(ABase, [&](IServiceModule& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatutOu<uint32_t> CreerModuleAvecCode(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode)
{
    return enveloppes::Creer<IServiceModule>(ABase,
        [&](IServiceModule& s, uint32_t& n) { s.CreerAvecCode(ALibelle, ACode, n); });
}

TStatut ModifierLibelleModule(TBaseXiOV& ABase, uint32_t ANumeroModule, const QString& ALibelle)
{
    return enveloppes::Modifier<IServiceModule>(ABase, [&](IServiceModule& s) { s.ModifierLibelle(ANumeroModule, ALibelle); });
}

TStatut ModifierCodeModule(TBaseXiOV& ABase, uint32_t ANumeroModule, const QString& ACode)
{
    return enveloppes::Modifier<IServiceModule>(ABase, [&](IServiceModule& s) { s.ModifierCode(ANumeroModule, ACode); });
}

TStatut ModifierProprioModules(TBaseXiOV& ABase, const std::vector<uint32_t>& AModules, uint32_t ANumeroCopieUtilisateur)
{
    // The array is given twice: to the envelope, which also supplies AOption, and to the service
    // call itself. Both must name the same modules.
    return enveloppes::Tableau<IServiceModule>(ABase, AModules, [&](IServiceModule& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioTableau(AModules, ANumeroCopieUtilisateur, AOption);
    });
}

} // namespace orv

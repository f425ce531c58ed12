#include "screens/cursus/modules/RaccourcisServiceModule.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesCursus.h"

namespace orv {

TStatutOu<uint32_t> CreerModule(const QString& ALibelle)
{
    return enveloppes::Creer<IServiceModule>([&](IServiceModule& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatutOu<uint32_t> CreerModuleAvecCode(const QString& ALibelle, const QString& ACode)
{
    return enveloppes::Creer<IServiceModule>(
        [&](IServiceModule& s, uint32_t& n) { s.CreerAvecCode(ALibelle, ACode, n); });
}

TStatut ModifierLibelleModule(uint32_t ANumeroModule, const QString& ALibelle)
{
    return enveloppes::Modifier<IServiceModule>([&](IServiceModule& s) { s.ModifierLibelle(ANumeroModule, ALibelle); });
}

TStatut ModifierCodeModule(uint32_t ANumeroModule, const QString& ACode)
{
    return enveloppes::Modifier<IServiceModule>([&](IServiceModule& s) { s.ModifierCode(ANumeroModule, ACode); });
}

TStatut ModifierProprioModules(const std::vector<uint32_t>& AModules, uint32_t ANumeroCopieUtilisateur)
{
    return enveloppes::Tableau<IServiceModule>(AModules, [&](IServiceModule& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioTableau(AModules, ANumeroCopieUtilisateur, AOption);
    });
}

} // namespace orv

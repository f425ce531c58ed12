/*
 * Makes the families that tie the module screens to an open base. The first creates a
 * TEnregistrementRequetesModules, whose lifetime is that of two entries in the shared extension
 * dictionary; the other two pair a world with its form class in the registry they are given.
 */
#include "app/mondes/modules/EcransListeModules.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/modules/MondeDetailModuleProgramme.h"
#include "app/mondes/modules/MondeListeModulesProgramme.h"
#include "app/mondes/modules/RequetesModulesClientProgramme.h"
#include "core/objet/DictionnaireExtensions.h"
#include "screens/cursus/detail/EcrAffModule.h"
#include "screens/cursus/modules/EcrListeModule.h"

namespace orv {

// The modules' client queries over the open base, registered for the time it is open unless
// something else answers them already.
class TEnregistrementRequetesModules
{
public:
    // ABase outlives the registration.
    explicit TEnregistrementRequetesModules(TBaseXiOV& ABase)
    {
        // One of the two answers being present is enough to register neither, since both
        // identifiers are added together below.
        if (DonnerRequetesModulesClient() || DonnerVisibiliteUtilisateurClient())
            return;
        const IPtr<TRequetesModulesClientProgramme> requetes = CreerPartage<TRequetesModulesClientProgramme>(ABase);
        // A single object serves both identifiers; the cast settles through which of its
        // interfaces the IInterface pointer is taken.
        TSingletonDictionnaireExtensions::AjouterExtension({IRequetesModulesClient::IID, IVisibiliteUtilisateurClient::IID},
                                                           IPtr<IInterface>(static_cast<IRequetesModulesClient*>(requetes.get())));
        FEnregistrees = true;
    }
    ~TEnregistrementRequetesModules()
    {
        // Without this test the destructor would remove entries that belong to another provider.
        if (!FEnregistrees)
            return;
        TSingletonDictionnaireExtensions::SupprimerExtension(IRequetesModulesClient::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IVisibiliteUtilisateurClient::IID);
    }
    // A copy would carry the flag too, and the first of the two destroyed would withdraw the
    // entries while the other still counts on them.
    TEnregistrementRequetesModules(const TEnregistrementRequetesModules&) = delete;
    TEnregistrementRequetesModules& operator=(const TEnregistrementRequetesModules&) = delete;

private:
    bool FEnregistrees = false;
};

Possede<TMondeDeBase<TEnregistrementRequetesModules>> CreerRequetesModulesClient()
{
    // The settings argument is left unused: the registration needs the base alone.
    return FairePossede<TMondePartage<TEnregistrementRequetesModules>>(
        QStringLiteral("requêtes des modules"),
        [](TBaseXiOV& ABase, TParametresUtilisateur*) { return FairePossede<TEnregistrementRequetesModules>(ABase); });
}

Possede<TMondeDeBase<TMondeListeModulesProgramme>> CreerEcransListeModules(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeListeModulesProgramme, TFicheListeModules>>(ARegistre);
}

Possede<TMondeDeBase<TMondeDetailModuleProgramme>> CreerEcransDetailModule(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeDetailModuleProgramme, TFicheAffichageModule>>(ARegistre);
}

} // namespace orv

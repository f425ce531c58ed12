#include "users/locaux/InstanciateurBaseUTIOV.h"

#include "platform/rtl/Possede.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichier/NetBaseUtilisateursOV.h"
#include "users/locaux/GestionnairesArticlesInitiauxUTI.h"
#include "users/locaux/ProxiesServicesLocauxUTI.h"

namespace orv {

void TInstanciateurBaseUTIOV::Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi,
                                         Possede<INetBase>& ANetBase)
{
    TInstanciateurBaseUTIMono::Instancier(ARang, ABaseXi, ANetBase);
    auto* base = static_cast<TBaseXiUtilisateursOV*>(ABaseXi.get());
    auto* net = static_cast<TNetBaseUtilisateursOV*>(ANetBase.get());
    net->SetProxiesServicesLocaux(
        FairePossede<TProxiesServicesLocauxUTI>(base, IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(this))));
    base->DefinirListeProxies(net->ProxiesServicesLocaux());
    base->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiProfilServeur>(),
        IPtr<IGestionnaireArticlesInitiaux>(
            CreerPartage<TGestionnaireProfilsServeursInitiauxMonoProfil>(base, FParametres.PortMonoProfil)));
    base->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiAffectationUtilisateur>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireAffectationsUtilisateursInitiauxMonoProfil>(base)));
    base->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiUtilisateur>(),
        IPtr<IGestionnaireArticlesInitiaux>(
            CreerPartage<TGestionnaireUtilisateursInitiaux>(base, FParametres.MotDePasseSuperviseur)));
    base->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiGroupeUtilisateurs>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireGroupesUtilisateursInitiauxOV>(base)));
}

} // namespace orv

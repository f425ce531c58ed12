#include "users/locaux/ProxiesServicesLocauxUTI.h"

#include "data/base/InstanciateurBase.h"
#include "data/reseau/ServiceGestionProxies.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/locaux/GestionDonneesAnnexesBaseXi.h"
#include "users/services/ServiceAffectationUtilisateur.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceImportBaseUtilisateurs.h"
#include "users/services/ServiceProfilServeur.h"
#include "users/services/ServiceUtilisateur.h"

namespace orv {

TProxiesServicesLocauxUTI::TProxiesServicesLocauxUTI(TBaseXiUtilisateursOV* ABase,
                                                     const IPtr<IInstanciateurBase>& AInstanciateur)
{
    SetGestionDonneesAnnexes(CreerPartage<TGestionDonneesAnnexesBaseXi>(ABase).get());
    TServiceGestionProxies::Enregistrer(this);
    (void)CreerPartage<TServiceAffectationUtilisateur>(this, ABase);
    (void)CreerPartage<TServiceUtilisateur>(this, ABase);
    (void)CreerPartage<TServiceProfilServeur>(this, ABase);
    (void)CreerPartage<TServiceGroupeUtilisateurs>(this, ABase);
    (void)CreerPartage<TServiceImportBaseUtilisateurs>(this, ABase, AInstanciateur);
}

} // namespace orv

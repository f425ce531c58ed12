#include "services/referentiel/ServicesReferentielOV.h"

#include "services/referentiel/ServiceFamilleOV.h"
#include "services/referentiel/ServiceMatiereOV.h"
#include "services/referentiel/ServicesListesSimples.h"

namespace orv {

void CreerServicesReferentiel(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                              IPtr<ISourceDroitsUtilisateur> ADroits)
{
    // Each registers itself as it is made; the list's proxies keep it alive.
    (void)CreerPartage<TServiceCiviliteOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServicePaysOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceProvinceOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceLieuOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceProfessionOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceSituationOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceLienParenteOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceModaliteAdmissionOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceGenreEtablissementOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceSousFamilleOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceIncompatibiliteMatieresOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServicePublicationSurInternetOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServicePointNetOV>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceFamille>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceMatiere>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv

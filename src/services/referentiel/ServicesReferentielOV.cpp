/*
 * Fills a base's service list with its reference-data services, constructed one after the other
 * and all given the same list, network base, timetable base and rights source. The function
 * returns nothing and looks no service up: its callers reach a service afterwards through the list
 * they passed in. No construction takes the result of an earlier one as an argument.
 */
#include "services/referentiel/ServicesReferentielOV.h"

#include "services/cours/SuiviOperationsCours.h"
#include "services/referentiel/ServiceFamilleOV.h"
#include "services/referentiel/ServiceMatiereOV.h"
#include "services/referentiel/ServicesEtablissement.h"
#include "services/referentiel/ServicesListesSimples.h"
#include "services/referentiel/ServicesParametres.h"

namespace orv {

// A service added to this library needs its own line here to enter the list by this path. ADroits
// is passed by name in each call and not moved: a move in one line could leave the services after
// it with an empty source, which by the declaration's rule means the connected user's rights
// instead of those the caller chose.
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
    (void)CreerPartage<TServiceEtablissement>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceFormatImpression>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceParametresConfiguration>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceParametresEtablissementEntete>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceParametresStatutProfesseur>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceParametresTaches>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceDemiPension>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceModificationTraduction>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv

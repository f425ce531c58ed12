/*
 * Each function hands back one reference-data service, found in the caller's proxy list by
 * DonnerServiceOV from the interface type alone. They keep no state and add no check of their own
 * on the list or on the result.
 */
#include "storage/referentiel/ServicesReferentiel.h"

#include "data/acces/ServicesOV.h"

namespace orv {

IPtr<IServiceStatutProfesseur> DonnerServiceStatutProfesseur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceStatutProfesseur>(AListe);
}
IPtr<IServiceSousFamille> DonnerServiceSousFamille(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceSousFamille>(AListe);
}
IPtr<IServiceGenreEtablissement> DonnerServiceGenreEtablissement(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceGenreEtablissement>(AListe);
}
IPtr<IServiceEtablissement> DonnerServiceEtablissement(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceEtablissement>(AListe);
}

} // namespace orv

#pragma once
// Creates the services of this library over a base's service list: the short reference lists
// (civilities, countries, provinces, places, professions, family situations, parental links,
// admission modes, establishment kinds, sub-families, subject incompatibilities, the items of
// the internet publication, the web receiver), the families, the subjects, the
// establishments, the print formats and the six services of the parameter blocks, each registered under its GUID by its
// construction. The base's local service list calls it when a base opens; tests call it over
// their own list.
//
//   CreerServicesReferentiel(base->ListeProxies(), net, base);
//   DonnerServiceCivilite(base->ListeProxies())->Creer("M.", n);

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct ISourceDroitsUtilisateur;

// ADroits: none for the connected user's rights.
void CreerServicesReferentiel(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                              IPtr<ISourceDroitsUtilisateur> ADroits = {});

} // namespace orv

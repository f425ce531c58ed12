#pragma once
// The display engines and the print catalogue as the extension registry holds them; each is nil
// while nothing is registered.
//
//   if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage()) moteur->PermuterSurAdresse(adresse, false);

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/utilisateurs/ServicesClient.h"

namespace orv {

// The catalogue of the printable lists, registered by the printing screens.
struct IDefinitionImpression : virtual IInterface
{
    ORV_INTERFACE("{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}")
};

IPtr<IMoteurAffichage> DonnerMoteurAffichage();
IPtr<IMoteurAffichageParametre> DonnerMoteurAffichageParametre();
IPtr<IMoteurAffichageParametresPref> DonnerMoteurAffichageParametresPref();
IPtr<IDefinitionImpression> DonnerDefinitionImpression();

} // namespace orv

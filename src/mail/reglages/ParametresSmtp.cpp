#include "mail/reglages/ParametresSmtp.h"

namespace orv {

bool ParametresSmtpIncomplets(const TypeParametresSmtp& AParametres)
{
    const bool complets = AParametres.Confirmes && !AParametres.NomServeur.isEmpty() && AParametres.PortIpServeur != 0
                          && !AParametres.NomExpediteur.isEmpty() && !AParametres.AdresseExpediteur.isEmpty()
                          && (!AParametres.ConserverUneCopie || !AParametres.AdresseDesCopies.isEmpty())
                          && (!AParametres.AvecAuthentification
                              || (!AParametres.Identifiant.isEmpty() && !AParametres.MotDePasse.isEmpty()));
    return !complets;
}

} // namespace orv

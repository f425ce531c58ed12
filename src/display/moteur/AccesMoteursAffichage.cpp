/*
 * Each call asks the extension registry again by interface type and keeps nothing, so an engine
 * registered later is found at the next call.
 */
#include "display/moteur/AccesMoteursAffichage.h"

#include "core/objet/DictionnaireExtensions.h"

namespace orv {

IPtr<IMoteurAffichage> DonnerMoteurAffichage()
{
    return DonnerExtension<IMoteurAffichage>();
}

IPtr<IMoteurAffichageParametre> DonnerMoteurAffichageParametre()
{
    return DonnerExtension<IMoteurAffichageParametre>();
}

IPtr<IMoteurAffichageParametresPref> DonnerMoteurAffichageParametresPref()
{
    return DonnerExtension<IMoteurAffichageParametresPref>();
}

} // namespace orv

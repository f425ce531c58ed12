/*
 * Each accessor keeps its event in a function-local static, so the first call builds it and later
 * calls return a reference to the same object.
 */
#include "operations/fiche/EvenementsFicheCours.h"

#include "core/objet/Immortel.h"

namespace orv {

TMulticastEvent<TReactualiserSurTraitementCoursEvent>& DonnerEvenementReactualiserSurTraitementCours()
{
    static TImmortel<TMulticastEvent<TReactualiserSurTraitementCoursEvent>> evenement;
    return *evenement;
}

TMulticastEvent<TCheckAfficherFicheCours>& DonnerEvenementCheckAfficherFicheCours()
{
    static TImmortel<TMulticastEvent<TCheckAfficherFicheCours>> evenement;
    return *evenement;
}

} // namespace orv

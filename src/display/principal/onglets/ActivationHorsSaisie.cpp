/*
 * Answers an activation query with the negated result of TerminerSaisieDynamique, overwriting
 * whatever AActivate held.
 */
#include "display/principal/onglets/ActivationHorsSaisie.h"

#include "controls/listes/SaisieDynamique.h"

namespace orv {

void ActivationHorsSaisie(TObjetAffichage&, bool, bool& AActivate)
{
    AActivate = !TerminerSaisieDynamique(true);
}

} // namespace orv

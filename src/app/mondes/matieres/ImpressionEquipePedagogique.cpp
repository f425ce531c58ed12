/*
 * Fixes the print dialog's single registry place and instantiates its template here.
 */
#include "app/mondes/matieres/ImpressionEquipePedagogique.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/matieres/MondeImpressionEquipePedagogiqueProgramme.h"
#include "screens/impression/listes/FicheImpEquipePedagogique.h"

namespace orv {

template <>
const TImpressionEquipePedagogique::TPlaces TImpressionEquipePedagogique::Places{{ClasseSeule(NomClasseFicheImpEquipePedagogique)}};

// Must follow the specialisation above, which C++ requires before any use that would instantiate
// that member.
template class TImpressionInscrite<TMondeImpressionEquipePedagogiqueProgramme, TMondeMatieresProgramme, TFicheImpEquipePedagogique>;

} // namespace orv

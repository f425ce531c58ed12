/*
 * Instantiates the registered programme print and gives it its single dialog class.
 */
#include "app/mondes/programmes/ImpressionProgramme.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/programmes/MondeImpressionProgrammeProgramme.h"
#include "screens/impression/rapports/FicheImpProgramme.h"

namespace orv {

// This specialisation must precede the instantiation below, which would otherwise use the generic
// member.
template <>
const TImpressionProgramme::TPlaces TImpressionProgramme::Places{{ClasseSeule(NomClasseFicheImpProgramme)}};

template class TImpressionInscrite<TMondeImpressionProgrammeProgramme, TMondeProgrammesProgramme, TFicheImpProgramme>;

} // namespace orv

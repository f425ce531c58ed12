/*
 * Supplies the cursus print dialog's class name as the single place of the inscription template,
 * then instantiates that template here.
 */
#include "app/mondes/impression/ImpressionCursus.h"

#include "app/mondes/impression/MondeImpressionCursusProgramme.h"
#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "screens/impression/cursus/FicheImpCursus.h"

namespace orv {

// Must stand before the instantiation below: a member cannot be specialised once it has been
// implicitly instantiated.
template <>
const TImpressionCursus::TPlaces TImpressionCursus::Places{{ClasseSeule(NomClasseFicheImpCursus)}};

template class TImpressionInscrite<TMondeImpressionCursusProgramme, TMondeListeCursusProgramme, TFicheImpCursus>;

} // namespace orv

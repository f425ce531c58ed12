#include "app/mondes/impression/ImpressionCursus.h"

#include "app/mondes/impression/MondeImpressionCursusProgramme.h"
#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "screens/impression/cursus/FicheImpCursus.h"

namespace orv {

template <>
const TImpressionCursus::TEntrees TImpressionCursus::Entrees{{{.Classe = NomClasseFicheImpCursus}}};

template class TImpressionInscrite<TMondeImpressionCursusProgramme, TMondeListeCursusProgramme, TFicheImpCursus>;

} // namespace orv

#include "app/mondes/listeclasses/ImpressionListeClasses.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listeclasses/MondeImpressionPromotionsProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpDiplomeListe.h"

namespace orv {

template <>
const TImpressionListeClasses::TPlaces TImpressionListeClasses::Places{{{NomClasseFicheImpDiplomeListe, "CLASSES", {"LISTE"}, TypeEnumereListe::ListeImpressionClasse, "ImpDiplomeListe"}}};

template class TImpressionInscrite<TMondeImpressionPromotionsProgramme, TMondeListeClasseProgramme, TFicheImpDiplomeListe>;

} // namespace orv

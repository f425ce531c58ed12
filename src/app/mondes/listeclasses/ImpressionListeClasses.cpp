#include "app/mondes/listeclasses/ImpressionListeClasses.h"

#include "app/mondes/impressionlistes/ImpressionListeCorps.h"
#include "app/mondes/listeclasses/MondeImpressionPromotionsProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpDiplomeListe.h"

namespace orv {

template <>
TEntreesCatalogueImpression TImpressionListeClasses::Entrees()
{
    return {NomClasseFicheImpDiplomeListe, "CLASSES", {"LISTE"}, TypeEnumereListe::ListeImpressionClasse, "ImpDiplomeListe"};
}

template class TImpressionListe<TMondeImpressionPromotionsProgramme, TFicheImpDiplomeListe, TMondeListeClasseProgramme>;

} // namespace orv

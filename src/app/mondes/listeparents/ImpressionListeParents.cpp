#include "app/mondes/listeparents/ImpressionListeParents.h"

#include "app/mondes/impressionlistes/ImpressionListeCorps.h"
#include "app/mondes/listeparents/MondeImpressionParentsProgramme.h"
#include "screens/impression/listes/FicheImpParentListe.h"

namespace orv {

template <>
TEntreesCatalogueImpression TImpressionListeParents::Entrees()
{
    return {NomClasseFicheImpParentListe, "PARENTS", {"PARENTS"}, std::nullopt, "ImpParentListe"};
}

template class TImpressionListe<TMondeImpressionParentsProgramme, TFicheImpParentListe, TMondeListeParentsProgramme>;

} // namespace orv

#include "app/mondes/listesalles/ImpressionListeSalles.h"

#include "app/mondes/impressionlistes/ImpressionListeCorps.h"
#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpSalleListe.h"

namespace orv {

template <>
TEntreesCatalogueImpression TImpressionListeSalles::Entrees()
{
    return {NomClasseFicheImpSalleListe, "SALLES", {"LISTE"}, TypeEnumereListe::ListeImpressionSalle, "ImpSalleListe"};
}

template class TImpressionListe<TMondeImpressionSallesProgramme, TFicheImpSalleListe, TMondeListeSalleProgramme>;

} // namespace orv

#include "app/mondes/listematieres/ImpressionListeMatieres.h"

#include "app/mondes/impressionlistes/ImpressionListeCorps.h"
#include "app/mondes/listematieres/MondeImpressionMatieresProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpMatiereListe.h"

namespace orv {

template <>
TEntreesCatalogueImpression TImpressionListeMatieres::Entrees()
{
    return {NomClasseFicheImpMatiereListe, "MATIERES", {"LISTE", "CONTRAINTES"}, TypeEnumereListe::ListeImpressionMatiere, "ImpListeMatiere"};
}

template class TImpressionListe<TMondeImpressionMatieresProgramme, TFicheImpMatiereListe, TMondeListeMatieresProgramme>;

} // namespace orv

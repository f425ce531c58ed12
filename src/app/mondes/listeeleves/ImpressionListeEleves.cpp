#include "app/mondes/listeeleves/ImpressionListeEleves.h"

#include "app/mondes/impressionlistes/ImpressionListeCorps.h"
#include "app/mondes/listeeleves/MondeImpressionElevesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpEleveListe.h"

namespace orv {

template <>
TEntreesCatalogueImpression TImpressionListeEleves::Entrees()
{
    return {NomClasseFicheImpEleveListe, "ETUDIANTS", {"LISTE", "COMPOSANTE"}, TypeEnumereListe::ListeImpressionEleve, "ImpEleveListe"};
}

template class TImpressionListe<TMondeImpressionElevesProgramme, TFicheImpEleveListe, TMondeFicheListeEtudiantsProgramme>;

} // namespace orv

#include "app/mondes/listeprofesseurs/ImpressionListeProfesseurs.h"

#include "app/mondes/impressionlistes/ImpressionListeCorps.h"
#include "app/mondes/listeprofesseurs/MondeImpressionProfesseursProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpEnseignantListe.h"

namespace orv {

template <>
TEntreesCatalogueImpression TImpressionListeProfesseurs::Entrees()
{
    return {NomClasseFicheImpEnseignantListe, "PROFESSEURS", {"LISTE"}, TypeEnumereListe::ListeImpressionProf, "ImpEnseignantListe"};
}

template class TImpressionListe<TMondeImpressionProfesseursProgramme, TFicheImpEnseignantListe, TMondeListeProfesseurProgramme>;

} // namespace orv

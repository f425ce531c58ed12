#include "app/mondes/matieres/ImpressionMatierePerso.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/matieres/MondeImpressionMatierePersoProgramme.h"
#include "screens/impression/listes/FicheImpMatierePerso.h"

namespace orv {

template <>
const TEntreesCatalogueImpression TImpressionMatierePerso::Entrees{.Classe = NomClasseFicheImpMatierePerso};

template class TImpressionInscrite<TMondeImpressionMatierePersoProgramme, TFicheImpMatierePerso, TMondeMatieresProgramme>;

} // namespace orv

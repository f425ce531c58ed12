/*
 * Gives the personal-subject print dialog its one registry place, then instantiates the template.
 */
#include "app/mondes/matieres/ImpressionMatierePerso.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/matieres/MondeImpressionMatierePersoProgramme.h"
#include "screens/impression/listes/FicheImpMatierePerso.h"

namespace orv {

template <>
const TImpressionMatierePerso::TPlaces TImpressionMatierePerso::Places{{ClasseSeule(NomClasseFicheImpMatierePerso)}};

// Kept after the specialised member, since C++ wants a specialisation declared before its first
// instantiation.
template class TImpressionInscrite<TMondeImpressionMatierePersoProgramme, TMondeMatieresProgramme, TFicheImpMatierePerso>;

} // namespace orv

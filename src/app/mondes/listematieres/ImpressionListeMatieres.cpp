/*
 * Gives the subject list print dialog its catalogue entries and instantiates its registration
 * template.
 */
#include "app/mondes/listematieres/ImpressionListeMatieres.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listematieres/MondeImpressionMatieresProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpMatiereListe.h"

namespace orv {

// Stands before the instantiation below, because a member already instantiated can no longer be
// specialised.
template <>
const TImpressionListeMatieres::TPlaces TImpressionListeMatieres::Places{{{NomClasseFicheImpMatiereListe, "MATIERES", {"LISTE", "CONTRAINTES"}, TypeEnumereListe::ListeImpressionMatiere, "ImpListeMatiere"}}};

template class TImpressionInscrite<TMondeImpressionMatieresProgramme, TMondeListeMatieresProgramme, TFicheImpMatiereListe>;

} // namespace orv

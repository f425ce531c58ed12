/*
 * Supplies the catalogue places of the students list print and instantiates the shared
 * registration template for it.
 */
#include "app/mondes/listeeleves/ImpressionListeEleves.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listeeleves/MondeImpressionElevesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpEleveListe.h"

namespace orv {

// Must stay above the instantiation below: C++ wants a member's specialization declared before the
// first use that would instantiate it.
template <>
const TImpressionListeEleves::TPlaces TImpressionListeEleves::Places{{{NomClasseFicheImpEleveListe, "ETUDIANTS", {"LISTE", "COMPOSANTE"}, TypeEnumereListe::ListeImpressionEleve, "ImpEleveListe"}}};

template class TImpressionInscrite<TMondeImpressionElevesProgramme, TMondeFicheListeEtudiantsProgramme, TFicheImpEleveListe>;

} // namespace orv

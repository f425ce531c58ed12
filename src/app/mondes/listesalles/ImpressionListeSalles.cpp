/*
 * Supplies the print catalogue entry of the rooms list and instantiates the class that registers
 * its dialog.
 */
#include "app/mondes/listesalles/ImpressionListeSalles.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpSalleListe.h"

namespace orv {

template <>
const TImpressionListeSalles::TPlaces TImpressionListeSalles::Places{{{NomClasseFicheImpSalleListe, "SALLES", {"LISTE"}, TypeEnumereListe::ListeImpressionSalle, "ImpSalleListe"}}};

// The template's bodies come from ImpressionInscriteCorps.h, included here, so users of the header
// rely on this instantiation.
template class TImpressionInscrite<TMondeImpressionSallesProgramme, TMondeListeSalleProgramme, TFicheImpSalleListe>;

} // namespace orv

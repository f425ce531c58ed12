/*
 * Ties the cursus print dialog to its registry entry and instantiates the template behind it.
 */
#include "app/mondes/apports/ImpressionDiplomeCursus.h"

#include "app/mondes/apports/MondeImpressionDiplomeCursusProgramme.h"
#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "screens/impression/cursus/FicheImpDiplomeCursus.h"

namespace orv {

// This specialisation must precede the explicit instantiation below, which uses the table.
template <>
const TImpressionDiplomeCursus::TPlaces TImpressionDiplomeCursus::Places{{ClasseSeule(NomClasseFicheImpDiplomeCursus)}};

template class TImpressionInscrite<TMondeImpressionDiplomeCursusProgramme, TMondeApportMatiereProgramme, TFicheImpDiplomeCursus>;

} // namespace orv

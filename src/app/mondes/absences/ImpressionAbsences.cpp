/*
 * Fills in the print catalogue entry and instantiates the template.
 */
#include "app/mondes/absences/ImpressionAbsences.h"

#include "app/mondes/absences/MondeImpressionAbsencesProgramme.h"
#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"

namespace orv {

// Must stand before the instantiation below, which would otherwise use Places unspecialised.
template <>
const TImpressionAbsences::TPlaces TImpressionAbsences::Places{{{NomClasseFicheImpAbsenceListe, "ABSENCEELEVE", {"ABSENCEELEVE"}, TypeEnumereListe::ListeImpressionAbsenceEleve, "ImpAbsenceEleveListe"}}};

// Done here because the header only forward-declares the three classes.
template class TImpressionInscrite<TMondeImpressionAbsencesProgramme, TMondeListeAbsenceEleveProgramme, TFicheImpAbsenceListe>;

} // namespace orv

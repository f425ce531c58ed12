#include "app/mondes/absences/ImpressionAbsences.h"

#include "app/mondes/impressionlistes/ImpressionListeCorps.h"
#include "app/mondes/absences/MondeImpressionAbsencesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"

namespace orv {

template <>
TEntreesCatalogueImpression TImpressionAbsences::Entrees()
{
    return {NomClasseFicheImpAbsenceListe, "ABSENCEELEVE", {"ABSENCEELEVE"}, TypeEnumereListe::ListeImpressionAbsenceEleve, "ImpAbsenceEleveListe"};
}

template class TImpressionListe<TMondeImpressionAbsencesProgramme, TFicheImpAbsenceListe, TMondeListeAbsenceEleveProgramme>;

} // namespace orv

#pragma once
// The absence list print dialog in the program: its entry in the print catalogue (the
// "ABSENCEELEVE" display of the absence list, print kind ListeImpressionAbsenceEleve, key
// "ImpAbsenceEleveListe") and its maker in the registry of print dialogs, over the world that
// answers it from the absence list's world of the open base and the absence list shown
// (TMondeImpressionAbsencesProgramme). Between bases, or before the user's column catalogue is
// there, the maker makes nothing: the print is then not offered.
//
//   FImpressionAbsences = FairePossede<TImpressionAbsences>(TRegistreFichesImpression::Programme(), catalogue,
//                                                           [this] { return FEcransAbsences->Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpAbsenceListe;
class TMondeImpressionAbsencesProgramme;
class TMondeListeAbsenceEleveProgramme;

// Its entries and instantiation stand in the source.
using TImpressionAbsences = TImpressionInscrite<TMondeImpressionAbsencesProgramme, TMondeListeAbsenceEleveProgramme, TFicheImpAbsenceListe>;

} // namespace orv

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

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionAbsencesProgramme;
class TMondeListeAbsenceEleveProgramme;
struct IDefinitionImpressionOV;

class TImpressionAbsences
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the absence list's world of the open base (null between bases).
    TImpressionAbsences(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                        std::function<TMondeListeAbsenceEleveProgramme*()> AListe);
    ~TImpressionAbsences();

    TMondeImpressionAbsencesProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionAbsencesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv

#pragma once
// The print dialogs of the missed courses' family in the program: the absence statements' and
// the missed courses' dialogs, registered under "TFicheImpAbsenceReleve" and
// "TFicheImpCoursManques" in the registry of print dialogs (the catalogue opens them for
// "ETUDIANTS.RELEVEABSENCES" and "ETUDIANTS.COURSMANQUES"), over the print worlds the family's
// world of the open base keeps. Between bases, or before the timetable print world is there, the maker
// makes nothing: the print is then not offered.
//
//   FImpressionCoursManques = FairePossede<TImpressionCoursManques>(registre, *FEcransCoursManques, emploi);
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"

#include <functional>

namespace orv {

class TMondeCoursManquesDeBase;
class TMondeImpressionEmploiProgramme;

class TImpressionCoursManques
{
public:
    // ARegistre and AFamille outlive this object; AEmploi answers the timetable print world
    // (null between bases).
    TImpressionCoursManques(TRegistreFichesImpression& ARegistre, TMondeDeBase<TMondeCoursManquesDeBase>& AFamille,
                            std::function<TMondeImpressionEmploiProgramme*()> AEmploi);

private:
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv

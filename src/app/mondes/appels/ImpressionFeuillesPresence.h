#pragma once
// The attendance-sheet dialog and the calls-not-made print in the program: their makers in the
// registry of print dialogs under "TFicheImpFeuillePresence" (the catalogue opens it for the call
// sheet, the absence grid and the special path of the timetable grid's and course list's
// command) and "TFicheImpAppelsNonFaits" (the calls-not-made display), over the dialogs' worlds
// that the calls' world of the open base keeps. Between bases the maker makes nothing: the print is
// then not offered.
//
//   FImpressionFeuillesPresence = FairePossede<TImpressionFeuillesPresence>(TRegistreFichesImpression::Programme(),
//                                                                          [&appels] { return appels.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"

#include <functional>

namespace orv {

class TMondeAppelsDeBase;

class TImpressionFeuillesPresence
{
public:
    // ARegistre outlives this object; AMonde answers the calls' world of the open base (null
    // between bases).
    TImpressionFeuillesPresence(TRegistreFichesImpression& ARegistre, std::function<TMondeAppelsDeBase*()> AMonde);

private:
    std::function<TMondeAppelsDeBase*()> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv

#pragma once
// The attendance-sheet dialog in the program: its maker in the registry of print dialogs under
// "TFicheImpFeuillePresence" (the catalogue opens it for the call sheet, the absence grid and the
// special path of the timetable grid's and course list's command), over the dialog's world that
// the calls' world of the open base keeps. Between bases the maker makes nothing: the print is
// then not offered.
//
//   FImpressionFeuillesPresence = FairePossede<TImpressionFeuillesPresence>(TRegistreFichesImpression::Programme(),
//                                                                          [&appels] { return appels.Monde(); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TMondeAppelsDeBase;
class TRegistreFichesImpression;

class TImpressionFeuillesPresence
{
public:
    // ARegistre outlives this object; AMonde answers the calls' world of the open base (null
    // between bases).
    TImpressionFeuillesPresence(TRegistreFichesImpression& ARegistre, std::function<TMondeAppelsDeBase*()> AMonde);
    ~TImpressionFeuillesPresence();
    TImpressionFeuillesPresence(const TImpressionFeuillesPresence&) = delete;
    TImpressionFeuillesPresence& operator=(const TImpressionFeuillesPresence&) = delete;

private:
    TRegistreFichesImpression& FRegistre;
};

} // namespace orv

#pragma once
// TEcransParametresTemps: the settings pages of the school year and of the day (holidays and
// first Monday, hour labels, locked weeks), of the base's keeping (backup, journals, password
// length) and of the teacher statuses in the program. Made once by start-up, it makes their worlds over the open base (read
// at each call) and registers the pages under their class names so that the settings window
// shows them; they are withdrawn when this object goes.
//
//   FEcransTemps = FairePossede<TEcransParametresTemps>(TRegistreClassesCadres::Programme(),
//                                                            [this] { marquerPanneauSemaines(); });
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IMondeParametresSecurite;
class IMondeParametresTemps;
class IMondeStatutsEnseignants;
class TRegistreClassesCadres;

class TEcransParametresTemps
{
public:
    // ARegistre outlives this object; AActualiserPanneauSemaines marks the main window's week
    // panel for a refresh.
    TEcransParametresTemps(TRegistreClassesCadres& ARegistre, std::function<void()> AActualiserPanneauSemaines);
    ~TEcransParametresTemps();
    TEcransParametresTemps(const TEcransParametresTemps&) = delete;
    TEcransParametresTemps& operator=(const TEcransParametresTemps&) = delete;

private:
    TRegistreClassesCadres& FRegistre;
    Possede<IMondeParametresTemps> FMondeTemps;
    Possede<IMondeParametresSecurite> FMondeSecurite;
    Possede<IMondeStatutsEnseignants> FMondeStatuts;
};

} // namespace orv

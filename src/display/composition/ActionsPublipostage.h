#pragma once
// The mailing actions a display offers (letters, SMS, labels), as the main window's
// composition sees them: made from the current display when it is built, asked whether they are
// enabled, run, and freed when the display goes. The mailing screens register the factory that
// makes them; without a factory, or for a display that names none, there is no action and every
// answer is false.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TSXAffichage;

class IActionPublipostage
{
public:
    virtual ~IActionPublipostage() = default;
    virtual bool Active() const = 0;
    // Runs the mailing; true when it was done.
    virtual bool Traitement() = 0;
};

class IFabriqueActionsPublipostage
{
public:
    virtual ~IFabriqueActionsPublipostage() = default;
    // The display's letter or SMS action; null when its description names none.
    virtual Possede<IActionPublipostage> CreerActionCourrier(const TSXAffichage& AAffichage) = 0;
    virtual Possede<IActionPublipostage> CreerActionSMS(const TSXAffichage& AAffichage) = 0;
    // A label action over the letter action's options, made for one run.
    virtual Possede<IActionPublipostage> CreerActionEtiquette(const IActionPublipostage& ACourrier) = 0;
};

} // namespace orv

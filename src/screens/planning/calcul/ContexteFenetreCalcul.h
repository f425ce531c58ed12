#pragma once
// TContexteFenetreCalcul: what the calculation window and the solution window both reach outside
// themselves (the course sheet they hide while they show, the session told of a change, the
// processing weeks, the fixed-course splitting, the display refreshed after a run). Each window's
// own context adds its entries to these; the empty entries take their defaults.
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <functional>

namespace orv {

class IFenetreFicheCours;
struct ISessionDeTravail;

struct TContexteFenetreCalcul
{
    IFenetreFicheCours* FicheCours = nullptr;
    // Told when the run changed the base.
    ISessionDeTravail* Session = nullptr;
    // The processing weeks of the active period (default: every week).
    std::function<TypeDomaine()> DomainePeriodeActive;
    // The user's setting "split fixed courses" (default: the solver's environment).
    std::function<bool()> FractionnerCoursFixes;
    std::function<void()> RafraichirAffichageCourant;
};

} // namespace orv

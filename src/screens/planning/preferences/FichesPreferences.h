#pragma once
// Registers the placement preferences page and the page of the gaps between courses under
// their class names, so that the preferences and settings windows show them; the pages are made
// over what the context hands in, read again at each making.
//
//   TContexteFichesPreferences c;
//   c.Parametres = [] { return parametresDeLaBaseOuverte(); };
//   c.Intercours = {&monde, colonnePause};
//   EnregistrerFichesPreferences(TRegistreClassesCadres::Programme(), c);
//
// Threads: the user-interface thread only.

#include "screens/planning/preferences/FicheParametresListeIntercours.h"

#include <functional>
#include <memory>

namespace orv {

struct IParametresPlacement;
class TRegistreClassesCadres;

struct TContexteFichesPreferences
{
    // The user settings of the open base; nil without one (the page shows disabled).
    std::function<std::shared_ptr<IParametresPlacement>()> Parametres;
    TContexteFicheIntercours Intercours;
};

// What the context names outlives the registration.
void EnregistrerFichesPreferences(TRegistreClassesCadres& ARegistre, const TContexteFichesPreferences& AContexte);
// Withdraws them, before what their context names goes.
void RetirerFichesPreferences(TRegistreClassesCadres& ARegistre);

} // namespace orv

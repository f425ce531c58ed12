#pragma once
// What the general preference pages are handed: the user's display settings, the week editors
// to tell of the week numbering, the content-reduction frame's world, the common print options
// the print catalogue keeps, for the two planning pages the planning display settings with the
// user's table of block lines, and for the language page what the language switch works on. A page copies the context and uses what it needs; the shared
// objects live as long as the last page that holds them.
//
// Threads: the user-interface thread only.

#include "screens/preferences/ChangementDeLangueOV.h"

#include <functional>
#include <memory>

namespace orv {

class IMondeReductionListe;
class TOptionsImpressionCommunOV;
class TXiInfoAfficheePlanning;
struct IParametresAffichagePlanning;
struct IParametresPreferencesGenerales;

struct TContextePreferencesGenerales
{
    // The general display page: required.
    std::shared_ptr<IParametresPreferencesGenerales> Parametres;
    // Told of the week numbering when the display page goes, so that week editors show it.
    std::function<void(bool ASemainesCalendaires)> AppliquerSemainesCalendaires;
    // The content-reduction frame's world (outlives the page); none: the frame is not shown.
    IMondeReductionListe* Reduction = nullptr;

    // The print page: the options every print dialog shares (outlive the page); required.
    TOptionsImpressionCommunOV* OptionsImpression = nullptr;

    // The planning pages: required.
    std::shared_ptr<IParametresAffichagePlanning> Affichage;
    TXiInfoAfficheePlanning* InfosAffichees = nullptr;
    // Ends an in-place input still open anywhere, cancelled; empty: the platform's.
    std::function<void()> AnnulerSaisieEnCours;

    // The language page: required, its module reload at least.
    TContexteChangementDeLangue Langue;
};

} // namespace orv

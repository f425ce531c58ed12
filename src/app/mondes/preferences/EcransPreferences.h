#pragma once
// TEcransPreferences: the placement preferences, the page of the gaps between courses, the list
// pages, the general display, print and planning pages, and the preferences window in the
// program. Made once by start-up, it makes the pages' world (over the
// base the source answers, read at each call), registers both pages under their class names so that the
// preferences and settings windows show them, and registers the preferences window as the form
// the preferences menu and OuvrirFenetrePreferences open; all of it is withdrawn when this
// object goes.
//
//   FEcransPreferences = FairePossede<TEcransPreferences>(TRegistreClassesCadres::Programme(),
//                                                             [this] { return fenetreFicheCours(); },
//                                                             [this] { return baseOuverte(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class IMondeParametresEtablissement;
class IMondeReductionListe;
class TMondePreferenceCouleurProgramme;
class TRegistreClassesCadres;
struct TContexteChangementDeLangue;
struct TContextePreferencesGenerales;
struct TContextePreferencesListes;

class TEcransPreferences
{
public:
    // ARegistre outlives this object; AFicheCours gives the course sheet window (nil when none),
    // which the preferences window keeps hidden; ABase answers the open base (null between bases).
    TEcransPreferences(TRegistreClassesCadres& ARegistre, std::function<QWidget*()> AFicheCours, TSourceBase ABase);
    ~TEcransPreferences();
    TEcransPreferences(const TEcransPreferences&) = delete;
    TEcransPreferences& operator=(const TEcransPreferences&) = delete;

    // What the language page switches the interface with, asked each time the page is made
    // (none: the page stays a placeholder).
    void DefinirLangue(std::function<TContexteChangementDeLangue()> ALangue) { FLangue = std::move(ALangue); }
    // The content-reduction frame's world of the general display page, kept for the program's
    // run (none: the page shows no reduction frame).
    void DefinirReduction(Possede<IMondeReductionListe> AMonde);

private:
    TRegistreClassesCadres& FRegistre;
    Possede<IMondeParametresEtablissement> FMonde;
    Possede<TMondePreferenceCouleurProgramme> FMondeCouleur;
    // The list pages' last context (each page keeps a copy of it).
    Possede<TContextePreferencesListes> FContexteListes;
    // The general pages' last context (each page keeps a copy of it).
    Possede<TContextePreferencesGenerales> FContexteGeneral;
    std::function<TContexteChangementDeLangue()> FLangue;
    Possede<IMondeReductionListe> FReduction;
};

// The course lists' "ColCoursRespecterPause" column shown or hidden in the open base's column
// catalogue, and the current course or booking-request list laid out again.
void AfficherColonneRespecterPauseProgramme(bool AVisible);

} // namespace orv

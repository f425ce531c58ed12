#pragma once
// TEcransPreferences: the placement preferences, the page of the gaps between courses, the list
// pages, the general display, print and planning pages, and the preferences window in the
// program. Made once by start-up, it makes the pages' world (over the
// open base, read at each call), registers both pages under their class names so that the
// preferences and settings windows show them, and registers the preferences window as the form
// the preferences menu and OuvrirFenetrePreferences open; all of it is withdrawn when this
// object goes.
//
//   FEcransPreferences = std::make_unique<TEcransPreferences>(TRegistreClassesCadres::Programme(),
//                                                             [this] { return fenetreFicheCours(); });
//
// Threads: the user-interface thread only.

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
    // which the preferences window keeps hidden.
    TEcransPreferences(TRegistreClassesCadres& ARegistre, std::function<QWidget*()> AFicheCours);
    ~TEcransPreferences();
    TEcransPreferences(const TEcransPreferences&) = delete;
    TEcransPreferences& operator=(const TEcransPreferences&) = delete;

    // What the language page switches the interface with, asked each time the page is made
    // (none: the page stays a placeholder).
    void DefinirLangue(std::function<TContexteChangementDeLangue()> ALangue) { FLangue = std::move(ALangue); }
    // The content-reduction frame's world of the general display page, kept for the program's
    // run (none: the page shows no reduction frame).
    void DefinirReduction(std::unique_ptr<IMondeReductionListe> AMonde);

private:
    TRegistreClassesCadres& FRegistre;
    std::unique_ptr<IMondeParametresEtablissement> FMonde;
    std::unique_ptr<TMondePreferenceCouleurProgramme> FMondeCouleur;
    // The list pages' last context (each page keeps a copy of it).
    std::unique_ptr<TContextePreferencesListes> FContexteListes;
    // The general pages' last context (each page keeps a copy of it).
    std::unique_ptr<TContextePreferencesGenerales> FContexteGeneral;
    std::function<TContexteChangementDeLangue()> FLangue;
    std::unique_ptr<IMondeReductionListe> FReduction;
};

// The course lists' "ColCoursRespecterPause" column shown or hidden in the open base's column
// catalogue, and the current course or booking-request list laid out again.
void AfficherColonneRespecterPauseProgramme(bool AVisible);

} // namespace orv

#pragma once
// TEcransPreferences: the placement preferences, the page of the gaps between courses and the
// preferences window in the program. Made once by start-up, it makes the pages' world (over the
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
class TRegistreClassesCadres;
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

private:
    TRegistreClassesCadres& FRegistre;
    std::unique_ptr<IMondeParametresEtablissement> FMonde;
    // The list pages' last context (each page keeps a copy of it).
    std::unique_ptr<TContextePreferencesListes> FContexteListes;
};

// The course lists' "ColCoursRespecterPause" column shown or hidden in the open base's column
// catalogue, and the current course or booking-request list laid out again.
void AfficherColonneRespecterPauseProgramme(bool AVisible);

} // namespace orv

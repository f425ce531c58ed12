#pragma once
// What the global data module reads and calls outside itself: the clock and whether the program
// is busy (for its timers), the open base's session, automatic-save settings, first date and
// week lock, the connected user's settings and access mode, the families of a kind, and the
// screens it opens or refreshes. CompleterContexteFicheGlobales fills what is left empty with
// the program's own, the first date, week lock, settings and families read from the base the
// context is handed (Base); tests hand fakes.

#include "display/principal/MinuterieEcheance.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv {

class IBaseSauvegardeAutomatique;
class TBaseXiOV;
class TMulticastEventsManager;
class TParametresUtilisateur;
struct ISessionDeTravail;

// One family of a kind, at its rank (from 1) among the families of that kind.
struct TFamillePopUp
{
    QString Nom;
    // The family exists and has a name.
    bool Utilisable = true;
    // The user's data filter lets it through (read only while the filter is on).
    bool PasseLeFiltre = true;
};

struct TContexteFicheGlobales
{
    std::function<TDateTime()> Horloge;
    // A long operation runs (the application's exclusive mode): the timers wait.
    std::function<bool()> Occupe;
    TLimitesMinuterie Limites;

    // The base the program has open, read at each use; empty or null: no base (no first date,
    // nothing to lock, no settings, no families).
    std::function<TBaseXiOV*()> Base;

    // The loaded base's work session and the events manager its changes fire on; none without a
    // loaded base.
    std::function<ISessionDeTravail*()> Session;
    std::function<TMulticastEventsManager*()> EvenementsSession;
    // The loaded base as the automatic save sees it; none without a loaded base.
    std::function<IBaseSauvegardeAutomatique*()> BaseSauvegarde;
    // The developer option that counts the save frequency in minutes.
    std::function<bool()> SauvegardeEnMinutes;
    // The loaded base's first date; false without a loaded base.
    std::function<bool(TDateTime&)> PremiereDateBase;
    // Locks the elapsed weeks of the loaded base; raises on the service's error.
    std::function<void()> CloturerLesSemainesEcoulees;

    std::function<TParametresUtilisateur*()> ParametresUtilisateur;
    // The connected user may modify the base.
    std::function<bool()> ModeModification;
    std::function<std::vector<TFamillePopUp>(TypeGenreFamilles)> FamillesDuGenre;

    // The settings window on a branch and a page.
    std::function<void(const QString& ABranche, const QString& APage)> OuvrirParametres;
    // The current display again (AListeSeule: its primary list alone when a list kind is current).
    std::function<void(bool AListeSeule)> RafraichirAffichageCourant;
    // The current display's primary list: AInitialiser rebuilds it first; false without one.
    std::function<bool(bool AInitialiser)> ActualiserListePrimaire;
};

void CompleterContexteFicheGlobales(TContexteFicheGlobales& AContexte);

} // namespace orv

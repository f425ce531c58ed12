#pragma once
// IMondeParametresTemps: what the pages of the school year and of the day (public holidays and
// first Monday, hour labels, locked weeks) need of the session around them: the connected
// user's rights, the open base's time grid, holidays and hour labels with their services, what a
// new first Monday would lose, the main window's week panel, the automatic closing timer and
// today's date; the base, the access, the boxes and the refresh are the host's (IHoteEcran). The
// pages are handed one made over the open base; tests hand a fake (MondeParametresTempsEssai.h).
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TParametresLibelleHeure;
class TParametresTemps;
struct IServiceJourFerie;
struct IServiceLibelleHeure;
struct IServiceParametresTemps;
struct TypeJourFerie;

class IMondeParametresTemps : public IHoteEcran
{
public:
    // ---- rights
    // The connected user administers the current server profile.
    virtual bool AdministrateurProfil() const = 0;
    // The session lets the user modify the base (false in consultation mode).
    bool ModificationAutorisee() { return Acces() == TypeAcces::Modification; }
    bool EditionAutorisee() { return AdministrateurProfil() && ModificationAutorisee(); }
    // The user's preference: week numbers as calendar weeks.
    virtual bool SemainesCalendaires() const = 0;

    // ---- the open base (nil or empty without one)
    virtual const TParametresTemps* ParametresTemps() const = 0;
    virtual IPtr<IServiceParametresTemps> ServiceParametresTemps() = 0;
    // Every holiday, in order of start date.
    virtual std::vector<TypeJourFerie> JoursFeries() const = 0;
    virtual IPtr<IServiceJourFerie> ServiceJourFerie() = 0;
    virtual const TParametresLibelleHeure* LibellesHeure() const = 0;
    virtual IPtr<IServiceLibelleHeure> ServiceLibelleHeure() = 0;
    // What a new first Monday would lose: the booking requests of the base (every state, every
    // week) and whether students are assigned outside ADebut..AFin.
    virtual uint32_t NombreDemandesReservation() const = 0;
    virtual bool AffectationsElevesHorsDates(TDateTime ADebut, TDateTime AFin) const = 0;
    // "Semaine n (du … au …)".
    virtual QString TexteSemaineAvecDates(uint32_t ASemaine) const = 0;

    // ---- the clock
    virtual TDateTime Aujourdhui() const = 0;

    // ---- the main window
    // Its week panel shows the holidays and locked weeks again; with ANouveauPremierJour it
    // takes the base's first Monday too.
    virtual void ActualiserPanneauSemaines(bool ANouveauPremierJour) = 0;
    // The automatic closing: the elapsed weeks closed now and the timer armed for the next
    // week; or the timer stopped.
    virtual void CloturerSemainesEcouleesEtReprogrammer() = 0;
    virtual void ArreterClotureAutomatique() = 0;

    // ---- the session's boxes
    void Alerter(const QString& AMessage) { Message(AMessage, QString()); }
    virtual QString Traduire(QStringView ACle) const = 0;
};

// The translation of a key, or the French text when the dictionary has none.
QString TraduireTemps(const IMondeParametresTemps& AMonde, QStringView ACle, const QString& ADefaut);

// Runs a write of the base. A refusal (whatever the service raised) is told through the world's
// message box with its reason and answered as a failure; nothing escapes into the event loop.
TStatut EcrireTemps(IMondeParametresTemps& AMonde, const std::function<void()>& AEcriture);

} // namespace orv

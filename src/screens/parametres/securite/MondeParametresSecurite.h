#pragma once
// IMondeParametresSecurite: what the settings pages of the base's keeping (automatic backup,
// journals, teachers' password length) need of the session around them: the connected user's
// rights, the base file, the automatic-backup settings of the base with the program's backup
// timer, the configuration block and its service, the web-publication setting of the password
// length, the clock, the developer option counting backups in minutes, the folder chooser and
// the message box. The pages are handed one: the program's reads the open base at each call;
// tests hand a fake (MondeParametresSecuriteEssai.h).
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>

namespace orv {

class TParametresConfiguration;
struct IServiceParametresConfiguration;
struct TypeSauvegardeAutomatique;

class IMondeParametresSecurite
{
public:
    virtual ~IMondeParametresSecurite() = default;

    // ---- rights
    virtual bool AdministrateurProfil() const = 0;
    // False in consultation mode.
    virtual bool ModificationAutorisee() const = 0;
    bool EditionAutorisee() const { return AdministrateurProfil() && ModificationAutorisee(); }

    // ---- the open base (empty or nil without one)
    // The full path of the base file.
    virtual QString FichierBase() const = 0;
    virtual TypeSauvegardeAutomatique SauvegardeAutomatique() const = 0;
    // The base's setters of the automatic backup; a refusal raises.
    virtual void ModifierSauvegardeActive(bool AActive) = 0;
    virtual void ModifierSauvegardeRepertoire(const QString& ARepertoire) = 0;
    virtual void ModifierSauvegardeFrequence(uint32_t AFrequence) = 0;
    virtual void ModifierSauvegardeDateProchaine(TDateTime ADate) = 0;
    // The program's backup timer re-armed from the stored settings (stopped when off; a date
    // already reached backs up at once).
    virtual void ProgrammerSauvegardeAutomatique() = 0;
    // The developer option: the backup frequencies count in minutes instead of hours.
    virtual bool SauvegardeEnMinutes() const = 0;
    virtual const TParametresConfiguration* Configuration() const = 0;
    virtual IPtr<IServiceParametresConfiguration> ServiceConfiguration() = 0;
    // The length of the teachers' web passwords (0 when never stored); the setter raises on
    // refusal.
    virtual uint32_t LongueurMotDePasseProfesseur() const = 0;
    virtual void ModifierLongueurMotDePasseProfesseur(uint32_t ALongueur) = 0;

    // ---- the session
    virtual TDateTime Maintenant() const = 0;
    // The folder chooser starting on ADepart; empty when cancelled.
    virtual QString ChoisirRepertoire(const QString& ATitre, const QString& ABouton, const QString& ADepart) = 0;
    virtual void Alerter(const QString& AMessage) = 0;
    virtual QString Traduire(QStringView ACle) const = 0;
};

// The translation of a key, or the French text when the dictionary has none.
QString TraduireSecurite(const IMondeParametresSecurite& AMonde, QStringView ACle, const QString& ADefaut);

// Runs a write of the base. A refusal is told through the world's message box with its reason
// and answered as a failure; nothing escapes into the event loop.
TStatut EcrireSecurite(IMondeParametresSecurite& AMonde, const std::function<void()>& AEcriture);

} // namespace orv

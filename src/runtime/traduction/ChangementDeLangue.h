#pragma once
// Language switching. The language file "Config.lng", beside the program, names the language
// module of each language and of the default language, an optional address from which modules
// are updated, and whether the language menu is shown. Loading a module asks every registered
// notifiable (the translation dictionary among them) whether the change is possible, then
// attaches the module to every program module and tells each notifiable to make the change.
//
// Threads: the language state has its own lock, so a text looked up from another thread never
// sees a half-made switch; the switch itself and its notifications run on the user-interface
// thread.

#include "core/objet/IPtr.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "runtime/traduction/NotifiableChangementDeLangue.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <optional>

namespace orv {

// Limits of a module update. A module is a few megabytes and its digest 32 characters; the
// whole update (digest and module) has one deadline, whatever the pace the server sends at.
inline constexpr qint64 TailleMaxDigestModule = 1024;
inline constexpr int DelaiMaxMiseAJourMs = 60000;
// "Config.lng" holds a few lines.
inline constexpr qint64 TailleMaxConfigLangue = 64 * 1024;

// What a transfer may take: at most TailleMax bytes, until Echeance, unless Abandon is set.
struct TLimitesTransfert
{
    qint64 TailleMax = TailleMaxModuleLangue;
    QDeadlineTimer Echeance{QDeadlineTimer::Forever};
    const std::atomic<bool>* Abandon = nullptr;
};

// Fetches the bytes at an address (a folder URL followed by a file name); none on failure, when
// there would be more than ALimites.TailleMax bytes, past the deadline or once abandoned.
using TTransportMiseAJour = std::function<std::optional<QByteArray>(const QUrl&, const TLimitesTransfert&)>;

// One language-module file being loaded.
class TModuleDeRessources
{
public:
    explicit TModuleDeRessources(QString ANomFichier);
    ~TModuleDeRessources();
    TModuleDeRessources(const TModuleDeRessources&) = delete;
    TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

    // Loads the file when no handle is held; with AAppelantProprietaire the caller takes the
    // handle over and the next call loads the file again.
    HMODULE Handle(bool AAppelantProprietaire);
    void AttacherATousLesModules();
    // Brings the file up to date from the update address, within DelaiMaxMiseAJourMs (or the
    // delay set for tests) and the size limits. A new module is downloaded beside the old one,
    // checked against its published MD5 digest, and only then takes its place: a failed,
    // oversized, late or unverifiable download leaves the old module as it was. The digest
    // checks the transfer; over plain http: it does not tell who served the module.
    bool MettreAJour(const QString& ACheminMiseAJour, const std::atomic<bool>* AAbandon = nullptr);

    const QString& NomFichier() const { return FNomFichier; }

private:
    QString FNomFichier;
    HMODULE FDernierHandle = 0;
};

class TChangementDeLangue
{
public:
    static bool EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
    static bool DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
    static bool MenuChangementDeLangueAutorise();
    // ALocale none stands for the locale 0: only a "Defaut" line (or an empty key) matches.
    static QString NomModulePourLaLocale(const std::optional<QLocale>& ALocale, bool AAvecVerifPresenceDll);
    // Loads a module after checking it completely (its translation base above all): a module
    // that is not one, or whose translation base is empty or damaged, is refused (false, the
    // reason in the log) and the current language stays. With an update address, a module
    // that is there is loaded at once and updated in the background for the next start; one
    // that is missing is fetched first.
    static bool ChargerModuleDeRessources(const QString& AFichierRessources);
    static bool ChargerModuleDeRessources(const std::optional<QLocale>& ALocale);
    static QString CheminMiseAJour();

    // Where "Config.lng" and the modules lie (the program's folder unless set) and how
    // updates are fetched (files and HTTP unless set). Setting either forgets the language
    // file read so far.
    static void DefinirDossierProgramme(const QString& ADossier);
    static void DefinirTransport(TTransportMiseAJour ATransport);
    static TTransportMiseAJour Transport();
    // The deadline of an update (DelaiMaxMiseAJourMs unless set; tests shorten it).
    static void DefinirDelaiMiseAJour(int AMillisecondes);
    static int DelaiMiseAJour();
    // Waits for the background update, if one runs; with AAbandonner it is asked to stop first.
    // Runs by itself when the application object goes.
    static void AttendreMiseAJourEnFond(bool AAbandonner);
    // Stops a background update, forgets the language file, the notifiables and the settings
    // above (tests).
    static void Reinitialiser();
};

} // namespace orv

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
//
// The French language module:
// The program's texts are looked up by key (`Txt_` and its companions, the key tables of menus,
// columns, captions and rights) in the translation base "CHAINES" of the language module that
// "Config.lng" names beside the program. Decisions:
//
// - **Readable source, made by the build.** The French texts are kept in
//   `src/runtime/traduction/francais/Chaines.txt`, one `KEY=TEXT` a line ("\n" a line break, "\\" a
//   backslash), sorted by key. `scripts/module-langue` turns it into the module "Orvanel_fr.lng"
//   (the layout of `runtime/traduction/LangueFichier.h`, entries escaped as XML) and writes
//   "Config.lng" (`Defaut=Orvanel_fr.lng`) beside the program (`apps/orvanel`: a custom target the
//   program depends on), and beside the translation tests, which load it and compare every line's
//   text with what `Txt_` answers. A file is rewritten only when its bytes change, so an unchanged
//   source costs nothing to the build; the script is standard-library Python, which the build
//   already needs.
//
// - **Every key has its text.** `scripts/cles-traduction` lists the keys the code asks for: every
//   string literal inside the key argument of `Txt_`, `TxtXml_`, `TxtFormat_`, `TxtOuDefaut` and the
//   start-up's `Texte` (both keys of a choice such as `Txt_(n == 1 ? u"A" : u"B")`), and every
//   literal of the program's sources written like a key of the families "Sup…", "Ecr…", "Ecran…"
//   followed by a capital (the key tables); tests and test helpers are not read, and a few literals
//   of those families that are not keys are listed in the script. The test `orv_cles_traduction`
//   runs it with `--check` and names each key without its French text, so a new screen brings its
//   texts with it. Keys differing only by case are one key (the dictionary compares without regard
//   to case).
//
// - **The texts.** Where the code gives a French fall-back (`TxtOuDefaut`, the start-up's texts, the
//   column titles) the module holds that text; elsewhere a short French text of the screen's
//   vocabulary. Texts used as format strings keep their placeholders: "%s", "%d" for `Format` and
//   `TxtFormat_`, "%1" where the code completes them with `arg`. Day names are lower case (the day
//   routines capitalise them where asked).
//
// - **Tests keep their own world.** A test executable has no "Config.lng" in its folder, so `Txt_`
//   answers empty there unless the test loads a module itself (`TraductionsEssai.h`).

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

#pragma once
// Language switching. The language file "Config.lng", beside the program, names the language
// module of each language and of the default language, an optional address from which modules
// are updated, and whether the language menu is shown. Loading a module asks every registered
// notifiable (the translation dictionary among them) whether the change is possible, then
// attaches the module to every program module and tells each notifiable to make the change.

#include "core/objet/IPtr.h"
#include "core/traduction/ModulesProcessus.h"
#include "core/traduction/NotifiableChangementDeLangue.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace orv {

// Fetches the bytes at an address (a folder URL followed by a file name); none on failure.
using TTransportMiseAJour = std::function<std::optional<QByteArray>(const QUrl&)>;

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
    // Brings the file up to date from the update address. A new module is downloaded beside
    // the old one, checked against its published MD5 digest, and only then takes its place: a
    // failed or unverifiable download leaves the old module as it was.
    bool MettreAJour(const QString& ACheminMiseAJour);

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
    static bool ChargerModuleDeRessources(const QString& AFichierRessources);
    static bool ChargerModuleDeRessources(const std::optional<QLocale>& ALocale);
    static QString CheminMiseAJour();

    // Where "Config.lng" and the modules lie (the program's folder unless set) and how
    // updates are fetched (files and HTTP unless set). Setting either forgets the language
    // file read so far.
    static void DefinirDossierProgramme(const QString& ADossier);
    static void DefinirTransport(TTransportMiseAJour ATransport);
    static TTransportMiseAJour Transport();
    // Forgets the language file, the notifiables and the settings above (tests).
    static void Reinitialiser();
};

} // namespace orv

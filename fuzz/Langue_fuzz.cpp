// Fuzz harness over the language files: language modules and "Config.lng". The input is
//   byte 0      bit 0: the bytes are "Config.lng", else a language module;
//   bytes 1..   the file.
// A module is read as a file of sections, its translation base and resource-string map are
// analysed, and it is loaded as the language of a program whose dictionary exists: a damaged
// module must be refused and every text must still answer. "Config.lng" is read and asked for
// the module of a few locales: every module named must lie in the program's folder. A crash, a
// sanitizer report, an exception out of a lookup or a module named outside the folder is a fault.

#include "platform/rtl/Possede.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ResourceString.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace orv;

namespace {

ORV_RESOURCESTRING(Fuzz_RS_Texte, 64100, "Texte intégré")
// The run-time library's string whose presence the start-up check looks for.
ORV_RESOURCESTRING(SysConst_SIntOverflow_Fuzz, 65535, "Dépassement de capacité d'entier")

Possede<QTemporaryDir> GDossierLangue;

void Ecrire(const QString& ANom, const QByteArray& AOctets)
{
    QFile f(GDossierLangue->filePath(ANom));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(AOctets);
}

void LireModule(const QByteArray& AOctets)
{
    const auto sections = TLangueFichier::Lire(AOctets);
    if (sections) {
        // Only a crash counts here: a refused base is an answer like any other.
        (void)TDictionnaire::AnalyserChaines(sections->value(QStringLiteral("CHAINES")));
        TTableTraductions table;
        try {
            TDictionnaire::AnalyserDRC(table, DepuisCp1252(sections->value(QStringLiteral("DRC"))),
                                       TModulesProcessus::ModuleProgramme());
        } catch (const Exception&) {
            // A malformed identifier in a map is reported by raising.
        }
    }
    // Loaded over a language in place: refused or taken, texts keep answering.
    TChangementDeLangue::Reinitialiser();
    TDictionnaire::Reinitialiser();
    TModulesProcessus::Reinitialiser();
    TModulesProcessus::DeclarerResourceStrings({&Fuzz_RS_Texte, &SysConst_SIntOverflow_Fuzz});
    TChangementDeLangue::DefinirDossierProgramme(GDossierLangue->path());
    if (!TChangementDeLangue::ChargerModuleDeRessources(GDossierLangue->filePath(QStringLiteral("base.lng"))))
        std::abort(); // the module in place must load
    Ecrire(QStringLiteral("fuzz.lng"), AOctets);
    TChangementDeLangue::ChargerModuleDeRessources(GDossierLangue->filePath(QStringLiteral("fuzz.lng")));
    try {
        (void)Txt_(u"K");
        (void)TxtXml_(u"Autre");
        (void)LoadResString(Fuzz_RS_Texte);
        VerifierModuleDeRessources();
    } catch (...) {
        std::abort();
    }
}

void LireConfig(const QByteArray& AOctets)
{
    Ecrire(QStringLiteral("Config.lng"), AOctets);
    TChangementDeLangue::DefinirDossierProgramme(GDossierLangue->path()); // forgets the former reading
    (void)TChangementDeLangue::CheminMiseAJour();
    (void)TChangementDeLangue::MenuChangementDeLangueAutorise();
    const QString dossier = QDir(GDossierLangue->path()).canonicalPath();
    const std::optional<QLocale> locales[] = {std::nullopt, QLocale(QLocale::French, QLocale::France),
                                              QLocale(QLocale::English, QLocale::UnitedKingdom)};
    for (const auto& locale : locales) {
        const QString nom = TChangementDeLangue::NomModulePourLaLocale(locale, false);
        if (!nom.isEmpty() && QFileInfo(QDir::cleanPath(nom)).absolutePath() != dossier)
            std::abort(); // a module named outside the program's folder
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_langue";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    // The refusals are the readers' daily work here: not logged at every input.
    QLoggingCategory::setFilterRules(QStringLiteral("orv.*=false"));
    GDossierLangue = FairePossede<QTemporaryDir>();
    Ecrire(QStringLiteral("base.lng"),
           TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), QByteArray("<chaine cle=\"K\">Base</chaine>")}}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    const QByteArray fichier(reinterpret_cast<const char*>(AData + 1), static_cast<qsizetype>(ATaille - 1));
    if (AData[0] & 1)
        LireConfig(fichier);
    else
        LireModule(fichier);
    return 0;
}

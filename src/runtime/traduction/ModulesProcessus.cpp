/*
 * Keeps the process-wide table of modules: program modules as owned records in list order,
 * language modules as maps of sections, their handles drawn from one counter. A language file is
 * read and parsed first and enters the table only when valid. TrouverRessource looks a handle up
 * among the language modules, then among the program modules, whose DRC text is built on request
 * from the declared resource strings. One lock covers the whole state.
 */
#include "runtime/traduction/ModulesProcessus.h"

#include "core/objet/Immortel.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ResourceString.h"
#include "platform/rtl/Cp1252.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <mutex>

namespace orv {

namespace {

// The counter starts at 0x100, so a handle it gives equals neither this one nor 0, the value for
// none.
constexpr HMODULE KModuleProgramme = 1;

struct EtatModules
{
    // Recursive because TrouverRessource calls DRC with the lock held, and DRC takes it again on
    // the same thread.
    std::recursive_mutex Verrou;
    // Held through owning pointers: Liste and Module hand out the records' addresses, which must
    // not move when the vector grows.
    std::vector<Possede<TModuleProcessus>> Modules;
    QHash<HMODULE, QHash<QString, QByteArray>> Bibliotheques;
    // Reinitialiser leaves the counter alone, so a handle kept from before a reset does not name a
    // newer module.
    HMODULE Suivant = 0x100;

    EtatModules() { Reinitialiser(); }

    void Reinitialiser()
    {
        // The program's record is replaced too: pointers to it, its declared strings and its
        // attached language module all end here.
        Modules.clear();
        Bibliotheques.clear();
        auto programme = FairePossede<TModuleProcessus>();
        programme->Instance = KModuleProgramme;
        // The state may be built before the application object exists; the file path cannot be
        // asked then.
        programme->NomFichier = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                             : QStringLiteral("orvanel");
        Modules.push_back(std::move(programme));
    }

    TModuleProcessus* Trouver(HMODULE h)
    {
        for (auto& m : Modules)
            if (m->Instance == h)
                return m.get();
        return nullptr;
    }
};

// Never destroyed: resource strings may be loaded while the process exits.
EtatModules& EtatDesModules()
{
    static TImmortel<EtatModules> etat;
    return *etat;
}

// Keeps a text on one line of the DRC with its closing quote recognisable: a CR LF pair becomes
// the four characters \r\n, and a quote gets a backslash.
QString EchapperDRC(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': r += QLatin1String("\\\\"); break;
        case '"': r += QLatin1String("\\\""); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\n': r += QLatin1String("\\n"); break;
        default: r += c;
        }
    }
    return r;
}

} // namespace

HMODULE TModulesProcessus::ModuleProgramme()
{
    return KModuleProgramme;
}

QList<TModuleProcessus*> TModulesProcessus::Liste()
{
    std::lock_guard g(EtatDesModules().Verrou);
    QList<TModuleProcessus*> r;
    for (auto& m : EtatDesModules().Modules)
        r.append(m.get());
    return r;
}

TModuleProcessus* TModulesProcessus::Module(HMODULE AInstance)
{
    std::lock_guard g(EtatDesModules().Verrou);
    return EtatDesModules().Trouver(AInstance);
}

HMODULE TModulesProcessus::AjouterModule(const QString& ANomFichier)
{
    std::lock_guard g(EtatDesModules().Verrou);
    auto m = FairePossede<TModuleProcessus>();
    m->Instance = EtatDesModules().Suivant++;
    m->NomFichier = ANomFichier;
    const HMODULE h = m->Instance;
    EtatDesModules().Modules.push_back(std::move(m));
    return h;
}

void TModulesProcessus::RetirerModule(HMODULE AInstance)
{
    std::lock_guard g(EtatDesModules().Verrou);
    // The program's record has to stay, since handle 0 and InstanceRessourcesProgramme lead to it.
    if (AInstance == KModuleProgramme)
        return;
    auto& ms = EtatDesModules().Modules;
    for (auto it = ms.begin(); it != ms.end(); ++it)
        if ((*it)->Instance == AInstance) {
            // Erasing invalidates the iterator, so the loop must end here.
            ms.erase(it);
            return;
        }
}

void TModulesProcessus::DeclarerResourceStrings(std::initializer_list<const TResourceString*> AChaines,
                                                HMODULE AModule)
{
    std::lock_guard g(EtatDesModules().Verrou);
    // Handle 0 means the program; an unknown handle declares nothing.
    TModuleProcessus* m = EtatDesModules().Trouver(AModule ? AModule : KModuleProgramme);
    if (!m)
        return;
    // Compared by address: declaring the same string object twice adds it once.
    for (const TResourceString* c : AChaines)
        if (!m->ResourceStrings.contains(c))
            m->ResourceStrings.append(c);
}

void TModulesProcessus::DeclarerChaineNumerotee(int32_t ANumero, const QString& ATexte, HMODULE AModule)
{
    std::lock_guard g(EtatDesModules().Verrou);
    // A number declared again replaces the earlier text.
    if (TModuleProcessus* m = EtatDesModules().Trouver(AModule ? AModule : KModuleProgramme))
        m->TableChaines.insert(ANumero, ATexte);
}

QByteArray TModulesProcessus::DRC(HMODULE AModule)
{
    std::lock_guard g(EtatDesModules().Verrou);
    const TModuleProcessus* m = EtatDesModules().Trouver(AModule);
    if (!m || m->ResourceStrings.isEmpty())
        return {};
    QString t = QStringLiteral("/* Resource strings of %1 */\r\n").arg(m->NomFichier);
    // Names are bound to numbers first, padded to five digits, and the table then uses the names:
    // identifier 42 gives "#define X 00042", then X with its quoted text.
    for (const TResourceString* c : m->ResourceStrings)
        t += QStringLiteral("#define %1 %2\r\n")
                 .arg(QLatin1String(c->Nom))
                 .arg(c->Identifiant, 5, 10, QLatin1Char('0'));
    t += QLatin1String("STRINGTABLE\r\nBEGIN\r\n");
    for (const TResourceString* c : m->ResourceStrings)
        t += QStringLiteral("\t%1,\t\"%2\"\r\n").arg(QLatin1String(c->Nom), EchapperDRC(c->TexteIntegre()));
    t += QLatin1String("END\r\n");
    return VersCp1252(t);
}

HMODULE TModulesProcessus::ChargerBibliothequeDonnees(const QString& ANomFichier)
{
    QFile f(ANomFichier);
    // The size is asked before reading, so an oversized file is not taken into memory.
    if (ANomFichier.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > TailleMaxModuleLangue)
        return 0;
    const QByteArray octets = f.readAll();
    if (octets.size() > TailleMaxModuleLangue) // grown since its size was asked
        return 0;
    auto sections = TLangueFichier::Lire(octets);
    if (!sections)
        return 0;
    // Locked only now: reading and parsing the file do not hold up lookups on other threads.
    std::lock_guard g(EtatDesModules().Verrou);
    const HMODULE h = EtatDesModules().Suivant++;
    EtatDesModules().Bibliotheques.insert(h, *sections);
    return h;
}

void TModulesProcessus::LibererBibliotheque(HMODULE AInstance)
{
    std::lock_guard g(EtatDesModules().Verrou);
    EtatDesModules().Bibliotheques.remove(AInstance);
}

bool TModulesProcessus::EstBibliothequeChargee(HMODULE AInstance)
{
    std::lock_guard g(EtatDesModules().Verrou);
    return EtatDesModules().Bibliotheques.contains(AInstance);
}

std::optional<QByteArray> TModulesProcessus::TrouverRessource(HMODULE AModule, const QString& ANom)
{
    std::lock_guard g(EtatDesModules().Verrou);
    const auto b = EtatDesModules().Bibliotheques.constFind(AModule);
    if (b != EtatDesModules().Bibliotheques.constEnd()) {
        const auto s = b->constFind(ANom);
        // A known language module settles the answer: an absent section gives none and does not
        // fall back to a program module.
        if (s == b->constEnd())
            return std::nullopt;
        return *s;
    }
    if (const TModuleProcessus* m = EtatDesModules().Trouver(AModule)) {
        const auto r = m->Ressources.constFind(ANom);
        if (r != m->Ressources.constEnd())
            return *r;
        // A raw resource registered under this name goes first. Without declared strings the
        // answer is none, whereas DRC alone would give empty bytes.
        if (ANom == QLatin1String("DRC") && !m->ResourceStrings.isEmpty())
            return DRC(AModule);
    }
    return std::nullopt;
}

HMODULE TModulesProcessus::InstanceRessourcesProgramme()
{
    std::lock_guard g(EtatDesModules().Verrou);
    const TModuleProcessus* m = EtatDesModules().Trouver(KModuleProgramme);
    // A zero InstanceRessources means that the module reads its own resources.
    return m && m->InstanceRessources ? m->InstanceRessources : KModuleProgramme;
}

void TModulesProcessus::Reinitialiser()
{
    std::lock_guard g(EtatDesModules().Verrou);
    EtatDesModules().Reinitialiser();
}

} // namespace orv

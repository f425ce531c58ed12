#include "runtime/traduction/HooksTraduction.h"

#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "platform/rtl/Format.h"
#include "platform/system/FichierEntier.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace orv {

namespace {
std::mutex GVerrouDRC;
QString GFichierDRC;
// Set while a resource-string lookup is under way on this thread. The guard is against a
// nested call (the lookup loading a resource string itself), which can only come from the same
// thread: a flag shared by all threads would hand the built-in text to every other thread
// looking up at the same moment.
thread_local bool GRechercheEnCours = false;
} // namespace

void InstallerHooksTraduction()
{
    // Nothing to install: the program calls the routing routines itself.
}

QString NomFichierDRCDesHooks()
{
    std::lock_guard g(GVerrouDRC);
    return GFichierDRC;
}

void DefinirFichierDRCDeveloppement(const QString& ANomFichier)
{
    std::lock_guard g(GVerrouDRC);
    GFichierDRC = ANomFichier;
}

HMODULE LoadResourceModuleModifiee(const QString& ANomModule)
{
    TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>());
    for (const TModuleProcessus* m : TModulesProcessus::Liste())
        if (m->NomFichier == ANomModule)
            return m->InstanceRessources ? m->InstanceRessources : m->Instance;
    return 0;
}

QString LoadResStringModifiee(const TResourceString& AChaine)
{
    if (GRechercheEnCours)
        return AChaine.TexteIntegre();
    GRechercheEnCours = true;
    struct Fin
    {
        ~Fin() { GRechercheEnCours = false; }
    } fin;
    const QString r = TxtRessource_(AChaine.Identifiant, TModulesProcessus::ModuleProgramme());
    // A string that no map binds (not declared to its module) keeps its built-in text rather
    // than vanishing; a declared one with an empty built-in text and no translation stays empty.
    return r.isEmpty() ? AChaine.TexteIntegre() : r;
}

QString LoadResString(const TResourceString& AChaine)
{
    return LoadResStringModifiee(AChaine);
}

QString LoadStrModifiee(int32_t ANumero)
{
    for (const TModuleProcessus* m : TModulesProcessus::Liste()) {
        const auto it = m->TableChaines.constFind(ANumero);
        if (it != m->TableChaines.constEnd())
            return it->left(1023);
    }
    return QString();
}

QString FmtLoadStrModifiee(int32_t ANumero, std::initializer_list<TVarRec> AArguments)
{
    return Format(LoadStrModifiee(ANumero), AArguments);
}

QByteArray TUtilitaireFichier::LireFichier(const QString& ANom)
{
    QFile f(ANom);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TUtilitaireFichier::EcrireFichier(const QString& ANom, const QByteArray& AOctets)
{
    return bool(EnregistrerFichierEntier(ANom, AOctets));
}

QString TUtilitaireFichier::NomFichierPourComparaison(const QString& ANom)
{
    const QFileInfo i(ANom);
    const QString canonique = i.canonicalFilePath();
    return canonique.isEmpty() ? i.absoluteFilePath() : canonique;
}

bool TUtilitaireFichier::DesignentLeMemeFichier(const QString& ANom1, const QString& ANom2)
{
    return NomFichierPourComparaison(ANom1) == NomFichierPourComparaison(ANom2);
}

} // namespace orv

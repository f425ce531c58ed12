/*
 * Switches the program's modules to a resource library chosen by language, after an optional
 * update from a configured location. Config.lng maps language keys to library files; one function
 * picks the candidate, another refreshes it against a published MD5, loads it, asks the registered
 * notifiables for consent, attaches it to the modules and tells the notifiables. Folder, cached
 * configuration, transport and notifiables form one process-wide state behind one lock. That lock
 * is released before notifiables are questioned or told and before a transfer runs.
 */
#include "core/traduction/ChangementDeLangue.h"

#include "core/objet/Immortel.h"
#include "core/traduction/Hachage.h"
#include "platform/rtl/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

#include <memory>
#include <mutex>
#include <vector>

namespace orv {

namespace {

struct EtatLangue
{
    // Recursive, so that an object destroyed by a release made under the lock can call back into
    // this code on the same thread.
    std::recursive_mutex Verrou;
    QString Dossier;
    // Tells "not read yet" from "read, but missing or empty", which Config alone cannot show.
    bool ConfigLu = false;
    QString Config;
    // Empty means TransportParDefaut.
    TTransportMiseAJour Transport;
    // The notifiables, each held with a reference, in registration order; the list exists
    // only while it has members.
    std::unique_ptr<std::vector<IPtr<INotifiableChangementDeLangue>>> Notifiables;
};

EtatLangue& EtatDeLaLangue()
{
    static TImmortel<EtatLangue> e;
    return *e;
}

// A folder set by DefinirDossierProgramme comes first. The application's own folder can be asked
// for only once a QCoreApplication exists; before that the current folder serves.
QString DossierProgramme()
{
    auto& e = EtatDeLaLangue();
    if (!e.Dossier.isEmpty())
        return e.Dossier;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// "Config.lng", read at the first need and kept for the run, even when missing.
const QString& Config()
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    if (!e.ConfigLu) {
        // Set before the opening, so a missing file is not tried again at each call.
        e.ConfigLu = true;
        QFile f(QDir(DossierProgramme()).filePath(QStringLiteral("Config.lng")));
        if (f.open(QIODevice::ReadOnly)) {
            e.Config = DepuisCp1252(f.readAll());
        }
    }
    return e.Config;
}

// The value of a "KEY=" line that is not the file's first line.
QString ValeurApresSautDeLigne(const QString& cle)
{
    const QString& c = Config();
    // The line break in the marker keeps a longer key that ends the same way from matching. With
    // "\r\nCle=abc\r\n" and the key "Cle=", the marker is 6 characters long and the value starts
    // right after it, giving "abc"; without a closing break the value runs to the end of the text.
    const QString marque = QLatin1String("\r\n") + cle;
    const qsizetype p = c.indexOf(marque);
    if (p < 0)
        return QString();
    const qsizetype debut = p + marque.size();
    qsizetype fin = c.indexOf(QLatin1String("\r\n"), debut);
    if (fin < 0)
        fin = c.size();
    return c.mid(debut, fin - debut);
}

// Keeps the rule that the list is either null or has members. The caller holds the lock.
void ViderSiVide()
{
    auto& e = EtatDeLaLangue();
    if (e.Notifiables && e.Notifiables->empty())
        e.Notifiables.reset();
}

std::optional<QByteArray> TransportParDefaut(const QUrl& AUrl)
{
    // An address without a scheme is taken as a plain file path.
    if (AUrl.isLocalFile() || AUrl.scheme().isEmpty()) {
        QFile f(AUrl.isLocalFile() ? AUrl.toLocalFile() : AUrl.toString());
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }
    if (AUrl.scheme() != QLatin1String("http") && AUrl.scheme() != QLatin1String("https"))
        return std::nullopt;
    QNetworkAccessManager reseau;
    QNetworkRequest requete(AUrl);
    // In milliseconds: a transfer that stalls for 30 seconds is aborted, which ends the wait below
    // with an error and so with no content.
    requete.setTransferTimeout(30000);
    // Declared after the manager so that it is destroyed first; the manager is its parent and
    // would otherwise delete it too.
    std::unique_ptr<QNetworkReply> reponse(reseau.get(requete));
    QEventLoop boucle;
    QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    // A reply that is already finished will not signal again, and the loop would never quit. User
    // input is held back during the wait, while timers and network events still run.
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (reponse->error() != QNetworkReply::NoError)
        return std::nullopt;
    return reponse->readAll();
}

TypeMD5 MD5DeFichier(const QString& nom, bool& ok)
{
    QFile f(nom);
    // The caller must look at ok before using the digest: an unreadable file also returns a value.
    ok = f.open(QIODevice::ReadOnly);
    if (!ok)
        return {};
    return HacherFluxMD5(f);
}

TypeMD5 MD5DeOctets(const QByteArray& o)
{
    const QByteArray d = HacherBuffer(CALG_MD5, o.constData(), o.size(), 16);
    TypeMD5 r{};
    // Copies as many bytes as the hash returns, so r must have room for them; an MD5 is 16 bytes.
    std::copy(d.begin(), d.end(), r.begin());
    return r;
}

// The 32-character digest published beside a module, or none.
std::optional<QString> DigestPublie(const QUrl& url)
{
    const auto o = TChangementDeLangue::Transport()(url);
    // Only the first 32 characters count, so a file name after the digest does no harm; a shorter
    // answer counts as no digest.
    if (!o || o->size() < 32)
        return std::nullopt;
    return QString::fromLatin1(o->left(32));
}

} // namespace

// --- TModuleDeRessources ----------------------------------------------------------------------

TModuleDeRessources::TModuleDeRessources(QString ANomFichier) : FNomFichier(std::move(ANomFichier)) {}

TModuleDeRessources::~TModuleDeRessources()
{
    // Frees only a handle still held here; one given away by Handle(true) has left 0 behind.
    if (FDernierHandle)
        TModulesProcessus::LibererBibliotheque(FDernierHandle);
}

// Loads at the first need and again after a handle has been given away. With false the handle
// stays this object's and dies with it; with true the caller must free it. A failed load leaves 0,
// so the next call tries again.
HMODULE TModuleDeRessources::Handle(bool AAppelantProprietaire)
{
    if (!FDernierHandle)
        FDernierHandle = TModulesProcessus::ChargerBibliothequeDonnees(FNomFichier);
    const HMODULE h = FDernierHandle;
    if (AAppelantProprietaire)
        FDernierHandle = 0;
    return h;
}

void TModuleDeRessources::AttacherATousLesModules()
{
    for (TModuleProcessus* m : TModulesProcessus::Liste()) {
        // A module whose resource handle equals its own instance uses its built-in resources, and
        // that handle must not be freed.
        if (m->InstanceRessources && m->InstanceRessources != m->Instance)
            TModulesProcessus::LibererBibliotheque(m->InstanceRessources);
        // Each module receives a handle of its own, so each can free it separately at the next
        // change. The first one takes the handle already loaded, if there is one.
        m->InstanceRessources = Handle(true);
    }
}

bool TModuleDeRessources::MettreAJour(const QString& ACheminMiseAJour)
{
    const QString nomCourt = QFileInfo(FNomFichier).fileName();
    // Plain concatenation, so the configured path must end with its separator: "maj/" and "fr.dll"
    // give "maj/fr.dll" and "maj/fr.dll.md5".
    const QUrl url(ACheminMiseAJour + nomCourt);
    const QUrl urlDigest(ACheminMiseAJour + nomCourt + QLatin1String(".md5"));
    const std::optional<QString> digest = DigestPublie(urlDigest);

    // True means the file in place matches the published digest. When it already does, nothing is
    // downloaded.
    if (QFileInfo::exists(FNomFichier) && digest) {
        bool lu = false;
        const TypeMD5 local = MD5DeFichier(FNomFichier, lu);
        if (lu && OctetsEnHexa(local).compare(*digest, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Without a published digest the download cannot be checked: keep what is there.
    if (!digest)
        return false;
    const auto octets = TChangementDeLangue::Transport()(url);
    // The content is checked in memory before the file is touched. Case is ignored because
    // hexadecimal digits may be published in either.
    if (!octets || OctetsEnHexa(MD5DeOctets(*octets)).compare(*digest, Qt::CaseInsensitive) != 0)
        return false;
    // Writes beside the target and replaces it only at commit, so a failure on the way leaves the
    // previous library intact.
    QSaveFile f(FNomFichier);
    if (!f.open(QIODevice::WriteOnly) || f.write(*octets) != octets->size())
        return false;
    return f.commit();
}

// --- TChangementDeLangue -----------------------------------------------------------------------

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable)
{
    if (!ANotifiable)
        return false;
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    if (!e.Notifiables)
        e.Notifiables = std::make_unique<std::vector<IPtr<INotifiableChangementDeLangue>>>();
    // Compared by address: registering the same object twice answers false and takes no second
    // reference.
    for (const auto& n : *e.Notifiables)
        if (n.get() == ANotifiable)
            return false;
    e.Notifiables->emplace_back(ANotifiable);
    return true;
}

bool TChangementDeLangue::DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable)
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    if (!e.Notifiables)
        return false;
    auto& l = *e.Notifiables;
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->get() == ANotifiable) {
            // Released after leaving the list, so a release that frees the object finds the
            // list consistent.
            IPtr<INotifiableChangementDeLangue> retire = std::move(*it);
            l.erase(it);
            // May free the vector itself, so neither l nor it may be used from here on.
            ViderSiVide();
            return true;
        }
    ViderSiVide();
    return false;
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise()
{
    // The leading line break means that an entry on the first line of the file is not seen.
    return Config().contains(QLatin1String("\r\nMenuChangementDeLangue=Visible"));
}

QString TChangementDeLangue::CheminMiseAJour()
{
    return ValeurApresSautDeLigne(QStringLiteral("CheminMiseAJour="));
}

QString TChangementDeLangue::NomModulePourLaLocale(const std::optional<QLocale>& ALocale, bool AAvecVerifPresenceDll)
{
    const QString& c = Config();
    if (c.isEmpty())
        return QString();
    QString langue, complet;
    if (ALocale) {
        // "fr_CA" gives the keys "fr" and "fr-CA".
        const QStringList parties = ALocale->name().split(QLatin1Char('_'));
        langue = parties.value(0);
        complet = langue + QLatin1Char('-') + parties.value(1);
    }
    const QString miseAJour = CheminMiseAJour();
    const QDir dossier(DossierProgramme());
    const QStringList lignes = c.split(QLatin1String("\r\n"));
    // The order of the file decides, not the precision of the key. With "fr=a.dll" above
    // "fr-CA=b.dll", the locale fr_CA gets a.dll, so precise keys belong first and "Defaut" last.
    for (const QString& ligne : lignes) {
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal < 0)
            continue;
        const QString cle = ligne.left(egal);
        if (cle != complet && cle != langue && cle != QLatin1String("Defaut"))
            continue;
        const QString candidat = dossier.filePath(ligne.mid(egal + 1));
        // A missing library is still a candidate when an update path is configured, since
        // MettreAJour may fetch it before loading.
        if (!AAvecVerifPresenceDll || QFileInfo::exists(candidat) || !miseAJour.isEmpty())
            return candidat;
    }
    return QString();
}

bool TChangementDeLangue::ChargerModuleDeRessources(const QString& AFichierRessources)
{
    TModuleDeRessources module(AFichierRessources);
    const QString miseAJour = CheminMiseAJour();
    // The result is not looked at: when the update fails, the library already in place is loaded.
    if (!miseAJour.isEmpty())
        module.MettreAJour(miseAJour);
    // The module object keeps ownership for now, so that a refusal below frees the handle on
    // return.
    const HMODULE h = module.Handle(false);
    if (!h)
        return false;
    // Asked and told over a copy: a notifiable may register or unregister while answering.
    std::vector<IPtr<INotifiableChangementDeLangue>> notifiables;
    {
        auto& e = EtatDeLaLangue();
        std::lock_guard g(e.Verrou);
        if (e.Notifiables)
            notifiables = *e.Notifiables;
    }
    // Everyone is asked before anything changes, and the first refusal ends the attempt.
    for (const auto& n : notifiables)
        if (!n->ChangementDeLanguePossible(h))
            return false; // the module object frees the handle; nothing changed
    // Passes h to the first module in the list, which keeps it loaded for the calls below. The
    // notifiables are told afterwards, when the new resources are in place.
    module.AttacherATousLesModules();
    for (const auto& n : notifiables)
        n->EffectuerChangementDeLangue(h);
    {
        auto& e = EtatDeLaLangue();
        std::lock_guard g(e.Verrou);
        ViderSiVide();
    }
    return true;
}

bool TChangementDeLangue::ChargerModuleDeRessources(const std::optional<QLocale>& ALocale)
{
    const QString nom = NomModulePourLaLocale(ALocale, true);
    if (nom.isEmpty())
        return false;
    return ChargerModuleDeRessources(nom);
}

void TChangementDeLangue::DefinirDossierProgramme(const QString& ADossier)
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    e.Dossier = ADossier;
    // Drops the cached text, so the next need reads Config.lng from the new folder.
    e.ConfigLu = false;
    e.Config.clear();
}

void TChangementDeLangue::DefinirTransport(TTransportMiseAJour ATransport)
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    e.Transport = std::move(ATransport);
}

// Answers a copy, so the caller runs it without the lock and a later DefinirTransport does not
// disturb a transfer under way.
TTransportMiseAJour TChangementDeLangue::Transport()
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    return e.Transport ? e.Transport : TTransportMiseAJour(&TransportParDefaut);
}

void TChangementDeLangue::Reinitialiser()
{
    auto& e = EtatDeLaLangue();
    // Declared outside the locked block so that the references are released after the lock is
    // given up, when the state is already reset.
    std::unique_ptr<std::vector<IPtr<INotifiableChangementDeLangue>>> anciens;
    {
        std::lock_guard g(e.Verrou);
        anciens = std::move(e.Notifiables);
        e.Dossier.clear();
        e.ConfigLu = false;
        e.Config.clear();
        e.Transport = nullptr;
    }
}

} // namespace orv

/*
 * Picks a language module from "Config.lng", checks it, attaches it to the program's modules and
 * keeps its file up to date. Loading by locale finds a path and hands it to loading by file, which
 * opens, verifies, asks the notifiables, attaches, tells them and last starts the background
 * update. One EtatLangue holds the shared state: Verrou guards the settings, the text read and the
 * notifiables, VerrouFond the update thread. That thread takes Verrou for the delay and the
 * transport, so it must not be joined while Verrou is held.
 */
#include "runtime/traduction/ChangementDeLangue.h"

#include "core/objet/Immortel.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/Hachage.h"
#include "platform/rtl/Cp1252.h"
#include "platform/system/FichierEntier.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogLangue, "orv.traduction")

struct EtatLangue
{
    // Recursive because releasing a notifiable under the lock can run its destructor, which may
    // call back into this class on the same thread.
    std::recursive_mutex Verrou;
    QString Dossier;
    bool ConfigLu = false;
    // The text of "Config.lng" with its line ends made LF.
    QString Config;
    TTransportMiseAJour Transport;
    int DelaiMiseAJour = DelaiMaxMiseAJourMs;
    // The background update of the module in use, one at a time.
    std::mutex VerrouFond;
    std::thread MiseAJourEnFond;
    // Atomic because the waiting thread sets it while the update thread reads it during a
    // transfer.
    std::atomic<bool> AbandonFond{false};
    bool RoutineDeFinInstallee = false;
    // The notifiables, each held with a reference, in registration order; the list exists
    // only while it has members.
    Possede<std::vector<IPtr<INotifiableChangementDeLangue>>> Notifiables;
};

EtatLangue& EtatDeLaLangue()
{
    static TImmortel<EtatLangue> e;
    return *e;
}

QString DossierProgramme()
{
    auto& e = EtatDeLaLangue();
    if (!e.Dossier.isEmpty())
        return e.Dossier;
    // applicationDirPath needs an application object; without one the current folder stands in.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// "Config.lng", read at the first need and kept for the run, even when missing.
const QString& Config()
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    if (!e.ConfigLu) {
        e.ConfigLu = true;
        QFile f(QDir(DossierProgramme()).filePath(QStringLiteral("Config.lng")));
        if (f.open(QIODevice::ReadOnly)) {
            // Checked before reading, so at most 65536 bytes are loaded. A larger file leaves
            // Config empty, just as a missing one does.
            if (f.size() > TailleMaxConfigLangue) {
                qCWarning(LogLangue).noquote()
                    << QStringLiteral("\"%1\" ignoré : %2 octets, au-delà des %3 admis")
                           .arg(f.fileName())
                           .arg(f.size())
                           .arg(TailleMaxConfigLangue);
            } else {
                e.Config = DepuisCp1252(f.readAll());
                // Lines end with CR LF or with LF alone.
                e.Config.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            }
        }
    }
    return e.Config;
}

// The value of a "KEY=" line that is not the file's first line.
QString ValeurApresSautDeLigne(const QString& cle)
{
    const QString& c = Config();
    // The leading line feed ties the key to the start of a line. In "A=1\nB=23\n" the key "B=" is
    // found with its line feed at 3, the value starts at 6 and ends before 8, giving "23".
    const QString marque = QLatin1Char('\n') + cle;
    const qsizetype p = c.indexOf(marque);
    if (p < 0)
        return QString();
    const qsizetype debut = p + marque.size();
    qsizetype fin = c.indexOf(QLatin1Char('\n'), debut);
    // The last line may lack its line feed; its value then runs to the end of the text.
    if (fin < 0)
        fin = c.size();
    return c.mid(debut, fin - debut);
}

// A module is named by a plain file name of the program's folder: no folder, no way out of it.
bool NomDeModuleAdmis(const QString& ANom)
{
    if (ANom.isEmpty() || ANom == QLatin1String(".") || ANom == QLatin1String(".."))
        return false;
    // Separators and the colon would let a name reach another folder or drive: "Orvanel_fr.lng"
    // passes, "../x.lng" and "D:x.lng" do not.
    for (const QChar c : ANom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

// Keeps the rule that the list exists only while it has members. The caller holds Verrou.
void ViderSiVide()
{
    auto& e = EtatDeLaLangue();
    if (e.Notifiables && e.Notifiables->empty())
        e.Notifiables.reset();
}

// Fetches a local file directly and an http or https address through Qt's network classes, waiting
// in a local event loop so the call is synchronous. The size limit applies to both; the deadline
// and the abandon flag are watched only during a network transfer.
std::optional<QByteArray> TransportParDefaut(const QUrl& AUrl, const TLimitesTransfert& ALimites)
{
    if (AUrl.isLocalFile() || AUrl.scheme().isEmpty()) {
        QFile f(AUrl.isLocalFile() ? AUrl.toLocalFile() : AUrl.toString());
        if (!f.open(QIODevice::ReadOnly) || f.size() > ALimites.TailleMax)
            return std::nullopt;
        QByteArray octets = f.readAll();
        // Checked again on the bytes really read, since the file may have grown after its size was
        // asked.
        if (octets.size() > ALimites.TailleMax)
            return std::nullopt;
        return octets;
    }
    if (AUrl.scheme() != QLatin1String("http") && AUrl.scheme() != QLatin1String("https"))
        return std::nullopt;
    QNetworkAccessManager reseau;
    QNetworkRequest requete(AUrl);
    // Silence for this long ends the transfer; the deadline ends it whatever the pace.
    requete.setTransferTimeout(30000);
    // Declared after the manager, so it is destroyed first; the manager would otherwise delete its
    // child reply and leave this owner with a dangling pointer.
    Possede<QNetworkReply> reponse(reseau.get(requete));
    QByteArray octets;
    bool refuse = false;
    QEventLoop boucle;
    // abort makes the reply emit finished, which ends the loop; refuse records that the bytes must
    // be dropped.
    const auto arreter = [&] {
        refuse = true;
        reponse->abort();
    };
    // Counted as they arrive, so a reply that announces no length, or a false one, is still
    // stopped at the limit.
    QObject::connect(reponse.get(), &QNetworkReply::readyRead, &boucle, [&] {
        octets += reponse->readAll();
        if (octets.size() > ALimites.TailleMax)
            arreter();
    });
    // An announced length beyond the limit stops the transfer without waiting for the body.
    QObject::connect(reponse.get(), &QNetworkReply::metaDataChanged, &boucle, [&] {
        const QVariant annonce = reponse->header(QNetworkRequest::ContentLengthHeader);
        if (annonce.isValid() && annonce.toLongLong() > ALimites.TailleMax)
            arreter();
    });
    QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    // The deadline and the flag send no signal, so they are polled every 50 ms; an abandoned
    // transfer stops at about the next tick.
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
        if (ALimites.Echeance.hasExpired() || (ALimites.Abandon && ALimites.Abandon->load()))
            arreter();
    });
    garde.start(50);
    // A reply already finished would not emit finished again for the loop to quit on. User input
    // is held back while waiting, so no click or key starts another action in the middle of the
    // transfer.
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (refuse || reponse->error() != QNetworkReply::NoError)
        return std::nullopt;
    // Takes the bytes that came after the last readyRead, then applies the limit to the total.
    octets += reponse->readAll();
    if (octets.size() > ALimites.TailleMax)
        return std::nullopt;
    return octets;
}

// With ok false the returned digest means nothing; the caller must test ok before comparing.
TypeMD5 MD5DeFichier(const QString& nom, bool& ok)
{
    QFile f(nom);
    ok = f.open(QIODevice::ReadOnly);
    if (!ok)
        return {};
    return HacherFluxMD5(f);
}

TypeMD5 MD5DeOctets(const QByteArray& o)
{
    const QByteArray d = HacherBuffer(CALG_MD5, o.constData(), o.size(), 16);
    TypeMD5 r{};
    std::copy(d.begin(), d.end(), r.begin());
    return r;
}

// The 32-character digest published beside a module, or none.
std::optional<QString> DigestPublie(const QUrl& url, const TLimitesTransfert& ALimites)
{
    TLimitesTransfert limites = ALimites;
    // Only the size limit is narrowed; the deadline and the abandon flag remain those of the whole
    // update.
    limites.TailleMax = TailleMaxDigestModule;
    const auto o = TChangementDeLangue::Transport()(url, limites);
    // Only the first 32 characters count, so a line end or a file name after the digest does no
    // harm. They are not checked as hexadecimal here: anything else simply fails the later
    // comparison.
    if (!o || o->size() < 32)
        return std::nullopt;
    return QString::fromLatin1(o->left(32));
}

// qAddPostRoutine takes a plain function without arguments, hence this wrapper.
void AttendreFinMiseAJour()
{
    TChangementDeLangue::AttendreMiseAJourEnFond(true);
}

// Updates the module in a thread of its own: the program starts with the module that is there,
// and the next start takes the new one.
void LancerMiseAJourEnFond(const QString& AFichier, const QString& ACheminMiseAJour)
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.VerrouFond);
    // Assigning a new thread over a joinable std::thread would terminate the program, so this
    // return must stay ahead of the assignment below.
    if (e.MiseAJourEnFond.joinable())
        return; // one at a time: the running one brings the module up to date
    if (!e.RoutineDeFinInstallee && QCoreApplication::instance()) {
        // The thread uses Qt: it ends before the application object does.
        qAddPostRoutine(&AttendreFinMiseAJour);
        e.RoutineDeFinInstallee = true;
    }
    // Cleared before the thread starts; a flag left set by an earlier abandon would stop the new
    // update at once.
    e.AbandonFond = false;
    // The paths are copied because the caller's strings may be gone before the thread ends. It
    // works on its own TModuleDeRessources and shares no handle with the module being loaded.
    e.MiseAJourEnFond = std::thread([AFichier, ACheminMiseAJour, &e] {
        TModuleDeRessources module(AFichier);
        module.MettreAJour(ACheminMiseAJour, &e.AbandonFond);
    });
}

} // namespace

// --- TModuleDeRessources ----------------------------------------------------------------------

TModuleDeRessources::TModuleDeRessources(QString ANomFichier) : FNomFichier(std::move(ANomFichier)) {}

TModuleDeRessources::~TModuleDeRessources()
{
    // Frees only a handle still held here; one handed over by Handle(true) belongs to its taker.
    if (FDernierHandle)
        TModulesProcessus::LibererBibliotheque(FDernierHandle);
}

HMODULE TModuleDeRessources::Handle(bool AAppelantProprietaire)
{
    if (!FDernierHandle)
        FDernierHandle = TModulesProcessus::ChargerBibliothequeDonnees(FNomFichier);
    const HMODULE h = FDernierHandle;
    // Forgetting the handle is what transfers it: the destructor will not free it, and the next
    // call opens the file again.
    if (AAppelantProprietaire)
        FDernierHandle = 0;
    return h;
}

// Gives each program module a handle of its own. The first takes the one already held, if any, and
// the later ones load the file again, so each can be freed separately.
void TModuleDeRessources::AttacherATousLesModules()
{
    for (TModuleProcessus* m : TModulesProcessus::Liste()) {
        // A module whose resources are its own Instance has no separate library to free.
        if (m->InstanceRessources && m->InstanceRessources != m->Instance)
            TModulesProcessus::LibererBibliotheque(m->InstanceRessources);
        m->InstanceRessources = Handle(true);
    }
}

// True when the file already matches the published digest or has been replaced by a download that
// does. The digest is fetched first, so an up-to-date file costs one small transfer.
bool TModuleDeRessources::MettreAJour(const QString& ACheminMiseAJour, const std::atomic<bool>* AAbandon)
{
    TLimitesTransfert limites;
    // Starts running here and is shared by both transfers: time spent on the digest is taken from
    // the module's.
    limites.Echeance = QDeadlineTimer(TChangementDeLangue::DelaiMiseAJour());
    limites.Abandon = AAbandon;
    const QString nomCourt = QFileInfo(FNomFichier).fileName();
    // Plain concatenation, so the address must end with its separator: "maj/" and "fr.lng" give
    // "maj/fr.lng".
    const QUrl url(ACheminMiseAJour + nomCourt);
    const QUrl urlDigest(ACheminMiseAJour + nomCourt + QLatin1String(".md5"));
    const std::optional<QString> digest = DigestPublie(urlDigest, limites);

    if (QFileInfo::exists(FNomFichier) && digest) {
        bool lu = false;
        const TypeMD5 local = MD5DeFichier(FNomFichier, lu);
        // Hexadecimal case is ignored, since the published digest may be in capitals.
        if (lu && OctetsEnHexa(local).compare(*digest, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Without a published digest the download cannot be checked: keep what is there.
    if (!digest)
        return false;
    const auto octets = TChangementDeLangue::Transport()(url, limites);
    if (!octets || OctetsEnHexa(MD5DeOctets(*octets)).compare(*digest, Qt::CaseInsensitive) != 0)
        return false;
    // The module in use stays whole until the new one is: a full disk keeps the former module.
    if (TStatut s = EnregistrerFichierEntier(FNomFichier, *octets); !s) {
        qCWarning(LogLangue).noquote() << s.Message();
        return false;
    }
    return true;
}

// --- TChangementDeLangue -----------------------------------------------------------------------

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable)
{
    if (!ANotifiable)
        return false;
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    if (!e.Notifiables)
        e.Notifiables = FairePossede<std::vector<IPtr<INotifiableChangementDeLangue>>>();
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
            ViderSiVide();
            return true;
        }
    ViderSiVide();
    return false;
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise()
{
    return Config().contains(QLatin1String("\nMenuChangementDeLangue=Visible"));
}

QString TChangementDeLangue::CheminMiseAJour()
{
    return ValeurApresSautDeLigne(QStringLiteral("CheminMiseAJour="));
}

// Returns the first usable line in file order, not the closest match: "Defaut" placed above
// "fr-FR" wins over it. An empty result means that no line fits.
QString TChangementDeLangue::NomModulePourLaLocale(const std::optional<QLocale>& ALocale, bool AAvecVerifPresenceDll)
{
    const QString& c = Config();
    if (c.isEmpty())
        return QString();
    QString langue, complet;
    if (ALocale) {
        // QLocale names French of France "fr_FR", while the file's keys use a hyphen: this gives
        // "fr" and "fr-FR". Without a locale both stay empty and so match only an empty key.
        const QStringList parties = ALocale->name().split(QLatin1Char('_'));
        langue = parties.value(0);
        complet = langue + QLatin1Char('-') + parties.value(1);
    }
    const QString miseAJour = CheminMiseAJour();
    const QDir dossier(DossierProgramme());
    const QStringList lignes = c.split(QLatin1Char('\n'));
    for (const QString& ligne : lignes) {
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal < 0)
            continue;
        const QString cle = ligne.left(egal);
        if (cle != complet && cle != langue && cle != QLatin1String("Defaut"))
            continue;
        const QString valeur = ligne.mid(egal + 1);
        if (!NomDeModuleAdmis(valeur)) {
            qCWarning(LogLangue).noquote()
                << QStringLiteral("\"Config.lng\" : module \"%1\" refusé, un nom de fichier du dossier du programme est attendu")
                       .arg(valeur.left(200));
            continue;
        }
        const QString candidat = dossier.filePath(valeur);
        // A missing file is still accepted when there is an update address, because loading can
        // fetch it. With no address, "fr=A.lng" whose file is absent is passed over and a later
        // "Defaut=B.lng" can be taken.
        if (!AAvecVerifPresenceDll || QFileInfo::exists(candidat) || !miseAJour.isEmpty())
            return candidat;
    }
    return QString();
}

bool TChangementDeLangue::ChargerModuleDeRessources(const QString& AFichierRessources)
{
    TModuleDeRessources module(AFichierRessources);
    const QString miseAJour = CheminMiseAJour();
    // Noted before any fetch: a module fetched just below is already current and needs no
    // background update.
    const bool present = QFileInfo::exists(AFichierRessources);
    if (!miseAJour.isEmpty() && !present)
        module.MettreAJour(miseAJour);
    // The handle stays owned by the local object, so every early return below frees it.
    const HMODULE h = module.Handle(false);
    if (!present && !miseAJour.isEmpty() && !h)
        qCWarning(LogLangue).noquote() << QStringLiteral("Module de langue \"%1\" introuvable").arg(AFichierRessources);
    if (!h)
        return false;
    // The whole module is checked before anything hears of it: a damaged one never gets
    // attached, whether or not a dictionary exists yet.
    if (const TStatut verifie = TDictionnaire::VerifierModule(h); !verifie) {
        qCWarning(LogLangue).noquote()
            << QStringLiteral("Module de langue \"%1\" refusé : %2").arg(AFichierRessources, verifie.Message());
        return false;
    }
    // Asked and told over a copy: a notifiable may register or unregister while answering.
    std::vector<IPtr<INotifiableChangementDeLangue>> notifiables;
    {
        auto& e = EtatDeLaLangue();
        std::lock_guard g(e.Verrou);
        if (e.Notifiables)
            notifiables = *e.Notifiables;
    }
    // All are asked before anything is attached, so one refusal leaves the language as it was
    // everywhere.
    for (const auto& n : notifiables)
        if (!n->ChangementDeLanguePossible(h))
            return false; // the module object frees the handle; nothing changed
    // The program's modules take over the handles here, h going to the first of them, which keeps
    // it open after the local object goes.
    module.AttacherATousLesModules();
    for (const auto& n : notifiables)
        n->EffectuerChangementDeLangue(h);
    {
        auto& e = EtatDeLaLangue();
        std::lock_guard g(e.Verrou);
        ViderSiVide();
    }
    // Started only after a successful switch, on a module that was there from the start, so the
    // loading does not wait for the network.
    if (!miseAJour.isEmpty() && present)
        LancerMiseAJourEnFond(AFichierRessources, miseAJour);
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
    // The text read came from the former folder; the next need reads "Config.lng" in the new one.
    e.ConfigLu = false;
    e.Config.clear();
}

void TChangementDeLangue::DefinirTransport(TTransportMiseAJour ATransport)
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    e.Transport = std::move(ATransport);
}

TTransportMiseAJour TChangementDeLangue::Transport()
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    // Returned by copy so that the caller runs the transfer without holding Verrou, which other
    // threads need meanwhile.
    return e.Transport ? e.Transport : TTransportMiseAJour(&TransportParDefaut);
}

void TChangementDeLangue::DefinirDelaiMiseAJour(int AMillisecondes)
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    e.DelaiMiseAJour = AMillisecondes;
}

int TChangementDeLangue::DelaiMiseAJour()
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.Verrou);
    return e.DelaiMiseAJour;
}

// Holds VerrouFond while joining, so no update can start in between; the update thread does not
// take that lock. Once joined, the thread is no longer joinable and another update may start.
void TChangementDeLangue::AttendreMiseAJourEnFond(bool AAbandonner)
{
    auto& e = EtatDeLaLangue();
    std::lock_guard g(e.VerrouFond);
    if (!e.MiseAJourEnFond.joinable())
        return;
    if (AAbandonner)
        e.AbandonFond = true;
    e.MiseAJourEnFond.join();
}

void TChangementDeLangue::Reinitialiser()
{
    // Must come before Verrou is taken: the thread may be waiting for that lock to read its delay
    // or transport, and joining it with the lock held would block both.
    AttendreMiseAJourEnFond(true);
    auto& e = EtatDeLaLangue();
    // Declared outside the locked block, so the references are released once Verrou is free and a
    // destructor calling back finds the state already reset.
    Possede<std::vector<IPtr<INotifiableChangementDeLangue>>> anciens;
    {
        std::lock_guard g(e.Verrou);
        anciens = std::move(e.Notifiables);
        e.Dossier.clear();
        e.ConfigLu = false;
        e.Config.clear();
        e.Transport = nullptr;
        e.DelaiMiseAJour = DelaiMaxMiseAJourMs;
    }
}

} // namespace orv

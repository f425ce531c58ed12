#include "platform/system/MagasinReglages.h"

#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"
#include "platform/system/FichiersPrives.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <memory>

namespace orv {

namespace {

struct TRacines
{
    QString Machine;
    QString Utilisateur;
};

QMutex& Verrou()
{
    static QMutex verrou;
    return verrou;
}

TRacines& Racines()
{
    static TRacines racines;
    return racines;
}

QString RepertoireParDefaut(TypeRacineReglages ARacine)
{
    if (ARacine == TypeRacineReglages::Utilisateur)
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/Sarvex");
    // The last generic configuration folder is the system-wide one (/etc/xdg).
    const QStringList dossiers = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    return (dossiers.size() > 1 ? dossiers.last() : QStringLiteral("/etc/xdg")) + QStringLiteral("/Sarvex");
}

Q_LOGGING_CATEGORY(LogReglages, "orv.reglages")

QString MessageStatut(const QSettings& AReglages);

// Opens the file and reads all of it: the INI reader reads sections at their first use, and a
// malformed line is only noticed then.
Possede<QSettings> Ouvrir(TypeRacineReglages ARacine)
{
    auto s = FairePossede<QSettings>(TMagasinReglages::Fichier(ARacine), QSettings::IniFormat);
    s->setFallbacksEnabled(false);
    (void)s->allKeys();
    return s;
}

// The first line the INI reader cannot read (1-based), with its text; 0 when none is found.
int PremiereLigneIllisible(const QString& AFichier, QString& ATexte)
{
    QFile f(AFichier);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int numero = 0;
    while (!f.atEnd()) {
        ++numero;
        const QByteArray ligne = f.readLine(4096).trimmed();
        if (ligne.isEmpty() || ligne.startsWith(';') || ligne.startsWith('#'))
            continue;
        const bool lisible = ligne.startsWith('[') ? ligne.endsWith(']') : ligne.contains('=');
        if (!lisible) {
            ATexte = QString::fromUtf8(ligne.left(80));
            return numero;
        }
    }
    return 0;
}

// A malformed file is reported once per state of the file (its size and date), not at every
// read of a setting.
void SignalerFichierMalForme(const QString& AFichier)
{
    static QMutex verrouSignales;
    static QSet<QString> signales;
    const QFileInfo info(AFichier);
    const QString etat = AFichier + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
                         + QString::number(info.lastModified().toMSecsSinceEpoch());
    {
        QMutexLocker verrou(&verrouSignales);
        if (signales.contains(etat))
            return;
        signales.insert(etat);
    }
    QString texte;
    const int ligne = PremiereLigneIllisible(AFichier, texte);
    if (ligne > 0)
        qCWarning(LogReglages).noquote()
            << QStringLiteral("Réglages \"%1\" : ligne %2 illisible, ignorée : %3").arg(AFichier).arg(ligne).arg(texte);
    else
        qCWarning(LogReglages).noquote()
            << QStringLiteral("Réglages \"%1\" : fichier mal formé, les lignes illisibles sont ignorées").arg(AFichier);
}

// Before a malformed file is rewritten (its unreadable lines would be dropped), a copy of it is
// kept beside it: "Registre.ini.illisible", or "Registre.ini.illisible.N" when that name is
// taken. False when no copy could be made: the file must not be rewritten then.
TStatut GarderCopieIllisible(const QString& AFichier)
{
    for (int n = 1; n <= 99; ++n) {
        const QString copie = AFichier + QStringLiteral(".illisible") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (QFileInfo::exists(copie) || QFileInfo(copie).isSymLink())
            continue;
        // Whole or not at all, the user's alone and never wider than the file it keeps.
        if (TStatut s = CopierFichierEntier(AFichier, copie, 0600, false); !s) {
            qCWarning(LogReglages).noquote() << s.Message();
            break;
        }
        qCWarning(LogReglages).noquote()
            << QStringLiteral("Réglages \"%1\" : copie du fichier mal formé gardée dans \"%2\"").arg(AFichier, copie);
        return TStatut::Succes();
    }
    return TStatut::Echec(
        QStringLiteral("Fichier \"%1\" mal formé : impossible d'en garder une copie avant de le réécrire").arg(AFichier));
}

QString MessageStatut(const QSettings& AReglages)
{
    switch (AReglages.status()) {
    case QSettings::NoError: return QString();
    case QSettings::AccessError: return QStringLiteral("Accès refusé à \"%1\"").arg(AReglages.fileName());
    // A malformed line is skipped (and reported): what can be read is read.
    case QSettings::FormatError: return QString();
    }
    return QString();
}

// Makes the folder of the file: the user's own is closed to other users.
TStatut PreparerEcriture(TypeRacineReglages ARacine)
{
    const QString dossier = QFileInfo(TMagasinReglages::Fichier(ARacine)).absolutePath();
    const bool ok = ARacine == TypeRacineReglages::Utilisateur ? CreerDossierPrive(dossier) : QDir().mkpath(dossier);
    if (!ok)
        return TStatut::Echec(QStringLiteral("Impossible de créer le dossier \"%1\"").arg(dossier));
    return TStatut::Succes();
}

bool GroupeExiste(QSettings& AReglages, const QString& AGroupe)
{
    const qsizetype p = AGroupe.lastIndexOf(QLatin1Char('/'));
    if (p >= 0)
        AReglages.beginGroup(AGroupe.left(p));
    const bool existe = AReglages.childGroups().contains(AGroupe.mid(p + 1));
    if (p >= 0)
        AReglages.endGroup();
    return existe;
}

// Something stands under that path: a sub-key, or a value of that name.
bool CheminExiste(QSettings& AReglages, const QString& AGroupe)
{
    return GroupeExiste(AReglages, AGroupe) || AReglages.contains(AGroupe);
}

// Two stored values that give the same line of the file: equal, or the same text of a simple
// type (the file keeps text: 5 and "5" read back alike).
bool MemeValeur(const QVariant& AStockee, const QVariant& AValeur)
{
    if (AStockee == AValeur)
        return true;
    const auto simple = [](const QVariant& V) {
        switch (V.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool: return true;
        default: return false;
        }
    };
    return simple(AStockee) && simple(AValeur) && AStockee.toString() == AValeur.toString();
}

// The values that are not stored as given in the view of the file.
QList<QPair<QString, QVariant>> ValeursChangees(QSettings& AReglages, const QString& AChemin,
                                                const QList<QPair<QString, QVariant>>& AValeurs)
{
    QList<QPair<QString, QVariant>> changees;
    AReglages.beginGroup(TMagasinReglages::CheminGroupe(AChemin));
    for (const auto& v : AValeurs)
        if (!AReglages.contains(v.first) || !MemeValeur(AReglages.value(v.first), v.second))
            changees.append(v);
    AReglages.endGroup();
    return changees;
}

// The values set in the view (a view whose values were set writes them when it goes).
void AppliquerValeurs(QSettings& AReglages, const QString& AChemin, const QList<QPair<QString, QVariant>>& AValeurs)
{
    AReglages.beginGroup(TMagasinReglages::CheminGroupe(AChemin));
    for (const auto& [nom, valeur] : AValeurs)
        AReglages.setValue(nom, valeur);
    AReglages.endGroup();
}

std::atomic<int64_t> GNombreEcritures[2];

// The file of the view rewritten, counted.
void Synchroniser(TypeRacineReglages ARacine, QSettings& AReglages)
{
    AReglages.sync();
    ++GNombreEcritures[ARacine == TypeRacineReglages::Machine ? 0 : 1];
}

// Whether a write reached the file. A file read without error reports a failed write in its
// status; after a malformed one the status keeps the format error whatever happens next, so
// the file is read again and AVerifier checks the change there. A file the user's root has
// just created is closed to other users.
template <class Verifier>
TStatut TerminerEcriture(TypeRacineReglages ARacine, QSettings& AReglages, bool AMalForme, bool ANouveau,
                         Verifier AVerifier)
{
    bool ok;
    if (!AMalForme) {
        ok = AReglages.status() == QSettings::NoError;
    } else {
        QSettings relu(AReglages.fileName(), QSettings::IniFormat);
        relu.setFallbacksEnabled(false);
        (void)relu.allKeys();
        ok = relu.status() == QSettings::NoError && AVerifier(relu);
    }
    if (!ok) {
        const QString message = AMalForme ? QString() : MessageStatut(AReglages);
        return TStatut::Echec(message.isEmpty() ? QStringLiteral("Impossible d'écrire dans \"%1\"").arg(AReglages.fileName())
                                                : message);
    }
    if (ANouveau && ARacine == TypeRacineReglages::Utilisateur && !RestreindreAuProprietaire(AReglages.fileName()))
        return TStatut::Echec(
            QStringLiteral("\"%1\" écrit, mais ses droits n'ont pu être réservés à son propriétaire").arg(AReglages.fileName()));
    return TStatut::Succes();
}

// The batch of writes: its depth, and for each root the view of the file its writes go to
// (opened at the first write of the batch), guarded by one lock.
struct TFichierLot
{
    Possede<QSettings> Reglages;
    bool Change = false;
    bool MalForme = false;
    bool Nouveau = false;
};

// Before the batch's first change of a malformed file: the copy of it kept (the view writes
// what it was given when it goes, so nothing is set in it without that copy).
TStatut PreparerChangementLot(TFichierLot& AFichier)
{
    if (AFichier.Change || !AFichier.MalForme)
        return TStatut::Succes();
    return GarderCopieIllisible(AFichier.Reglages->fileName());
}

struct TLotReglages
{
    int Profondeur = 0;
    TFichierLot Fichiers[2];
};

QRecursiveMutex& VerrouLot()
{
    static QRecursiveMutex verrou;
    return verrou;
}

TLotReglages& Lot()
{
    static TLotReglages lot;
    return lot;
}

TFichierLot& FichierLot(TypeRacineReglages ARacine)
{
    return Lot().Fichiers[ARacine == TypeRacineReglages::Machine ? 0 : 1];
}

// Writes what the batch changed in the file of that root (once), then forgets its view.
void TerminerFichierLot(TypeRacineReglages ARacine)
{
    TFichierLot& f = FichierLot(ARacine);
    if (f.Reglages && f.Change) {
        Synchroniser(ARacine, *f.Reglages);
        if (TStatut statut = TerminerEcriture(ARacine, *f.Reglages, f.MalForme, f.Nouveau, [](QSettings&) { return true; });
            !statut)
            qCWarning(LogReglages).noquote() << statut.Message();
    }
    f = TFichierLot();
}

// The batch's view of the file of that root, opened at its first use (the file's folder made);
// none outside a batch. The caller holds VerrouLot().
QSettings* ReglagesDuLot(TypeRacineReglages ARacine)
{
    if (Lot().Profondeur == 0)
        return nullptr;
    TFichierLot& f = FichierLot(ARacine);
    // The roots were moved meanwhile: what was gathered goes to the former file first.
    if (f.Reglages && f.Reglages->fileName() != TMagasinReglages::Fichier(ARacine))
        TerminerFichierLot(ARacine);
    if (!f.Reglages) {
        f.Nouveau = !QFileInfo::exists(TMagasinReglages::Fichier(ARacine));
        f.Reglages = Ouvrir(ARacine);
        f.MalForme = f.Reglages->status() == QSettings::FormatError;
        if (f.MalForme)
            SignalerFichierMalForme(f.Reglages->fileName());
    }
    return f.Reglages.get();
}

// The batch's view when it already holds that root's file (reads see its writes); none otherwise.
QSettings* ReglagesLusDuLot(TypeRacineReglages ARacine)
{
    if (Lot().Profondeur == 0)
        return nullptr;
    TFichierLot& f = FichierLot(ARacine);
    return f.Reglages && f.Reglages->fileName() == TMagasinReglages::Fichier(ARacine) ? f.Reglages.get() : nullptr;
}

} // namespace

int64_t TMagasinReglages::NombreEcritures(TypeRacineReglages ARacine)
{
    return GNombreEcritures[ARacine == TypeRacineReglages::Machine ? 0 : 1].load();
}

TMagasinReglages::TLot::TLot()
{
    QMutexLocker verrou(&VerrouLot());
    ++Lot().Profondeur;
}

TMagasinReglages::TLot::~TLot()
{
    QMutexLocker verrou(&VerrouLot());
    if (--Lot().Profondeur > 0)
        return;
    TerminerFichierLot(TypeRacineReglages::Machine);
    TerminerFichierLot(TypeRacineReglages::Utilisateur);
}

void TMagasinReglages::DefinirRacines(const QString& ARepertoireMachine, const QString& ARepertoireUtilisateur)
{
    QMutexLocker verrou(&Verrou());
    Racines().Machine = ARepertoireMachine;
    Racines().Utilisateur = ARepertoireUtilisateur;
}

QString TMagasinReglages::Fichier(TypeRacineReglages ARacine)
{
    QString dossier;
    {
        QMutexLocker verrou(&Verrou());
        dossier = ARacine == TypeRacineReglages::Machine ? Racines().Machine : Racines().Utilisateur;
    }
    if (dossier.isEmpty())
        dossier = RepertoireParDefaut(ARacine);
    return QDir(dossier).filePath(QStringLiteral("Registre.ini"));
}

QString TMagasinReglages::CheminGroupe(const QString& AChemin)
{
    QString c = AChemin;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (c.contains(QStringLiteral("//")))
        c.replace(QStringLiteral("//"), QStringLiteral("/"));
    while (c.startsWith(QLatin1Char('/')))
        c.remove(0, 1);
    while (c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}

bool TMagasinReglages::PeutEcrire(TypeRacineReglages ARacine)
{
    const QFileInfo info(Fichier(ARacine));
    if (info.exists())
        return info.isWritable();
    // The file would be created with its missing folders: the nearest existing one must be a
    // writable folder. Nothing is created by asking.
    QFileInfo dossier(info.absolutePath());
    while (!dossier.exists() && dossier.absoluteFilePath() != QDir::rootPath())
        dossier = QFileInfo(dossier.absolutePath());
    return dossier.isDir() && dossier.isWritable();
}

bool TMagasinReglages::CleExiste(TypeRacineReglages ARacine, const QString& AChemin)
{
    const QString groupe = CheminGroupe(AChemin);
    if (groupe.isEmpty())
        return true;
    {
        QMutexLocker verrou(&VerrouLot());
        if (QSettings* lot = ReglagesLusDuLot(ARacine))
            return GroupeExiste(*lot, groupe);
    }
    auto s = Ouvrir(ARacine);
    return GroupeExiste(*s, groupe);
}

bool TMagasinReglages::Lire(TypeRacineReglages ARacine, const QString& AChemin, const QString& ANom,
                            QVariant& AValeur)
{
    {
        QMutexLocker verrou(&VerrouLot());
        if (QSettings* lot = ReglagesLusDuLot(ARacine)) {
            lot->beginGroup(CheminGroupe(AChemin));
            const bool trouve = lot->contains(ANom);
            if (trouve)
                AValeur = lot->value(ANom);
            lot->endGroup();
            return trouve;
        }
    }
    auto s = Ouvrir(ARacine);
    if (s->status() == QSettings::AccessError) {
        qCWarning(LogReglages).noquote() << MessageStatut(*s);
        return false;
    }
    if (s->status() == QSettings::FormatError)
        SignalerFichierMalForme(s->fileName());
    s->beginGroup(CheminGroupe(AChemin));
    if (!s->contains(ANom))
        return false;
    AValeur = s->value(ANom);
    return true;
}

TStatut TMagasinReglages::Ecrire(TypeRacineReglages ARacine, const QString& AChemin, const QString& ANom,
                                 const QVariant& AValeur)
{
    return EcrireValeurs(ARacine, AChemin, {{ANom, AValeur}});
}

TStatut TMagasinReglages::EcrireValeurs(TypeRacineReglages ARacine, const QString& AChemin,
                                        const QList<QPair<QString, QVariant>>& AValeurs)
{
    if (!PeutEcrire(ARacine))
        return TStatut::Echec(QStringLiteral("Accès refusé à \"%1\"").arg(Fichier(ARacine)));
    if (TStatut prepare = PreparerEcriture(ARacine); !prepare)
        return prepare;
    {
        QMutexLocker verrou(&VerrouLot());
        if (QSettings* lot = ReglagesDuLot(ARacine)) {
            const QList<QPair<QString, QVariant>> changees = ValeursChangees(*lot, AChemin, AValeurs);
            if (changees.isEmpty())
                return TStatut::Succes();
            TFichierLot& f = FichierLot(ARacine);
            if (TStatut copie = PreparerChangementLot(f); !copie)
                return copie;
            AppliquerValeurs(*lot, AChemin, changees);
            f.Change = true;
            return TStatut::Succes();
        }
    }
    const bool nouveau = !QFileInfo::exists(Fichier(ARacine));
    auto s = Ouvrir(ARacine);
    const bool malForme = s->status() == QSettings::FormatError;
    if (malForme)
        SignalerFichierMalForme(s->fileName());
    // Every value already stored as given: the file stays as it is.
    const QList<QPair<QString, QVariant>> changees = ValeursChangees(*s, AChemin, AValeurs);
    if (changees.isEmpty())
        return TStatut::Succes();
    if (malForme)
        if (TStatut copie = GarderCopieIllisible(s->fileName()); !copie)
            return copie;
    AppliquerValeurs(*s, AChemin, changees);
    Synchroniser(ARacine, *s);
    return TerminerEcriture(ARacine, *s, malForme, nouveau, [&](QSettings& ARelu) {
        ARelu.beginGroup(CheminGroupe(AChemin));
        for (const auto& [nom, valeur] : AValeurs)
            if (ARelu.value(nom) != valeur)
                return false;
        return true;
    });
}

TStatut TMagasinReglages::DetruireCle(TypeRacineReglages ARacine, const QString& AChemin, const QString& ASousCle)
{
    if (!PeutEcrire(ARacine))
        return TStatut::Echec(QStringLiteral("Accès refusé à \"%1\"").arg(Fichier(ARacine)));
    // An empty sub-key would name the key itself, or with an empty path the whole store:
    // only a sub-key is ever deleted.
    if (CheminGroupe(ASousCle).isEmpty())
        return TStatut::Echec(QStringLiteral("Nom de sous-clé vide sous \"%1\"").arg(AChemin));
    const QString groupe = CheminGroupe(AChemin + QLatin1Char('/') + ASousCle);
    {
        QMutexLocker verrou(&VerrouLot());
        if (Lot().Profondeur > 0 && (ReglagesLusDuLot(ARacine) || QFileInfo::exists(Fichier(ARacine)))) {
            QSettings* lot = ReglagesDuLot(ARacine);
            if (!CheminExiste(*lot, groupe))
                return TStatut::Succes();
            TFichierLot& f = FichierLot(ARacine);
            if (TStatut copie = PreparerChangementLot(f); !copie)
                return copie;
            lot->remove(groupe);
            f.Change = true;
            return TStatut::Succes();
        }
    }
    if (!QFileInfo::exists(Fichier(ARacine)))
        return TStatut::Succes();
    auto s = Ouvrir(ARacine);
    const bool malForme = s->status() == QSettings::FormatError;
    if (malForme)
        SignalerFichierMalForme(s->fileName());
    // Nothing stands under the sub-key: the file stays as it is.
    if (!CheminExiste(*s, groupe))
        return TStatut::Succes();
    if (malForme)
        if (TStatut copie = GarderCopieIllisible(s->fileName()); !copie)
            return copie;
    s->remove(groupe);
    Synchroniser(ARacine, *s);
    return TerminerEcriture(ARacine, *s, malForme, false, [&](QSettings& ARelu) {
        return !GroupeExiste(ARelu, groupe);
    });
}

TypeRacineReglages TMagasinReglages::RacineMachineOuUtilisateur()
{
    return PeutEcrire(TypeRacineReglages::Machine) ? TypeRacineReglages::Machine
                                                   : TypeRacineReglages::Utilisateur;
}

TStatut TMagasinReglages::EcrireMachineOuUtilisateur(const QString& AChemin, const QString& ANom,
                                                     const QVariant& AValeur, TypeRacineReglages* AUtilisee)
{
    TypeRacineReglages racine = TypeRacineReglages::Machine;
    TStatut statut = Ecrire(racine, AChemin, ANom, AValeur);
    if (!statut) {
        racine = TypeRacineReglages::Utilisateur;
        statut = Ecrire(racine, AChemin, ANom, AValeur);
    }
    if (AUtilisee)
        *AUtilisee = racine;
    return statut;
}

bool TMagasinReglages::LireMachineOuUtilisateur(const QString& AChemin, const QString& ANom, QVariant& AValeur)
{
    const TypeRacineReglages premiere = RacineMachineOuUtilisateur();
    const TypeRacineReglages seconde = premiere == TypeRacineReglages::Machine ? TypeRacineReglages::Utilisateur
                                                                               : TypeRacineReglages::Machine;
    if (Lire(premiere, AChemin, ANom, AValeur) && !AValeur.toString().isEmpty())
        return true;
    return Lire(seconde, AChemin, ANom, AValeur);
}

} // namespace orv

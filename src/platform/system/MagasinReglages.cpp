#include "platform/system/MagasinReglages.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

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

std::unique_ptr<QSettings> Ouvrir(TypeRacineReglages ARacine)
{
    auto s = std::make_unique<QSettings>(TMagasinReglages::Fichier(ARacine), QSettings::IniFormat);
    s->setFallbacksEnabled(false);
    return s;
}

QString MessageStatut(const QSettings& AReglages)
{
    switch (AReglages.status()) {
    case QSettings::NoError: return QString();
    case QSettings::AccessError: return QStringLiteral("Accès refusé à \"%1\"").arg(AReglages.fileName());
    case QSettings::FormatError: return QStringLiteral("Fichier \"%1\" mal formé").arg(AReglages.fileName());
    }
    return QString();
}

void Signaler(QString* AErreur, const QString& AMessage)
{
    if (AErreur)
        *AErreur = AMessage;
}

} // namespace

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
    auto s = Ouvrir(ARacine);
    const QString groupe = CheminGroupe(AChemin);
    if (groupe.isEmpty())
        return true;
    const qsizetype p = groupe.lastIndexOf(QLatin1Char('/'));
    if (p >= 0)
        s->beginGroup(groupe.left(p));
    return s->childGroups().contains(groupe.mid(p + 1));
}

bool TMagasinReglages::Lire(TypeRacineReglages ARacine, const QString& AChemin, const QString& ANom,
                            QVariant& AValeur, QString* AErreur)
{
    auto s = Ouvrir(ARacine);
    if (s->status() != QSettings::NoError) {
        Signaler(AErreur, MessageStatut(*s));
        return false;
    }
    s->beginGroup(CheminGroupe(AChemin));
    if (!s->contains(ANom)) {
        Signaler(AErreur, QString());
        return false;
    }
    AValeur = s->value(ANom);
    return true;
}

bool TMagasinReglages::Ecrire(TypeRacineReglages ARacine, const QString& AChemin, const QString& ANom,
                              const QVariant& AValeur, QString* AErreur)
{
    return EcrireValeurs(ARacine, AChemin, {{ANom, AValeur}}, AErreur);
}

bool TMagasinReglages::EcrireValeurs(TypeRacineReglages ARacine, const QString& AChemin,
                                     const QList<QPair<QString, QVariant>>& AValeurs, QString* AErreur)
{
    if (!PeutEcrire(ARacine)) {
        Signaler(AErreur, QStringLiteral("Accès refusé à \"%1\"").arg(Fichier(ARacine)));
        return false;
    }
    QDir().mkpath(QFileInfo(Fichier(ARacine)).absolutePath());
    auto s = Ouvrir(ARacine);
    s->beginGroup(CheminGroupe(AChemin));
    for (const auto& [nom, valeur] : AValeurs)
        s->setValue(nom, valeur);
    s->endGroup();
    s->sync();
    if (s->status() != QSettings::NoError) {
        Signaler(AErreur, MessageStatut(*s));
        return false;
    }
    return true;
}

bool TMagasinReglages::DetruireCle(TypeRacineReglages ARacine, const QString& AChemin,
                                   const QString& ASousCle, QString* AErreur)
{
    if (!PeutEcrire(ARacine)) {
        Signaler(AErreur, QStringLiteral("Accès refusé à \"%1\"").arg(Fichier(ARacine)));
        return false;
    }
    // An empty sub-key would name the key itself, or with an empty path the whole store:
    // only a sub-key is ever deleted.
    if (CheminGroupe(ASousCle).isEmpty()) {
        Signaler(AErreur, QStringLiteral("Nom de sous-clé vide sous \"%1\"").arg(AChemin));
        return false;
    }
    if (!QFileInfo::exists(Fichier(ARacine)))
        return true;
    auto s = Ouvrir(ARacine);
    s->remove(CheminGroupe(AChemin + QLatin1Char('/') + ASousCle));
    s->sync();
    if (s->status() != QSettings::NoError) {
        Signaler(AErreur, MessageStatut(*s));
        return false;
    }
    return true;
}

TypeRacineReglages TMagasinReglages::RacineMachineOuUtilisateur()
{
    return PeutEcrire(TypeRacineReglages::Machine) ? TypeRacineReglages::Machine
                                                   : TypeRacineReglages::Utilisateur;
}

bool TMagasinReglages::EcrireMachineOuUtilisateur(const QString& AChemin, const QString& ANom,
                                                  const QVariant& AValeur, TypeRacineReglages* AUtilisee,
                                                  QString* AErreur)
{
    TypeRacineReglages racine = TypeRacineReglages::Machine;
    bool ok = Ecrire(racine, AChemin, ANom, AValeur, AErreur);
    if (!ok) {
        racine = TypeRacineReglages::Utilisateur;
        ok = Ecrire(racine, AChemin, ANom, AValeur, AErreur);
    }
    if (AUtilisee)
        *AUtilisee = racine;
    return ok;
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

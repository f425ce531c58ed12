#include "timetable/parametres/LieuxConfirmes.h"

#include "platform/system/MagasinReglages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>

namespace orv {

namespace {

const QString KCleLieux = QStringLiteral("Software\\Sarvex\\Orvanel\\LieuxConfirmes");

// The value of the base: a hash of its file's full path (the path itself may hold characters
// the settings file does not keep in a name).
QString NomValeurBase(const QString& ANomBase)
{
    const QFileInfo info(ANomBase);
    const QString chemin = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                                              : info.canonicalFilePath();
    return QString::fromLatin1(QCryptographicHash::hash(chemin.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString Entree(const QString& ADossier, const QString& AFichier)
{
    const QFileInfo info(ADossier);
    const QString dossier = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                                               : info.canonicalFilePath();
    // A line break cannot stand in a folder or a file name the settings keep.
    return dossier + QLatin1Char('\n') + AFichier;
}

QStringList LieuxDe(const QString& ANomBase)
{
    QVariant valeur;
    if (!TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, KCleLieux, NomValeurBase(ANomBase), valeur))
        return {};
    return valeur.toStringList();
}

} // namespace

TLieuConfirme LieuConfirmePourBase(const QString& ANomBase)
{
    if (ANomBase.isEmpty())
        return {};
    return [ANomBase](const QString& ADossier, const QString& AFichier) {
        return !ADossier.isEmpty() && LieuxDe(ANomBase).contains(Entree(ADossier, AFichier));
    };
}

TStatut ConfirmerLieuPourBase(const QString& ANomBase, const QString& ADossier, const QString& AFichier)
{
    if (ANomBase.isEmpty() || ADossier.isEmpty())
        return TStatut::Succes();
    QStringList lieux = LieuxDe(ANomBase);
    const QString entree = Entree(ADossier, AFichier);
    if (lieux.contains(entree))
        return TStatut::Succes();
    lieux << entree;
    return TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCleLieux, NomValeurBase(ANomBase), lieux);
}

} // namespace orv

#include "app/fichiers/NomsFichiersBase.h"

#include "app/fichiers/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

QString InsererAvantExtension(const QString& ANomFichier, const QString& ASuffixe)
{
    QString nom = ANomFichier;
    if (!nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\')))
        nom = QDir::current().absoluteFilePath(nom);
    const QFileInfo info(nom);
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return nom.left(nom.size() - extension.size()) + ASuffixe + extension;
}

QString NomSauvegardeAncien(const QString& ANomFichier)
{
    return InsererAvantExtension(ANomFichier, SuffixeAncien);
}

QString NomVersionne(const QString& ANomFichier, const TypeVersion& AVersion)
{
    return InsererAvantExtension(ANomFichier, QStringLiteral("_V_%1_%2_%3")
                                                  .arg(AVersion.NoVersion)
                                                  .arg(AVersion.NoSousVersion)
                                                  .arg(AVersion.NoRelease));
}

QString OriginalDeLaSauvegarde(const QString& ANomFichier)
{
    const QString fin = SuffixeAncien + ExtensionBase;
    if (!ANomFichier.toLower().endsWith(fin))
        return QString();
    return ANomFichier.left(ANomFichier.size() - fin.size()) + ExtensionBase;
}

QString ExtensionMinuscule(const QString& ANomFichier)
{
    const QString suffixe = QFileInfo(ANomFichier).suffix();
    return suffixe.isEmpty() ? QString() : QLatin1Char('.') + suffixe.toLower();
}

QString ChangerExtension(const QString& ANomFichier, const QString& AExtension)
{
    const QFileInfo info(ANomFichier);
    const QString suffixe = info.suffix();
    const QString sans = suffixe.isEmpty() ? ANomFichier : ANomFichier.left(ANomFichier.size() - suffixe.size() - 1);
    return sans + AExtension;
}

QString FiltreBases()
{
    return QStringLiteral("%1 (*%2)|*%2").arg(fichiers::CleBases(), ExtensionBase);
}

QString FiltreBasesEtAnciennes()
{
    return QStringLiteral("%1 (*%2,*%3)|*%2;*%3").arg(fichiers::CleBases(), ExtensionBase, ExtensionBaseAncienne);
}

} // namespace orv

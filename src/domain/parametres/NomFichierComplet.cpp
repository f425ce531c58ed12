/*
 * Splits full file names at the last "/" and the last ".", and builds from a base's file name the
 * default path of its HTML root page.
 */
#include "domain/parametres/NomFichierComplet.h"

#include "core/fichiers/CheminsFichiers.h"

namespace orv {

namespace {
qsizetype PositionDernierSeparateur(const QString& AChemin)
{
    return AChemin.lastIndexOf(QLatin1Char('/'));
}
} // namespace

QString TNomFichierComplet::GetExtension() const
{
    const qsizetype point = FNomComplet.lastIndexOf(QLatin1Char('.'));
    // A dot before the last separator belongs to a folder: in "/a.d/b" the dot is at 2 and the
    // separator at 4, so there is no extension.
    if (point < 0 || point < PositionDernierSeparateur(FNomComplet))
        return QString();
    return FNomComplet.mid(point);
}

QString TNomFichierComplet::RepertoireDuFichier() const
{
    const qsizetype barre = PositionDernierSeparateur(FNomComplet);
    if (barre < 0)
        return QString();
    return barre == 0 ? QStringLiteral("/") : FNomComplet.left(barre);
}

QString TNomFichierCompletHTML::FichierCompletParDefaut(const QString& ANomFichierBase)
{
    // With no separator the position is -1, so mid(0) keeps the whole name.
    QString nom = ANomFichierBase.mid(PositionDernierSeparateur(ANomFichierBase) + 1);
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    if (point >= 0)
        nom.truncate(point);
    // Blanks and control characters at the end of the name: the characters up to the space.
    qsizetype fin = nom.size();
    while (fin > 0 && nom.at(fin - 1).unicode() <= u' ')
        --fin;
    nom.truncate(fin);
    return RepertoireApplication() + QStringLiteral("Dossier_HTML/") + nom + QStringLiteral("/index.htm");
}

} // namespace orv

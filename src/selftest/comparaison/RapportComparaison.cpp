/*
 * Turns an error into report text, writes it to disk, and names or clears the place it goes to.
 * The functions share no state: the caller joins folder and name, formats the error, then writes.
 */
#include "selftest/comparaison/RapportComparaison.h"

#include "core/serialisation/Erreur.h"
#include "platform/system/FichierEntier.h"
#include "selftest/comparaison/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {

TStatut EcrireFichierTexte(const QString& AFichier, const QString& ATexte)
{
    QByteArray octets;
    if (!ATexte.isEmpty())
        octets = QByteArray("\xEF\xBB\xBF", 3) + ATexte.toUtf8();
    return EnregistrerFichierEntier(AFichier, octets);
}

QString TexteResultatEtFils(IErreur* AErreur, const QString& APrefixe)
{
    // No error gives an empty text, which the tests read as no difference.
    if (!AErreur)
        return QString();
    QString texte = AErreur->GetStrMessage();
    for (const IPtr<IResultat>& fils : AErreur->Fils())
        if (fils)
            texte += QString::fromUtf8(MessagesComparaison::SautLigne) + APrefixe + fils->GetStrMessage();
    return texte;
}

bool ViderRepertoire(const QString& ARepertoire)
{
    QDir dossier(ARepertoire);
    const QFileInfo info(ARepertoire);
    // exists() follows links, so a link to a missing target needs the second test to be noticed.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link in the folder's place is removed itself: what it names is not the program's.
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(ARepertoire);
    // Hidden and system entries are included because any entry left behind makes the final rmdir
    // fail.
    for (const QFileInfo& entree :
         dossier.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (entree.isSymLink() || !entree.isDir())
            (void)QFile::remove(entree.absoluteFilePath());
    // Single deletions are not checked, as this result covers them; a sub-folder is left alone and
    // gives false.
    return QDir().rmdir(ARepertoire);
}

QString NomRapportTable(const QString& ANomClasse)
{
    QString nom;
    // Only ASCII passes: an accented letter is dropped, and a name with nothing left gives ".txt".
    for (const QChar c : ANomClasse)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_')
            nom += c;
    return nom + QString::fromUtf8(MessagesComparaison::ExtensionRapportTable);
}

QString RepertoireAvecSeparateur(const QString& ARepertoire)
{
    return ARepertoire.endsWith(QLatin1Char('/')) ? ARepertoire : ARepertoire + QLatin1Char('/');
}

} // namespace orv

/*
 * Builds paths as text: the program's folders, suffixed file names and the companion files of a
 * base. The companion functions share CheminBaseSansExtension for the folder and NomCompagnon for
 * the file name, so a change to either moves the files for all of them. Paths are split on "/"
 * only. The disk is touched just by CopierFichier and, on request, by FichierExportAutoIcal when
 * it makes its folder.
 */
#include "core/fichiers/CheminsFichiers.h"

#include "core/fichiers/SXPath.h"
#include "platform/system/FichierEntier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {

namespace {

const QString KUtilisateurs = QStringLiteral("UTILISATEURS");

QString AvecSeparateurFinal(const QString& ADossier)
{
    return ADossier.endsWith(QLatin1Char('/')) ? ADossier : ADossier + QLatin1Char('/');
}

// The widths 2 and 8 hold the largest values of both types, so the names have a constant length.
// Upper case is applied before the extension is added, which leaves "util" and "imp" in lower
// case.
QString NomCompagnon(uint8_t AGenre, uint32_t ANumero, const char* AExtension)
{
    // Kind and number in upper-case hexadecimal, the extension as given.
    return QStringLiteral("%1_%2.")
               .arg(AGenre, 2, 16, QLatin1Char('0'))
               .arg(ANumero, 8, 16, QLatin1Char('0'))
               .toUpper()
           + QString::fromLatin1(AExtension);
}

// The path without its extension (the part after the last "." of the file name).
QString SansExtension(const QString& AChemin)
{
    const qsizetype barre = AChemin.lastIndexOf(QLatin1Char('/'));
    const qsizetype point = AChemin.lastIndexOf(QLatin1Char('.'));
    // A dot before the last "/" belongs to a folder: in "/b.v/cours" the dot is at 2 and the slash
    // at 4, so nothing is cut. With neither present both are -1 and the path is also returned
    // whole.
    return point > barre ? AChemin.left(point) : AChemin;
}

} // namespace

QString RepertoireApplication()
{
    // The first call fixes the answer for the whole run. Made before the QCoreApplication exists,
    // it keeps the current folder even once the application is there.
    static const QString repertoire = [] {
        const QString dossier = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                             : QDir::currentPath();
        return AvecSeparateurFinal(QDir::cleanPath(QFileInfo(dossier).absoluteFilePath()));
    }();
    return repertoire;
}

QString RepertoireTemporaire()
{
    return AvecSeparateurFinal(QDir::tempPath());
}

QString AjouterSuffixeNomFichier(const QString& ASuffixe, const QString& AChemin)
{
    // Trimming serves this test only; a suffix with text is inserted with its own spaces.
    if (ASuffixe.trimmed().isEmpty())
        return AChemin;
    QString chemin = AChemin;
    // Only a name without any "/" is expanded; "sous/x.orv" stays relative.
    if (!chemin.contains(QLatin1Char('/')))
        chemin = TPath::GetFullPath(chemin);
    const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
    const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
    if (point > barre)
        return chemin.left(point) + ASuffixe + chemin.mid(point);
    return chemin + ASuffixe;
}

QString AjouterVersionNomFichier(const TypeVersion& AVersion, const QString& AChemin)
{
    return AjouterSuffixeNomFichier(QStringLiteral("_V_%1_%2_%3")
                                        .arg(AVersion.NoVersion)
                                        .arg(AVersion.NoSousVersion)
                                        .arg(AVersion.NoRelease),
                                    AChemin);
}

bool CopierFichier(const QString& ASource, const QString& ACible, bool ARemplacer)
{
    if (!ARemplacer && QFileInfo::exists(ACible))
        return false;
    // The copy replaces the target only once whole; a failure leaves the target as it was.
    return bool(CopierFichierEntier(ASource, ACible, 0666, ARemplacer));
}

QString NomBaseSansExtension(const QString& ACheminBase)
{
    // The extension goes first, then the blanks, so a space just before the dot is removed too:
    // "cours .orv" gives "cours".
    return SansExtension(QFileInfo(ACheminBase).fileName()).trimmed();
}

QString CheminBaseSansExtension(const QString& ACheminBase)
{
    // For a bare name barre is -1, left(0) is empty and the result is the name alone.
    const qsizetype barre = ACheminBase.lastIndexOf(QLatin1Char('/'));
    return ACheminBase.left(barre + 1) + NomBaseSansExtension(ACheminBase);
}

QString MasqueFichiersUtilisateurs(const QString& ACheminBase)
{
    return CheminBaseSansExtension(ACheminBase) + QLatin1Char('/') + KUtilisateurs + QStringLiteral("/*.*");
}

QString FichierUtilisateur(const QString& ACheminBase, uint8_t AGenre, uint32_t ANumero)
{
    return CheminBaseSansExtension(ACheminBase) + QLatin1Char('/') + KUtilisateurs + QLatin1Char('/')
           + NomCompagnon(AGenre, ANumero, "util");
}

QString FichierImpressionUtilisateur(const QString& ACheminBase, uint8_t AGenre, uint32_t ANumero)
{
    return CheminBaseSansExtension(ACheminBase) + QLatin1Char('/') + KUtilisateurs + QLatin1Char('/')
           + NomCompagnon(AGenre, ANumero, "imp");
}

QString FichierImpressionRelatif(uint8_t AGenre, uint32_t ANumero)
{
    return KUtilisateurs + QLatin1Char('/') + NomCompagnon(AGenre, ANumero, "imp");
}

QString FichierExportAutoIcal(const QString& ACheminBase, bool ACreer)
{
    const QString dossier = SansExtension(ACheminBase) + QStringLiteral("/ICAL");
    // Makes the missing parent folders as well, but not the file itself.
    if (ACreer)
        QDir().mkpath(dossier);
    return dossier + QStringLiteral("/ExportAutoIcal.xml");
}

} // namespace orv

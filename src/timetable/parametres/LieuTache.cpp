/*
 * Decides whether a scheduled task may use a folder and file name, and words the French refusals.
 * The name check looks at the text alone, while the confirmation is left to the function the
 * caller supplies; neither touches the disk.
 */
#include "timetable/parametres/LieuTache.h"

#include <QDir>

namespace orv {

bool NomFichierTacheValide(const QString& ANom)
{
    // The empty test comes first because front() needs at least one character.
    if (ANom.isEmpty() || ANom.startsWith(QLatin1Char('.')) || ANom.front().isSpace())
        return false;
    for (const QChar c : ANom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool LieuTacheConfirme(const TLieuConfirme& ALieuConfirme, const QString& ADossier, const QString& AFichier)
{
    // Calling an empty std::function would throw, so it is tested first and counts as a no.
    return ALieuConfirme && ALieuConfirme(ADossier, AFichier);
}

QString MsgLieuTacheNonConfirme(const QString& ADossier, const QString& AFichier)
{
    const QString dossier = QDir::toNativeSeparators(ADossier);
    if (AFichier.isEmpty())
        return QStringLiteral("Le dossier « %1 » des réglages de la base n'a pas été confirmé sur ce poste : rien n'est "
                              "fait. Validez ces réglages dans leur boîte de dialogue pour le confirmer.")
            .arg(dossier);
    // Both texts go into one arg() call, so a "%2" inside a file name is not replaced by the
    // folder.
    return QStringLiteral("Le fichier « %1 » du dossier « %2 » des réglages de la base n'a pas été confirmé sur ce "
                          "poste : rien n'est écrit. Validez ces réglages dans leur boîte de dialogue pour le confirmer.")
        .arg(AFichier, dossier);
}

QString MsgNomFichierTacheInvalide(const QString& ANom)
{
    return QStringLiteral("Le nom de fichier « %1 » n'est pas un simple nom de fichier (vide, dossier, ou commençant "
                          "par un point ou un blanc) : rien n'est écrit.")
        .arg(ANom);
}

} // namespace orv

#pragma once
// The texts of the user's settings file.

#include <QString>

namespace orv::fichierparametres {

inline QString MsgTitreParametresIllisibles() { return QStringLiteral("Paramètres utilisateur"); }
// %1 the reading's error, %2 the name of the copy kept aside.
inline QString MsgParametresIllisibles()
{
    return QStringLiteral("Le fichier des paramètres de l'utilisateur n'a pu être lu qu'en partie (%1) : les "
                          "réglages suivants reprennent leurs valeurs par défaut. Une copie du fichier est gardée "
                          "sous %2.");
}
// %1 the reading's error, %2 why no copy could be kept.
inline QString MsgParametresIllisiblesSansCopie()
{
    return QStringLiteral("Le fichier des paramètres de l'utilisateur n'a pu être lu qu'en partie (%1) : les "
                          "réglages suivants reprennent leurs valeurs par défaut. Aucune copie du fichier n'a pu "
                          "être gardée : %2");
}
inline QString MsgLectureAncienneIncomplete()
{
    return QStringLiteral("ancien format lu jusqu'à une section que cette édition ne lit pas");
}
inline QString MsgSectionVisibiliteTronquee() { return QStringLiteral("section de visibilité tronquée"); }
// %1 the file's name.
inline QString MsgSuppressionImpossible() { return QStringLiteral("Impossible de supprimer le fichier %1"); }
inline const QString ExtensionFichierIllisible = QStringLiteral(".illisible");

} // namespace orv::fichierparametres

#pragma once
// The texts of the base object of the graphical client and of its lock-failure messages.

#include <QString>

namespace orv::appbase {

// %s: the base's first file.
inline QString MsgTousFichiersBaseEnLectureSeule() { return QStringLiteral("la base %s est en lecture seule."); }
inline QString MsgTousFichiersBaseEnCoursUtilisation()
{
    return QStringLiteral("la base %s est en cours d'utilisation.");
}
// %d/%d: the failed files and all the base's files; %s: the base's first file.
inline QString MsgFichiersEnLectureSeule() { return QStringLiteral("%d/%d fichiers de la base %s sont en lecture seule."); }
inline QString MsgFichiersEnCoursUtilisation()
{
    return QStringLiteral("%d/%d fichiers de la base %s sont en cours d'utilisation.");
}
// %s: the file that could not be created.
inline QString MsgDroitEcritureInsuffisant()
{
    return QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier %s");
}

} // namespace orv::appbase

#pragma once
// The texts of the base object of the graphical client and of its lock-failure messages.

#include "runtime/traduction/TxtOuDefaut.h"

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

namespace orv::appbase {

// %s: this program with its version, the version of the file, the version that can convert it.
inline QString MsgVersionNonRelue()
{
    return QStringLiteral("%s ne peut pas relire une base de la version %s. Ouvrez-la d'abord avec %s puis "
                          "enregistrez-la.");
}
inline QString MsgConversionReserveeAdministrateur()
{
    return QStringLiteral("Après une mise à jour, seul un administrateur en modification peut convertir une base.");
}
inline QString MsgTitreConversionBase() { return QStringLiteral("Conversion d'une base"); }
inline QString MsgTitreBaseIncomplete() { return QStringLiteral("Base incomplète"); }
// %1: the base's file; %2: what its reading could not read.
inline QString MsgEcraserApresLectureIncomplete()
{
    return QStringLiteral("Des données de la base %1 n'ont pas pu être lues à son ouverture :\n%2\n\n"
                          "Son fichier les contient encore : l'enregistrer maintenant les perdra définitivement. "
                          "Voulez-vous enregistrer la base quand même ?");
}
// %s: the number of missing files.
inline QString MsgFichiersManquants()
{
    return QStringLiteral("%s fichier(s) de la base sont introuvables. Voulez-vous ouvrir la base malgré tout ?");
}

} // namespace orv::appbase

namespace orv::appbase {

inline QString MsgEcritureImageImpossible() { return QStringLiteral("L'image de la base n'a pas pu être écrite."); }

} // namespace orv::appbase

namespace orv::appbase {

// %s: the service's interface, then why its creation failed.
inline QString MsgCreationServiceImpossible() { return QStringLiteral("Le service %s n'a pas pu être créé : %s"); }

} // namespace orv::appbase

namespace orv::appbase {

inline QString MsgLectureDe() { return QStringLiteral("Lecture de la base en cours..."); }
inline QString MsgPeutEtreLong() { return QStringLiteral("(la conversion peut être longue)"); }

} // namespace orv::appbase

namespace orv::appbase {

inline QString MsgFichierExisteDeja()
{
    return TxtOuDefaut(u"SupFichiFichierExisteDeja", QStringLiteral("Ce fichier existe déjà. Voulez-vous le remplacer ?"));
}

} // namespace orv::appbase

namespace orv::appbase {

// %s: the folder.
inline QString MsgDossierImpossible() { return QStringLiteral("Dossier impossible à créer : %s"); }

} // namespace orv::appbase

namespace orv::appbase {

inline QString MsgReparationBaseNecessaire()
{
    return QStringLiteral("La base a dû être réparée à la lecture : enregistrez-la pour garder les corrections.");
}
// %1: why the attached documents could not follow the base.
inline QString MsgDocumentsJointsNonCopies()
{
    return TxtOuDefaut(u"SupFichiDocumentsJointsNonCopies",
                       QStringLiteral("La base a été enregistrée, mais ses documents joints n'ont pas suivi : %1"));
}
inline QString MsgExtraireCoursRepares() { return QStringLiteral("Voulez-vous extraire les cours réparés ?"); }

} // namespace orv::appbase

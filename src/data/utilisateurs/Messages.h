#pragma once
// Messages of the users base management, the connected user and the graphical client.
// Texts with %s / %d are formatted with Format (platform/rtl/Format.h).

#include <QString>

namespace orv::utilisateurs {

// The users file.
inline const QString NomFichierUtilisateurs = QStringLiteral("Orvanel2011.profils");
inline const QString MsgLectureBaseUtilisateursImpossible = QStringLiteral("Lecture de la base utilisateurs %s impossible");
inline const QString MsgEcritureBaseUtilisateursImpossible = QStringLiteral("Ecriture de la base utilisateurs %s impossible");
inline const QString MsgFichierLectureSeule = QStringLiteral("Le fichier %s est en lecture seule.");
inline const QString MsgFichierEnCoursUtilisation = QStringLiteral("Le fichier %s est en cours d'utilisation.");
inline const QString MsgPasDroitEcriture = QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier %s");
inline const QString TitreErreur = QStringLiteral("Erreur");

// The connected user.
inline const QString MsgLoginIdentDesynchronises =
    QStringLiteral("Le login et l'identifiant de l'utilisateur connecté ne correspondent pas");

// The application object.
inline const QString MsgTranstypageApplicationIncorrect = QStringLiteral("Transtypage de classe incorrect");

// Helpers of the application.
inline const QString MsgDroitsEleveesIndisponibles =
    QStringLiteral("Le lancement d'un programme avec les droits d'administrateur n'est pas disponible sur ce système.");

} // namespace orv::utilisateurs

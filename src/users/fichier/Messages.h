#pragma once
// Texts of the users file: the refusals of its reading and of its in-memory block.

#include <QString>

namespace orv::utilisateursfichier {

inline QString MsgVersionProfilInconnue() { return QStringLiteral("Version ProfilServeur inconnue"); }
inline QString MsgVersionUtilisateursInconnue() { return QStringLiteral("Version Utilisateurs inconnue"); }
inline QString MsgVersionGroupeInconnue() { return QStringLiteral("Version groupe utilisateurs inconnue"); }
inline QString MsgLectureProfils()
{
    return QStringLiteral("Un problème est survenu lors de la lecture des profils serveur !");
}
inline QString MsgLectureUtilisateurs()
{
    return QStringLiteral("Un problème est survenu lors de la lecture des utilisateurs !");
}
inline QString MsgLectureGroupes() { return QStringLiteral("Problème de lecture des groupes utilisateurs"); }
inline QString MsgLectureAffectations() { return QStringLiteral("Problème de lecture de l'affectation utilisateur"); }
// A count or a record that goes past the end of the file.
inline QString MsgFichierTronque() { return QStringLiteral("Fichier profils tronqué"); }

// The in-memory block of a table out of step with the table.
inline QString MsgDecalage() { return QStringLiteral("décalage"); }
inline QString MsgDecalageNombreArticles() { return QStringLiteral("décalage entre nombre d'articles"); }

} // namespace orv::utilisateursfichier

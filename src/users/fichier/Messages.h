#pragma once
// Texts of the users file: the refusals of its reading and of its in-memory block.

#include <QString>

#include <cstdint>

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

// A stored article that cannot be taken back.
inline QString MsgGenreUtilisateurInconnu() { return QStringLiteral("Genre d'utilisateur inconnu"); }
inline QString MsgGenreGroupeInconnu() { return QStringLiteral("Genre de groupe d'utilisateurs inconnu"); }
inline QString MsgHexaUtilisateurIncorrect() { return QStringLiteral("Identifiant ou mot de passe stocké illisible"); }
inline QString MsgAffectationSansArticle(uint32_t AIdent)
{
    return QStringLiteral("Affectation utilisateur : aucun article d'ident %1").arg(AIdent);
}

// A users file of another product.
inline QString MsgMauvaisNomProduit() { return QStringLiteral("Fichier profils avec mauvais nom de produit"); }
// The users file could not be written after a change: the change is kept until the next write.
inline QString MsgEcritureFichierUtilisateurs(const QString& ACause)
{
    return QStringLiteral("Le fichier des utilisateurs n'a pas pu être enregistré ; les modifications sont "
                          "conservées et seront enregistrées à la prochaine modification ou à la fermeture.\n%1")
        .arg(ACause);
}

} // namespace orv::utilisateursfichier

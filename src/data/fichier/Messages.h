#pragma once
// Messages of the shared-file library.

#include <QString>

namespace orv::fichier {

// The file-creation error: a missing file that may not be created, a replaced file that cannot
// be moved aside or whose moved-aside original cannot be removed.
inline QString MsgImpossibleCreerFichier() { return QStringLiteral("Impossible de créer le fichier %1"); }
// Each refusal says its cause first, then what could not be done.
inline QString MsgFichierUtilise()
{
    return QStringLiteral("Le fichier %1 est utilisé par un autre processus : impossible de l'ouvrir.");
}
// The sharing conflict, naming what the other opener holds.
inline QString MsgFichierUtiliseExclusif()
{
    return QStringLiteral("Le fichier %1 est ouvert en exclusivité par un autre processus : impossible de l'ouvrir.");
}
inline QString MsgFichierUtiliseEcriture()
{
    return QStringLiteral("Le fichier %1 est ouvert en lecture et écriture par un autre processus : impossible de "
                          "l'ouvrir.");
}
inline QString MsgFichierUtiliseLecture()
{
    return QStringLiteral("Le fichier %1 est ouvert en lecture par un autre processus, qui en refuse l'écriture : "
                          "impossible de l'ouvrir pour écrire.");
}
inline QString MsgPasUnFichier()
{
    return QStringLiteral("Ce n'est pas un fichier de base (dossier, tube, périphérique ou lien sans cible) : "
                          "impossible d'ouvrir %1.");
}
inline QString MsgAccesRefuse()
{
    return QStringLiteral("Accès refusé : vous n'avez pas le droit d'ouvrir le fichier %1 ainsi.");
}
inline QString MsgFichierIntrouvable() { return QStringLiteral("Le fichier %1 est introuvable."); }
inline QString MsgOuvertureImpossible()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1 (erreur système %2).");
}
inline QString MsgEcritureImpossible() { return QStringLiteral("Impossible d'écrire le fichier %1"); }
inline QString MsgDossierInterdit()
{
    return QStringLiteral("Dossier en lecture seule ou sans droit d'écriture : le fichier %1 ne peut pas y être créé.");
}
inline QString MsgDisquePlein()
{
    return QStringLiteral("Disque plein : le fichier %1 n'a pas pu être écrit. Libérez de la place et recommencez.");
}

} // namespace orv::fichier

#pragma once
// Messages of the shared-file library.

#include <QString>

namespace orv::fichier {

// The file-creation error: a missing file that may not be created, a replaced file that cannot
// be moved aside or whose moved-aside original cannot be removed.
inline QString MsgImpossibleCreerFichier() { return QStringLiteral("Impossible de créer le fichier %1"); }
inline QString MsgFichierUtilise()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1. Le processus ne peut pas accéder au fichier car ce "
                          "fichier est utilisé par un autre processus.");
}
// The sharing conflict, naming what the other opener holds.
inline QString MsgFichierUtiliseExclusif()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1. Le fichier est ouvert en exclusivité par un autre "
                          "processus.");
}
inline QString MsgFichierUtiliseEcriture()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1. Le fichier est ouvert en lecture et écriture par un "
                          "autre processus.");
}
inline QString MsgFichierUtiliseLecture()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1. Le fichier est ouvert en lecture par un autre "
                          "processus, qui en refuse l'écriture.");
}
inline QString MsgPasUnFichier()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1. Ce n'est pas un fichier de base (dossier, tube, "
                          "périphérique ou lien sans cible).");
}
inline QString MsgAccesRefuse() { return QStringLiteral("Impossible d'ouvrir le fichier %1. Accès refusé."); }
inline QString MsgFichierIntrouvable()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1. Le fichier spécifié est introuvable.");
}
inline QString MsgOuvertureImpossible()
{
    return QStringLiteral("Impossible d'ouvrir le fichier %1 (erreur système %2).");
}
inline QString MsgEcritureImpossible() { return QStringLiteral("Impossible d'écrire le fichier %1"); }

} // namespace orv::fichier

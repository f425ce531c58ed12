#pragma once
// Messages of the single-file base and its formatter. Texts with %s / %d are formatted with
// Format (platform/rtl/Format.h).

#include <QString>

namespace orv::monofichier {

inline const QString MsgLireEnteteFichier = QStringLiteral("LireEnteteFichier %s : Erreur chargement");
inline const QString MsgNombreTablesLues = QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites");
inline const QString MsgNetDonneeInconnue =
    QStringLiteral("La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)");
inline const QString MsgDifferenceTailleNetDonnee = QStringLiteral("Différence de taille écrite et lue de la netdonnee %s");
inline const QString MsgLireCommande = QStringLiteral("LireCommande %s : Erreur chargement");
// A record of the journal that is whole but does not parse (%s: the file, then the offset).
inline const QString MsgEnregistrementIllisible =
    QStringLiteral("LireCommande %s : l'enregistrement du journal à l'octet %s ne peut pas être lu");
inline const QString MsgSommeControleCommit =
    QStringLiteral("Le contenu d'une validation ne correspond pas à sa somme de contrôle");
inline const QString MsgErreurLectureEntete = QStringLiteral("%s : Erreur lecture entête");
inline const QString MsgErreurEcritureEntete = QStringLiteral("%s : Erreur écriture entête");
inline const QString MsgEcritureTailleSection = QStringLiteral("Écriture de la taille d'une section impossible");
inline const QString MsgCopieSquelette = QStringLiteral("Copie incomplète du fichier de la base");

} // namespace orv::monofichier

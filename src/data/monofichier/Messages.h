#pragma once
// Messages of the single-file base and its formatter. Texts with %s / %d are formatted with
// Format (platform/rtl/Format.h).

#include <QString>

namespace orv::monofichier {

inline const QString MsgLireEnteteFichier = QStringLiteral("L'en-tête du fichier %s ne peut pas être lu");
inline const QString MsgNombreTablesLues = QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites");
inline const QString MsgNetDonneeInconnue =
    QStringLiteral("La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)");
inline const QString MsgDifferenceTailleNetDonnee = QStringLiteral("Différence de taille écrite et lue de la netdonnee %s");
inline const QString MsgLireCommande = QStringLiteral("Les modifications enregistrées dans %s ne peuvent pas être lues");
// A record of the journal that is whole but does not parse (%s: the file, then the offset).
inline const QString MsgEnregistrementIllisible =
    QStringLiteral("Le journal des modifications de %s ne peut pas être lu : l'enregistrement à l'octet %s est illisible");
// Damage in the journal with whole commits after it (%s: the file, the offset, the number of
// whole commits after it, the automatic save's copy).
inline const QString MsgJournalAbimeAuMilieu =
    QStringLiteral("Le journal des modifications de %s est endommagé à l'octet %s et %s modifications enregistrées "
                   "intactes le suivent : la base n'est pas ouverte, pour ne pas les perdre, et le fichier est laissé "
                   "tel quel. Revenez à la dernière copie de la base (%s) ou faites réparer le fichier.");
inline const QString MsgErreurLectureEntete = QStringLiteral("%s : Erreur lecture entête");
inline const QString MsgErreurEcritureEntete = QStringLiteral("%s : Erreur écriture entête");
inline const QString MsgEcritureTailleSection = QStringLiteral("Écriture de la taille d'une section impossible");
inline const QString MsgCopieSquelette = QStringLiteral("Copie incomplète du fichier de la base");

} // namespace orv::monofichier

/*
 * Gives the French texts that a batch of mails shows to the user, one inline function for a text.
 * The caller picks the singular, plural or "none" form and passes the counts, for the functions do
 * no choosing of their own. Texts with %1 or %2 are filled by arg, the others are fixed.
 */
#pragma once
// Messages of the batches of mails.

#include <QString>

namespace orv::envoi {

inline QString MsgReentrance() { return QStringLiteral("Erreur interne (réentrance)"); }
inline QString MsgAucunCourrierAEnvoyer() { return QStringLiteral("Il n'y a aucun courrier électronique à envoyer."); }
inline QString MsgParametresIncomplets() { return QStringLiteral("Les paramètres internet sont incomplets."); }
inline QString MsgNomHoteIntrouvable()
{
    return QStringLiteral("Le nom de cet ordinateur sur le réseau n'a pu être obtenu.");
}
// Serves twice: as the whole message when no mail was counted, and as the detail when the
// connection failed.
inline QString MsgAucunEnvoye() { return QStringLiteral("Aucun courrier électronique n'a été envoyé"); }
inline QString MsgUnEnvoye() { return QStringLiteral("Le courrier électronique a été envoyé avec succès."); }
// Plural wording, so meant for two or more: Message takes MsgUnEnvoye when the total is 1.
inline QString MsgTousEnvoyes(int ATotal)
{
    return QStringLiteral("Les %1 courriers électroniques ont été envoyés avec succès.").arg(ATotal);
}
inline QString MsgUnNonEnvoye() { return QStringLiteral("Le courrier électronique n'a pas pu être envoyé."); }
inline QString MsgAucunSur(int ATotal)
{
    return QStringLiteral("Aucun courrier électronique sur %1 n'a pu être envoyé.").arg(ATotal);
}
inline QString MsgUnSucces(int ATotal)
{
    return QStringLiteral("Un courrier électronique sur %1 a été envoyé avec succès.").arg(ATotal);
}
// The first arg fills %1 and the second %2, so 2 and 3 give "2 courriers électroniques sur 3";
// swapped, they would still compile.
inline QString MsgSucces(int ASucces, int ATotal)
{
    return QStringLiteral("%1 courriers électroniques sur %2 ont été envoyés avec succès.").arg(ASucces).arg(ATotal);
}
inline QString MsgUnEchec(int ATotal)
{
    return QStringLiteral("Un courrier électronique sur %1 n'a pas pu être envoyé.").arg(ATotal);
}
inline QString MsgEchecs(int AEchecs, int ATotal)
{
    return QStringLiteral("%1 courriers électroniques sur %2 n'ont pas pu être envoyés.").arg(AEchecs).arg(ATotal);
}
inline QString MsgDestinataireConcerne(const QString& A)
{
    return QStringLiteral("Le destinataire concerné est %1.").arg(A);
}
inline QString MsgDestinatairesConcernes() { return QStringLiteral("Les destinataires concernés sont :"); }
// The heading of the details, as the program's message boxes show it.
inline QString MsgDetail() { return QStringLiteral("Détail :"); }
inline QString NomVersionImprimableDefaut() { return QStringLiteral("Version imprimable.mhtml"); }

} // namespace orv::envoi

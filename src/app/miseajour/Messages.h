/*
 * Each text is an inline function returning a QString, so the header can be included from several
 * sources without a source of its own. Some texts are whole sentences; others are pieces that end
 * or begin with a space so the caller can join them to a name, a date or a server's text.
 */
#pragma once
// The texts of the update check and of its dialog.

#include <QString>

namespace orv::miseajour {

inline QString MsgErreurGenerale() { return QStringLiteral("Une erreur est survenue pendant la mise à jour du logiciel."); }
inline QString MsgDemandeNonCreee() { return QStringLiteral("La demande xml au service web n' pas été créée. "); }
// A prefix: the server's own text follows directly, as in "Message du serveur : produit inconnu".
inline QString MsgMessageServeur() { return QStringLiteral("Message du serveur : "); }
inline QString MsgReponseInvalide() { return QStringLiteral("La réponse xml n'est pas valide. "); }
inline QString MsgPasConnecte() { return QStringLiteral("Vous n'êtes pas connecté à Internet."); }
// The %1 is still in the returned text: the caller fills it with arg(), or the user sees the
// marker.
inline QString MsgDnsInconnu()
{
    return QStringLiteral("Votre serveur DNS ne connaît pas l'adresse %1.\r\nVeuillez contacter votre administrateur réseau.");
}
inline QString MsgServiceIndisponible()
{
    return QStringLiteral("Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre "
                          "service après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre "
                          "compréhension.");
}
// A prefix like MsgMessageServeur; its final space separates it from the details.
inline QString MsgDetails() { return QStringLiteral("Détails : "); }
inline QString MsgControleVersion() { return QStringLiteral("Probleme de contrôle de version avant Mise à Jour du logiciel"); }
inline QString MsgVersionNonProduite() { return QStringLiteral("Vous executez une version qui n'a pas été produite !"); }
inline QString MsgConfigTest() { return QStringLiteral("CONFIG TEST DE LA MISE A JOUR AUTO : Voir Options Dynamiques"); }

inline QString MsgTitre() { return QStringLiteral("Mise à jour automatique"); }
// The update tests tell an offer from "already the latest" by how the label starts, so a change to
// this text or to MsgDejaDerniere must be made there too.
inline QString MsgNouvelleMaj() { return QStringLiteral("Nouvelle mise à jour disponible : "); }
inline QString MsgDejaDerniere() { return QStringLiteral("Vous êtes déjà en possession de la dernière version de : "); }
// Ends on "depuis le " so that a date can follow, and MsgSurLeSite, which starts with a space, can
// close the sentence.
inline QString MsgDisponibleDepuis() { return QStringLiteral("Une nouvelle mise à jour est disponible depuis le "); }
inline QString MsgSurLeSite() { return QStringLiteral(" sur le site de l'éditeur."); }
inline QString MsgVoirAmeliorations() { return QStringLiteral("Voir les améliorations apportées par cette mise à jour"); }
inline QString MsgPrevenir() { return QStringLiteral("Me prévenir des mises à jour disponibles lors du lancement du logiciel"); }
// On this system the installer is not fetched: the button leads to the update's page.
inline QString MsgTelecharger() { return QStringLiteral("Télécharger la mise à jour"); }
inline QString MsgFermer() { return QStringLiteral("Fermer"); }
inline QString MsgIndicationMenu()
{
    // The leading space lets this sentence follow another one on the same line.
    return QStringLiteral(" La mise à jour est toujours possible à partir de la commande \"Assistance > Mettre à jour\".");
}

} // namespace orv::miseajour

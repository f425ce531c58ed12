/*
 * Builds the French texts shown or reported around the sending and updating of SMS. Each function
 * returns a fresh QString made from its literal and shares no state, so they can be called in any
 * order and from any thread. The plain ones are fixed titles and sentences; the others put a value
 * in place of %1 or %2. Texts that begin in lower case, such as MsgDelaiDepasse, read as a detail
 * placed inside another sentence.
 */
#pragma once
// Messages of the SMS gateway's client.

#include <QString>

#include <cstdint>

namespace orv::sms {

inline QString MsgFormatFluxIncorrect() { return QStringLiteral("Format de flux incorrect."); }
inline QString MsgAucunSMSEnvoye() { return QStringLiteral("Aucun SMS envoyé"); }
inline QString TitreEnvoiImpossible() { return QStringLiteral("Envoi impossible"); }
inline QString MsgIDManquant() { return QStringLiteral("ID manquant"); }
inline QString MsgTelephoneManquant() { return QStringLiteral("Numéro de téléphone manquant"); }
inline QString MsgMessageVide() { return QStringLiteral("Message vide"); }
inline QString TitreErreurCommunication() { return QStringLiteral("Erreur de communication avec le serveur de SMS"); }
inline QString MsgEnvoiEchoue() { return QStringLiteral("L'envoi des SMS a échoué."); }
inline QString MsgMajEchouee() { return QStringLiteral("La mise à jour des SMS a échoué."); }
inline QString MsgMajGlobaleEchouee() { return QStringLiteral("La remise à jour globale des SMS a échoué."); }
inline QString MsgVerifiezConnexion()
{
    // The CR LF pairs put the two things to check on lines of their own under the heading.
    return QStringLiteral("Vérifiez :\r\n- l'état de votre connexion,\r\n- la configuration de votre proxy si vous en utilisez "
                          "un (dans PARAMÈTRES INTERNET).");
}
// Ends on a colon: the text of the error is for the caller to add after it.
inline QString MsgDetailErreur() { return QStringLiteral("Détail de l'erreur renvoyée :"); }
inline QString MsgAucunSMSAMettreAJour() { return QStringLiteral("Aucun SMS à mettre à jour"); }
inline QString MsgCommandeIndisponible()
{
    return QStringLiteral("Cette commande est momentanément indisponible, veuillez réessayer ultérieurement");
}
inline QString TitreMajImpossible() { return QStringLiteral("Mise à jour impossible"); }
inline QString MsgServeurNeRepondPas() { return QStringLiteral("Le serveur de SMS ne répond pas."); }
inline QString MsgContacterSarvex()
{
    return QStringLiteral("Veuillez contacter SARVEX par téléphone, au numéro de son service assistance.");
}
inline QString MsgIncidentServeur() { return QStringLiteral("Incident sur le Serveur de SMS."); }
inline QString MsgContacterAssistance()
{
    return QStringLiteral("Veuillez contacter le service assistance de SARVEX, à l'adresse électronique de son assistance.");
}
inline QString MsgRefusCompteInconnu()
{
    return QStringLiteral("Le serveur de SMS ne connaît pas le compte de l'établissement : vérifiez le numéro "
                          "d'identification dans « Paramètres > Etablissement > Identité ».");
}
inline QString MsgRefusContratEchu()
{
    return QStringLiteral("Le contrat d'envoi de SMS de l'établissement est échu ou suspendu.");
}
inline QString MsgRefusCreditEpuise()
{
    return QStringLiteral("Le crédit de SMS de l'établissement est épuisé.");
}
inline QString MsgRefusRequeteInvalide()
{
    return QStringLiteral("Le serveur de SMS a refusé la requête, qu'il juge incorrecte.");
}
// The text of REPONSE, then that of MESSAGE.
inline QString MsgErreurInconnue(const QString& AReponse, const QString& AMessage)
{
    // Both values go in by one call of arg, which replaces the markers in a single pass: a "%2"
    // that the server put in AReponse stays as it came. Two chained calls would take it for a
    // marker and insert AMessage there.
    return QStringLiteral("Erreur inconnue (%1). Le Serveur de SMS a répondu \"%2\".").arg(AReponse, AMessage);
}
inline QString MsgSMSIgnores(int32_t ANombre)
{
    return QStringLiteral("La réponse du serveur de SMS contenait %1 SMS de plus que demandé : ils ont été ignorés.")
        .arg(ANombre);
}
inline QString MsgVersionInexistante(int32_t AVersion)
{
    // The number is printed as it is given: 40 reads "Version 40", not "4.0".
    return QStringLiteral("Version %1 du serveur de SMS inexistante").arg(AVersion);
}
inline QString MsgServeurNonRenseigne()
{
    return QStringLiteral("L'adresse du serveur de SMS n'est pas renseignée dans les options du programme : aucun SMS "
                          "ne peut lui être envoyé.");
}

inline QString MsgPortServeurInvalide(int32_t APort)
{
    // APort is wider than a port number so that a value out of range can be quoted unchanged:
    // 70000 is shown as 70000, where sixteen bits would have turned it into 4464.
    return QStringLiteral("Le port %1 du serveur de SMS de test n'est pas valide : il doit être compris entre 1 et "
                          "65535.")
        .arg(APort);
}
inline QString MsgErreurCommunication(const QString& ADetail)
{
    // ADetail goes between the parentheses, so a fragment without capital or full stop suits it:
    // MsgDelaiDepasse gives "Erreur de communication (le serveur de SMS n'a pas répondu à temps)".
    return QStringLiteral("Erreur de communication (%1)").arg(ADetail);
}
inline QString MsgDelaiDepasse() { return QStringLiteral("le serveur de SMS n'a pas répondu à temps"); }
inline QString MsgReponseIllisible(int64_t ATailleMax)
{
    return QStringLiteral("réponse illisible du serveur de SMS : plus de %1 octets").arg(ATailleMax);
}

// ---- SMS jobs
inline QString MsgSMSTropLong()
{
    // The limit is written out in the sentence and does not follow KLongueurMaxSMS of TypesSMS.h:
    // changing that constant means changing this text too.
    return QStringLiteral("Les SMS sont limités à 160 caractères. Veuillez réduire la taille de votre message.");
}
inline QString GenreSMSEnseignant() { return QStringLiteral("Enseignant"); }
inline QString GenreSMSEtudiant() { return QStringLiteral("Etudiant"); }
inline QString GenreSMSParent() { return QStringLiteral("Parent"); }
inline QString MsgCibleInconnue() { return QStringLiteral("inconnu"); }

} // namespace orv::sms

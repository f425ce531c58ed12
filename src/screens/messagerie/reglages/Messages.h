/*
 * Gives the mail settings dialog its French captions, refusals and test results, as small inline
 * functions that can be included from several sources without clashing at link time. Fixed texts
 * come from QStringLiteral, which lays out the string data when the program is built. The others
 * are assembled from parts: a refusal passes its object through one shared sentence, and both
 * pieces of SMS advice end by calling the same firewall paragraph. A change to a shared part
 * therefore shows in every message built on it.
 */
#pragma once
// Texts of the mail settings dialog.

#include <QString>

namespace orv::messagerie {

inline QString TxtCaptionParametres() { return QStringLiteral("Paramètres de connexion"); }
inline QString TxtServeurSmtp() { return QStringLiteral("Courrier sortant (SMTP) :"); }
inline QString TxtPortSmtp() { return QStringLiteral("Numéro de port du courrier sortant (SMTP) :"); }
inline QString TxtDelai() { return QStringLiteral("Délai d'attente du serveur :"); }
// Takes whole seconds, whereas the time-out is kept in milliseconds in the settings: 30000 has to
// be passed as 30 to read "30 secondes". The plural is fixed in the text, which suits the slider's
// range of 10 to 60.
inline QString TxtSecondes(int A) { return QStringLiteral("%1 secondes").arg(A); }
inline QString TxtRequiertAuthentification() { return QStringLiteral("Mon serveur requiert une authentification"); }
inline QString TxtNomCompte() { return QStringLiteral("Nom de compte :"); }
inline QString TxtMotDePasse() { return QStringLiteral("Mot de passe :"); }
inline QString TxtGroupeTLS() { return QStringLiteral("Chiffrement de la communication avec TLS (SSL)"); }
// Implicit TLS: the TLS handshake comes first, before any SMTP command is exchanged.
inline QString TxtTLSImplicite() { return QStringLiteral("Communication chiffrée dès la connexion"); }
inline QString TxtTLSExplicite()
{
    // Explicit TLS: the connection opens in clear and turns to TLS once STARTTLS has been
    // accepted, so it differs from the implicit choice in when encryption begins.
    return QStringLiteral("Communication chiffrée sur demande du serveur (commande STARTTLS)");
}
inline QString TxtNonChiffre() { return QStringLiteral("Communication non chiffrée"); }
inline QString TxtEnvoiEmails() { return QStringLiteral("Envoi d'e-mails"); }
inline QString TxtParametresUtilisateurs() { return QStringLiteral("Paramètres utilisateurs"); }
inline QString TxtNom() { return QStringLiteral("Nom :"); }
inline QString TxtAdresseMessagerie() { return QStringLiteral("Adresse de messagerie :"); }
inline QString TxtAdresseReponse() { return QStringLiteral("Adresse de réponse :"); }
inline QString TxtConserverCopie()
{
    return QStringLiteral("Conserver une copie des e-mails envoyés dans la boite mail :");
}
inline QString TxtCopieCachee()
{
    return QStringLiteral("Masquer les adresses des destinaires des e-mail (Copie Cachée)");
}
inline QString TxtParametresServeur() { return QStringLiteral("Paramètres du serveur de messagerie"); }
inline QString TxtRecupererProfil() { return QStringLiteral("Récupérer un profil de messagerie"); }
inline QString TxtTesterSmtp() { return QStringLiteral("Tester les paramètres de messagerie"); }
inline QString TxtEnvoiSMS() { return QStringLiteral("Envoi de SMS"); }
inline QString TxtTesterSMS() { return QStringLiteral("Tester l'envoi de SMS"); }
inline QString TxtAnnuler() { return QStringLiteral("Annuler"); }
inline QString TxtValider() { return QStringLiteral("Valider"); }

// The refusal of a field left empty: what the user must give, as the sentence's object.
inline QString MsgASpecifier(const QString& AObjet) { return QStringLiteral("Vous devez spécifier %1.").arg(AObjet); }
inline QString MsgServeurManquant()
{
    // The object starts in lower case with its article and has no full stop, because the shared
    // sentence supplies both ends: "Vous devez spécifier le nom ou l'adresse IP du serveur de
    // messagerie."
    return MsgASpecifier(QStringLiteral("le nom ou l'adresse IP du serveur de messagerie"));
}
inline QString MsgIdentifiantManquant()
{
    return MsgASpecifier(QStringLiteral("un identifiant pour la connexion au serveur de messagerie"));
}
inline QString MsgPortInvalide()
{
    // The bounds are those of a TCP port, 16 bits with 0 left out. They are written into the text,
    // so a change to the accepted range has to be made here as well.
    return QStringLiteral("Le numéro de port du serveur de messagerie doit être un nombre entre 1 et 65535.");
}
inline QString MsgNomExpediteurManquant() { return MsgASpecifier(QStringLiteral("le nom de l'expéditeur")); }
inline QString MsgAdresseExpediteurManquante() { return MsgASpecifier(QStringLiteral("l'adresse électronique de l'expéditeur")); }
inline QString MsgAdresseCopiesManquante()
{
    return MsgASpecifier(QStringLiteral("l'adresse électronique de destination des copies"));
}
inline QString TitreConnexionSmtpReussie()
{
    return QStringLiteral("La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.");
}
inline QString TitreConnexionSmtpEchouee() { return QStringLiteral("La connexion avec le serveur de messagerie a échoué"); }
inline QString TitreSMSPossible()
{
    return QStringLiteral("La communication avec le serveur de SMS a pu être établie à partir de ce poste");
}
inline QString MsgSMSPossible()
{
    // The break is written \r\n with a two-space indent before the dash, so the condition shows as
    // a list item under the opening sentence.
    return QStringLiteral("L'envoi de SMS est possible à partir du moment où :\r\n  - Le n° d'identification est "
                          "correctement renseigné dans « Paramètres > Etablissement > Identité ».");
}
inline QString TitreSMSImpossible() { return QStringLiteral("L'envoi de SMS est impossible"); }
// The advice both SMS failures end with: the anti-virus and the firewalls, %1 the program's file
// name.
inline QString MsgConseilsSMSParefeu(const QString& AProgramme)
{
    // The marker %1 stands twice, and a single arg call replaces both, so the program's name
    // appears in the anti-virus line and in the firewall line. The last item concerns the
    // network's firewall and names no program.
    return QStringLiteral(
               "- Vérifiez que votre anti-virus ne bloque pas le processus %1.\r\n"
               "\r\n"
               "- Vérifiez que le pare-feu de votre ordinateur autorise le processus %1 à utiliser le port http (80).\r\n"
               "\r\n"
               "- Le cas échéant, vérifiez que le pare-feu de votre réseau ne filtre pas ce qui transite par le port "
               "http (80).")
        .arg(AProgramme);
}
// The program's file name.
inline QString MsgConseilsSMS(const QString& AProgramme)
{
    // The proxy advice ends with an empty line, so the firewall items added after it start a block
    // of their own. It holds no marker: the program's name is used only by the second part.
    return QStringLiteral(
               "- Si vous utilisez un proxy, vérifiez que ce dernier est bien déclaré dans les paramètres internet de "
               "windows.\r\n"
               "  Allez dans « Panneau de configuration > Options internet > Connexion > Paramètres réseau ».\r\n"
               "\r\n") +
           MsgConseilsSMSParefeu(AProgramme);
}
// The program's file name, then the proxy and its port declared in the program only.
inline QString MsgConseilsSMSProxy(const QString& AProgramme, const QString& AProxy, int APort)
{
    // Both values go through one arg call with two strings, which replaces %1 and %2 in a single
    // pass: a "%2" inside the proxy's text would not be replaced in turn. The port is made a
    // string first to suit that overload. The call applies to this literal alone, before the +,
    // since the firewall part has its own %1 for the program; filling the joined text would put
    // the proxy there.
    return QStringLiteral(
               "- Si vous utilisez un proxy, vérifiez que ce dernier est bien déclaré dans les paramètres internet de "
               "windows.\r\n"
               "Dans une version précédente vous aviez déclaré le proxy : %1 sur le port %2\r\n"
               "Ce dernier n'est pas déclaré dans les paramètres internet de windows.\r\n"
               "Allez dans « Panneau de configuration > Options internet > Connexion > Paramètres réseau ».\r\n"
               "Et reportez-y l'adresse et le numéro de port ci-dessus avant de relancer le test d'envoi de SMS.\r\n"
               "\r\n")
               .arg(AProxy, QString::number(APort)) +
           MsgConseilsSMSParefeu(AProgramme);
}
inline QString MsgEcritureParametresEchouee(const QString& ARaison)
{
    // The reason closes the sentence after the colon, so no full stop is added here: any
    // punctuation comes with ARaison, and an empty one leaves the text ending on the colon.
    return QStringLiteral("Les paramètres de messagerie n'ont pu être enregistrés : %1").arg(ARaison);
}

} // namespace orv::messagerie

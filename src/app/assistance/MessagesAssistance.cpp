/*
 * Supplies every text of the support mail through one private lookup, which pairs a translation
 * key with the French wording used as a fallback. Each function is a plain call with no state of
 * its own, so nothing is kept here between calls and a text is looked up again whenever it is
 * asked for. Two of the texts are patterns holding "%s", which leave here unfilled: the caller
 * puts the value in.
 */
#include "app/assistance/MessagesAssistance.h"

#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv::assistance {

namespace {

// Every function below goes through this helper, so a change to the lookup is made here alone. The
// key is passed on exactly as written: renaming one in the code detaches it from its translations,
// and the French text then shows in every language with no error raised.
QString TexteAssistance(const char* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(QString::fromUtf8(ACle), ADefaut);
}

} // namespace

QString TxtTitreFiche() { return TexteAssistance("FicheCourrierAssistanceTitre", QStringLiteral("Poser une question au service d'assistance")); }
QString TxtLabelDescription() { return TexteAssistance("FicheCourrierAssistanceDescription", QStringLiteral("Description du problème :")); }
QString TxtParcourir() { return TexteAssistance("FicheCourrierAssistanceParcourir", QStringLiteral("Parcourir...")); }
QString TxtAvecBase() { return TexteAssistance("FicheCourrierAssistanceAvecBase", QStringLiteral("Joindre une base de données")); }
QString TxtLabelEtablissement() { return TexteAssistance("FicheCourrierAssistanceEtablissement", QStringLiteral("Nom de l'établissement :")); }
QString TxtLabelTelephone() { return TexteAssistance("FicheCourrierAssistanceTelephone", QStringLiteral("Téléphone :")); }
QString TxtDirect() { return TexteAssistance("FicheCourrierAssistanceDirect", QStringLiteral("Direct")); }
QString TxtStandard() { return TexteAssistance("FicheCourrierAssistanceStandard", QStringLiteral("Standard")); }
QString TxtLabelContact() { return TexteAssistance("FicheCourrierAssistanceContact", QStringLiteral("Nom de votre contact :")); }
QString TxtLabelMailDest() { return TexteAssistance("FicheCourrierAssistanceMailDest", QStringLiteral("E-Mail du destinataire :")); }
// The sentence names the mark itself, so a translation has to keep the "*" that the dialog shows
// beside its required fields.
QString TxtObligatoire()
{
    return TexteAssistance("FicheCourrierAssistanceObligatoire",
                           QStringLiteral("Les champs marqués d'un astérisque (*) sont obligatoires."));
}
QString TxtAnnuler() { return TexteAssistance("FicheCourrierAssistanceAnnuler", QStringLiteral("Annuler")); }
QString TxtEnvoyer() { return TexteAssistance("FicheCourrierAssistanceEnvoyer", QStringLiteral("Envoyer")); }
QString TxtNomExpediteur() { return TexteAssistance("FicheCourrierAssistanceNomExpediteur", QStringLiteral("Nom de l'expéditeur")); }
// Same French wording as TxtRowRefClient, under another key: one is for the dialog, the other for
// the mail, and each can be translated without touching the other. TxtLabelDescription and
// TxtRowDescription are paired in the same way.
QString TxtRefClient() { return TexteAssistance("FicheCourrierAssistanceRefClient", QStringLiteral("Réf. client :")); }
QString TxtVerifierNomBase()
{
    return TexteAssistance("FicheCourrierAssistanceVerifierNom", QStringLiteral("Vérifier le nom et le chemin d'accès de la base."));
}
QString TxtBaseInexistante()
{
    return TexteAssistance("FicheCourrierAssistanceBaseInexistante", QStringLiteral("Base de données inexistante !"));
}
// The key ends in "BaseIncorrecte", unlike the function's name, so search the translations by key.
// This is the full sentence; TxtBaseInexistante is the short form, under a key of its own.
QString TxtBaseInexistanteEnvoi()
{
    return TexteAssistance("FicheCourrierAssistanceBaseIncorrecte",
                           QStringLiteral("La base de données n'existe pas ou le chemin d'accès n'est pas correct."));
}
QString TxtEnvoiImpossible() { return TexteAssistance("FicheCourrierAssistanceEnvoiImpossible", QStringLiteral("Envoi impossible !")); }
// Doesn't say which field is empty: one text serves all the required fields.
QString TxtChampObligatoire()
{
    return TexteAssistance("FicheCourrierAssistanceChampObligatoire", QStringLiteral("Un des champs obligatoires n'est pas rempli."));
}
QString TxtBases() { return TexteAssistance("EcrAffEnvoiBaseAssistanceBases", QStringLiteral("Bases Orvanel")); }

QString TxtVerificationConnexion()
{
    return TexteAssistance("SupEnvoiBaseAssistanceVerificationConnexion",
                           QStringLiteral("Vérification de la connexion au serveur de messagerie"));
}
// Same sentence as the one IMessagerieAssistance documents for the exception of
// ParametresSmtpComplets; keep the two alike if the wording changes.
QString TxtParametresIncomplets()
{
    return TexteAssistance("SupEnvoiBaseAssistanceParametresIncomplets", QStringLiteral("Les paramètres internet sont incomplets."));
}
// "%s" takes the reason of the failure: with "timeout" the text ends in "a échoué (timeout)."
// QString::arg would not fill it, since it looks for %1, %2 and so on. A translation must keep
// exactly one "%s", or the reason is lost.
QString TxtConnexionSmtpEchouee()
{
    return TexteAssistance("SupEnvoiBaseAssistanceConnexionEchouee", QStringLiteral("La connexion avec le serveur SMTP a échoué (%s)."));
}
QString TxtCompleterParametres()
{
    return TexteAssistance("SupEnvoiBaseAssistanceCompleterParametres", QStringLiteral("Veuillez compléter vos paramètres de connexion."));
}
// The prefix of this key differs from its neighbours': the keys fall into several families, so the
// prefix can't be deduced from the place of a function in this list.
QString TxtVoulezVousEnregistrerBase()
{
    return TexteAssistance("EcrAffEnvoiBaseAssistanceVoulezVousEnregistrerBase",
                           QStringLiteral("La base a été modifiée. Voulez-vous l'enregistrer avant de l'envoyer ?"));
}
QString TxtJoindreFichiersAnnexes()
{
    return TexteAssistance("SupEnvoiBaseAssistanceJoindreAnnexes", QStringLiteral("Voulez-vous joindre les fichiers annexes à la base ?"));
}
QString TxtEnvoiBaseAssistance()
{
    return TexteAssistance("SupEnvoiBaseAssistanceTitre", QStringLiteral("Envoi de la base à l'assistance"));
}
// "%s" takes the users file. The question warns that this file holds identifiers and passwords,
// and a translation has to keep that warning, as the user decides on it. The literal is cut in two
// and joined by the compiler, so the space closing the first half is needed: without it the words
// would read "lesidentifiants".
QString TxtJoindreFichierUtilisateurs()
{
    return TexteAssistance("SupEnvoiBaseAssistanceJoindreUtilisateurs",
                           QStringLiteral("Voulez-vous joindre aussi le fichier des utilisateurs %s ? Il contient les "
                                          "identifiants et les mots de passe de vos utilisateurs."));
}
QString TxtEnvoiEnCours() { return TexteAssistance("SupEnvoiBaseAssistanceEnvoiEnCours", QStringLiteral("Envoi en cours...")); }
QString TxtCompactageEnCours() { return TexteAssistance("EcrZipCompactageEnCours", QStringLiteral("Compactage en cours...")); }
// Here too the space that ends the first half of the literal separates "puis" from "recommencez".
QString TxtBaseEnCoursDUtilisation()
{
    return TexteAssistance("EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation",
                           QStringLiteral("La base est en cours d'utilisation par un autre programme. Fermez-la puis "
                                          "recommencez."));
}
QString TxtArchivageImpossible() { return TexteAssistance("EcrZipArchivageImpossible", QStringLiteral("Archivage impossible")); }
QString TxtMessagerieAbsente()
{
    return TexteAssistance("SupEnvoiBaseAssistanceMessagerieAbsente",
                           QStringLiteral("La messagerie du programme n'est pas disponible."));
}

QString TxtClient() { return TexteAssistance("CourrierAssistanceClient", QStringLiteral("Client")); }
QString TxtSAV() { return TexteAssistance("CourrierAssistanceSAV", QStringLiteral("SAV")); }
QString TxtRowContact() { return TexteAssistance("CourrierAssistanceContact", QStringLiteral("Contact :")); }
QString TxtRowRefClient() { return TexteAssistance("CourrierAssistanceRefClient", QStringLiteral("Réf. client :")); }
QString TxtRowEtablissement() { return TexteAssistance("CourrierAssistanceEtablissement", QStringLiteral("Établissement :")); }
QString TxtRowExpediteur() { return TexteAssistance("CourrierAssistanceExpediteur", QStringLiteral("Expéditeur :")); }
// Meant to be followed by TxtRowDirecte or TxtRowStandard, which are in lower case for that
// reason: "Ligne directe" or "Ligne standard". The dialog's own "Direct" and "Standard" stand
// alone and have separate keys, since the agreement with "Ligne" does not suit them.
QString TxtRowLigne() { return TexteAssistance("CourrierAssistanceLigne", QStringLiteral("Ligne")); }
QString TxtRowDirecte() { return TexteAssistance("CourrierAssistanceDirecte", QStringLiteral("directe")); }
QString TxtRowStandard() { return TexteAssistance("CourrierAssistanceStandard", QStringLiteral("standard")); }
QString TxtRowVersionLogiciel() { return TexteAssistance("CourrierAssistanceVersionLogiciel", QStringLiteral("Version du logiciel :")); }
QString TxtRowDescription() { return TexteAssistance("CourrierAssistanceDescription", QStringLiteral("Description du problème :")); }

} // namespace orv::assistance

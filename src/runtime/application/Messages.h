/*
 * Gathers the layer's French texts as UTF-8 constants, which OptionsLibrairies.cpp decodes with
 * QString::fromUtf8, so the file must keep that encoding. Placeholders come in two styles: %s and
 * %d call for printf-like formatting, %1 for QString::arg. A text moved from one style to the
 * other needs its callers changed too. Being inline, each constant can be included in several
 * units without a duplicate definition.
 */
#pragma once
// Messages of the application layer: the application object, its command line, the Windows
// services, the scheduled tasks, the assertion handler and the event journals.

namespace orv {

inline constexpr const char* KMsgApplicationNonInitialisee = "Sarvex : Application non initialisée";

// Windows services
inline constexpr const char* KMsgServiceInstalle =
    "Au prochain démarrage de l'ordinateur %s sera exécuté comme un service Windows.";
inline constexpr const char* KMsgServiceDesinstalle =
    "Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service Windows.";
inline constexpr const char* KMsgRenouvelerPlusTard = "Veuillez renouveler l'opération plus tard.";
// The closing space is part of the separator, so a title can be joined directly after it.
inline constexpr const char* KPrefixeTitreServiceSarvex = "Sarvex - ";
inline constexpr const char* KMsgServiceSupprime =
    "Le service %s a été supprimé, il n'est plus enregistré comme service Windows ...";
// Adjacent literals are joined as they stand; the space that ends the first piece keeps the two
// words apart.
inline constexpr const char* KMsgServiceArrete =
    "Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer "
    "l'opération ou redémarrer Windows.";
inline constexpr const char* KMsgServiceEnDemarrage = "Le service %s est en cours de démarrage ...";
inline constexpr const char* KMsgServiceEnArret = "Le service %s est en cours d'arrêt ...";
inline constexpr const char* KMsgServiceLance = "Le service %s est lancé ...";
inline constexpr const char* KMsgServiceEnRedemarrage = "Le service %s est en cours de redémarrage ...";
inline constexpr const char* KMsgServiceVaEtreSuspendu = "Le service %s va être suspendu ...";
inline constexpr const char* KMsgServiceSuspendu = "Le service %s est suspendu ...";

// Command line and shared layer
inline constexpr const char* KMsgParametreManquant = "Paramètre \"%s\" manquant";
inline constexpr const char* KMsgInstanceUnique =
    "Cette application ne peut être lancée qu'une seule fois sur ce poste.";
// Takes an integer through %d, unlike its neighbours, which take text or nothing.
inline constexpr const char* KMsgInstancesMax = "Cette application ne peut être lancée que %d fois sur ce poste.";
// Who holds the instances already running (one holder or several, joined by " ; ").
inline constexpr const char* KMsgInstanceDetenue = "Elle est déjà ouverte par %s.";
inline constexpr const char* KTitreErreurBase = "Erreur Base de données";
inline constexpr const char* KMsgDetail = "Détail :";
inline constexpr const char* KMsgFinDeTraitement = "Fin de traitement";

// Scheduled tasks
inline constexpr const char* KMsgTacheNonPlanifiee = "Tâche n'implémentant pas ITachePlanifiee";
inline constexpr const char* KMsgErreurServiceTaches = "Erreur de TServiceTachesPlanifiees";
inline constexpr const char* KMsgErreurSauvegarde = "Erreur de Sauvegarde";
// Shown when the automatic-save folder named by a base lies outside the folders it may use.
inline constexpr const char* KMsgRepertoireSauvegardeRefuse =
    "Le dossier de sauvegarde automatique \"%1\" n'est ni dans le dossier de la base ni dans les "
    "données de l'utilisateur : la copie est faite à côté de la base.";

// Assertions and the debugging box
inline constexpr const char* KMsgAssertionNonValide = "Assertion non valide : ";
// Stands in for the body of the debugging box when an assertion has a blank message.
inline constexpr const char* KMsgAucunMessage = "(Aucun message)";
// Serves twice: AssertionStandard uses it in place of a blank message, and
// GestionnaireAssertionsLibrairie compares the incoming message with it to choose the title. Both
// must keep using this same constant.
inline constexpr const char* KMsgEchecAssertion = "Echec de l'assertion";
// The handler adds the file path and the line number below this question.
inline constexpr const char* KMsgConfirmerIgnorerAssertion =
    "Etes vous certains de vouloir désactiver cette assertion ?";
inline constexpr const char* KMsgCliquezSurNon = "(Cliquez sur \"Non\" pour revenir à l'écran précédent)";
inline constexpr const char* KTitreConfirmation = "Confirmation";
inline constexpr const char* KTitreOperationImpossible = "Opération impossible";
inline constexpr const char* KMsgAucunDebugger =
    "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n";
inline constexpr const char* KBoutonArreter = "Arrêter (INT3)";
inline constexpr const char* KBoutonContinuer = "Continuer";
inline constexpr const char* KBoutonToujoursIgnorer = "Tjs ignorer";

// Event journals
inline constexpr const char* KMsgTailleMaximaleAtteinte = "Taille maximale atteinte";
// The backup's path follows directly, so the final space must stay.
inline constexpr const char* KMsgSauvegardeDansFichier = "Sauvegarde dans le fichier : ";

} // namespace orv

/*
 * Gathers the user-visible literals of the test as compile-time UTF-8 strings. The window and the
 * orders convert them with QString::fromUtf8 and fill the numbered markers with arg, so a text and
 * the arg calls made on it must change together.
 */
#pragma once
// Trace lines of the network-order sequence test (%1 the order's number, %2 its class) and the
// texts of its window.

namespace orv::MessagesOrdres {

inline constexpr const char* Demarrage = "Démarrage ...";
// Filled by a single arg call with the number, as is ArmementTimer: a %2 added here would be
// written out as it stands.
inline constexpr const char* Traitement = "Traitement de l'ordre n° %1";
inline constexpr const char* ArmementTimer = "Armement du timer pour l'ordre n° %1";
inline constexpr const char* EnvoiSynchrone = "Envoi synchrone de l'ordre n° %1 (%2)";
inline constexpr const char* EnvoiAsynchrone = "Envoi asynchrone de l'ordre n° %1 (%2)";
// Used when the synchronous send itself throws; ExceptionExecution is for a send that returns but
// hands back a non-null result.
inline constexpr const char* ExceptionEnvoi = "Exception sur l'envoi de l'ordre n° %1 (%2)";
inline constexpr const char* ExceptionExecution = "Exception sur l'excécution de l'ordre n° %1 (%2)";
inline constexpr const char* Reception = "Réception de la réponse de l'ordre n° %1 (%2)";
// The message of the exception the processing raises when asked.
inline constexpr const char* MessageException = "TTestEnvoiOrdresReseauAsynchroneEtSynchrone";

inline constexpr const char* TitreFenetre = "TestEnvoiOrdresReseau";
inline constexpr const char* Ordre = "Ordre %1";
// The window adds these three names to its list in this order, and CreerOrdre picks the class by
// position: 0, 1, 2.
inline constexpr const char* Premier = "Premier";
inline constexpr const char* Deuxieme = "Deuxième";
inline constexpr const char* Troisieme = "Troisième";
inline constexpr const char* Synchrone = "Synchrone";
inline constexpr const char* Asynchrone = "Asynchrone";
inline constexpr const char* GenererException = "Générer une exception (si synchrone)";
inline constexpr const char* ExecuterEn = "Exécuter en :";
inline constexpr const char* Ms = "ms.";
inline constexpr const char* Retardement = "lancement à retardement. Après :";
inline constexpr const char* TestAleatoire = "Test aléatoire";
inline constexpr const char* Boucler = "Boucler (décocher pour arrêter la boucle)";
inline constexpr const char* Traces = "Traces :";
inline constexpr const char* Executer = "Exécuter";
inline constexpr const char* Fermer = "Fermer";

} // namespace orv::MessagesOrdres

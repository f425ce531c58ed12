/*
 * Holds the wording of the error reports, the configuration dialog and the missing-test lines as
 * narrow strings. Accented letters make the encoding matter: readers convert them with
 * QString::fromUtf8.
 */
#pragma once
// The fixed texts of the service-test base.

namespace orv::MessagesTestService {

// Trailing spaces count, because callers append the detail directly.
inline constexpr const char* ErreurEcriture = "Erreur à l'écriture ";
inline constexpr const char* TransactionDejaClose = "Transaction déjà close ???";
inline constexpr const char* ProblemeSurTest = "Problème sur test ";
// Followed by the class name, a comma and ExceptionMessage, as in "Exception.ClassName : EX,
// Exception.Message : text".
inline constexpr const char* ProblemeAvantTests = "Problème avant le(s) test(s) : Exception.ClassName : ";
inline constexpr const char* ExceptionMessage = "Exception.Message : ";
inline constexpr const char* TestManquant = "*** Test unitaire de service manquant -> ";
// Serves twice: as the folder's name and as the start of the error file's name.
inline constexpr const char* DossierErreurs = "ErreursTestsUnitaires";

inline constexpr const char* TitreConfiguration = "FicheConfigurationTestService";
inline constexpr const char* ModeStandard = "Mode standard (création de nouvelle base systématique)";
inline constexpr const char* ModeTransaction = "Mode \"rapide\" basé sur des transactions";
inline constexpr const char* GestionCache = "Gestion cache du fichier physique";
inline constexpr const char* VerifierEcriture = "Vérification écriture base (pour tracer erreur de référencement)";
inline constexpr const char* ComparerBaseMemoire = "Comparaison de la base mémoire serveur et base mémoire client";
inline constexpr const char* ComparerBaseMemoireEtFichier = "Comparaison de la base mémoire serveur et base fichier serveur";
inline constexpr const char* Ok = "&OK";

} // namespace orv::MessagesTestService

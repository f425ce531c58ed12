#pragma once
// Lines of the serialisation identity report and the texts around it.

namespace orv::MessagesIdentite {

inline constexpr const char* ErreurNetArticle = "Erreur comparaison NetArticle dans la table %1 - NumeroArticle = %2";
inline constexpr const char* ErreurPersistance = "Erreur comparaison persistance dans la table %1 - NumeroArticle = %2";
inline constexpr const char* ExceptionTable = "Exception dans la table %1 = %2";
inline constexpr const char* Etoiles = "*********************************************************";
inline constexpr const char* AucunArticle = "Aucun article dans la table %1";
inline constexpr const char* TablesVides = "%1 tables vides";

inline constexpr const char* QuestionReinitialiser = "Voulez-vous réinitialiser la mémorisation des tables vides ?";
// The report beside the program: its name with this extension.
inline constexpr const char* ExtensionRapport = ".verificateurDeserialiserSerialiser.txt";
inline constexpr const char* RapportNonEcrit = "Le rapport \"%1\" n'a pas pu être écrit : %2";

} // namespace orv::MessagesIdentite

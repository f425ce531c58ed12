#pragma once
// What the XML report of an unattended run journals.

namespace orv::MessagesRapportTests {

inline constexpr const char* RapportNonEcrit = "Le rapport des tests \"%1\" n'a pas pu être écrit : %2";
inline constexpr const char* AncienRapportConserve =
    "Le rapport des tests d'une exécution précédente \"%1\" n'a pas pu être supprimé";

} // namespace orv::MessagesRapportTests

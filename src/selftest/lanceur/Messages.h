/*
 * Holds the runner window's texts as UTF-8 literals, to be read with QString::fromUtf8 so that the
 * accents survive; an ampersand marks the shortcut letter.
 */
#pragma once
// Texts of the test runner window.

namespace orv::MessagesLanceurTests {

inline constexpr const char* Titre = "Tests";
inline constexpr const char* Executer = "&Exécuter";
inline constexpr const char* Arreter = "&Arrêter";
inline constexpr const char* ToutCocher = "&Tout cocher";
inline constexpr const char* ToutDecocher = "Tout &décocher";
inline constexpr const char* SelectionnerEchecs = "&Sélectionner les échecs";
inline constexpr const char* Fermer = "&Fermer";
inline constexpr const char* Test = "Test";
inline constexpr const char* Type = "Type";
inline constexpr const char* Message = "Message";
// Tests, run, failures, errors, not implemented, seconds.
inline constexpr const char* Statut = "Tests : %1    Exécutés : %2    Échecs : %3    Erreurs : %4    Non implémentés : %5";
// Opens with the same four spaces that separate the counts in Statut, so it can follow them on one
// line.
inline constexpr const char* Duree = "    Durée : %1 s";
inline constexpr const char* Echec = "Échec";
inline constexpr const char* NonImplemente = "Non implémenté";

} // namespace orv::MessagesLanceurTests

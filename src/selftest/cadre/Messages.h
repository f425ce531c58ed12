#pragma once
// Texts of the test framework: failure messages of the checks and of a set-up or tear-down, the
// prefix of a failure that names its seed, what is said when the seeds file cannot be written.

namespace orv::MessagesCadreTests {

// Before the message of every failed check of a test that keeps its seed: the seed, one blank.
inline constexpr const char* PrefixeGraine = "RandSeedSetup: ";

inline constexpr const char* EchecSetUp = "Échec de SetUp : %1";
inline constexpr const char* EchecTearDown = "Échec de TearDown : %1";
inline constexpr const char* ExceptionInconnue = "Exception inconnue";
// A check's message, then what was expected and what came.
inline constexpr const char* AttenduObtenu = "attendu : <%1> mais obtenu : <%2>";
inline constexpr const char* NonAttendu = "non attendu : <%1>";
inline constexpr const char* PointeurNul = "pointeur nul";
inline constexpr const char* PointeurNonNul = "pointeur non nul";

inline constexpr const char* GrainesNonEcrites = "Le fichier des graines de tests \"%1\" n'a pas pu être écrit : %2";

} // namespace orv::MessagesCadreTests

#pragma once
// The solver's trace: one line per event of the best-place search and the resolution of
// failures, formatted "%2u%s%s" (the level on two places, ".   " repeated level times, the
// message), written to the logging category "orvanel.solveur" only while the process-wide
// switch is on (off at start-up). A test may also catch the lines through a sink.
//
//   ActiverTracesSolveur(true);
//   TracerResolution(2, QStringLiteral("pose %1").arg(12));   // " 2.   .   pose 12"
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace orv {

bool TracesSolveurActives();
void ActiverTracesSolveur(bool AActif);
// Receives every line written while the switch is on (nothing: no sink).
void DefinirPuitsTracesSolveur(std::function<void(const QString&)> APuits);

// The line of the level and message.
QString LigneTraceResolution(uint32_t ANiveau, const QString& AMessage);
// Writes the line when the switch is on; the message is built only then.
void TracerResolution(uint32_t ANiveau, const std::function<QString()>& AMessage);

// Developer output (the dump of the direct blockers of a place): a text is cut at its carriage
// returns, each part losing the line feed it starts with, and each is one line of the
// "orvanel.solveur" category (and of the sink), whatever the switch; the category's own level
// decides whether it shows.
QStringList MorceauxSortieDebogage(const QString& ATexte);
void EcrireSortieDebogage(const QString& ATexte);

} // namespace orv

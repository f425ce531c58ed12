#pragma once
// Cursor numbers a controller asks its view to show: the standard cursors (negative numbers) and
// the cursors the program registers from its resources at start-up (positive numbers). The view
// turns a number into its cursor.

#include <cstdint>

namespace orv {

using TypeCurseur = int32_t;

// Standard cursors.
inline constexpr TypeCurseur crDefaut = 0;
inline constexpr TypeCurseur crFleche = -2;
inline constexpr TypeCurseur crCroix = -3;

// Registered cursors, by the names of their resources.
enum TypeCurseurApplication : TypeCurseur {
    cCurseurDoubleClic = 1,
    cCurseurClicDroit = 2,
    cCurseurFlecheAvecPoigneeVersLeBas = 3,
    cCurseurFlecheAvecPoigneeVersLeHaut = 4,
    cCurseurFlecheAvecPoigneeDoubleVerticale = 5,
    cCurseurFlecheAvecPoigneeVersLaDroite = 6,
    cCurseurFlecheAvecPoigneeVersLaGauche = 7,
    cCurseurFlecheAvecPoigneeDoubleHorizontale = 8,
    cCurseurSensInterdit = 15,
    cCurseurCreationCours = 26,
    cCurseurPeriodeCloturee = 31
};

} // namespace orv

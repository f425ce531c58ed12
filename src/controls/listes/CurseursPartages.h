#pragma once
// The thirty-one cursors the lists, the grids and the main window share, loaded once by name
// from the program's pictures at fixed indexes (1 to 31).

#include <QString>

class QCursor;

namespace orv {

inline constexpr int NombreCurseursPartages = 31;
inline constexpr int CurseurDoubleClic = 1;
inline constexpr int CurseurClicDroit = 2;

// Every registration is counted; the first loads every cursor. Releasing lowers the count and
// leaves the cursors loaded.
void EnregistrerCurseurs();
void LibererCurseurs();
int NombreEnregistrementsCurseurs();
// How many times the cursors were loaded in this run (once, after the first registration).
int NombreChargementsCurseurs();

// The cursor at that index (1 to 31), the arrow before any registration or out of range.
QCursor CurseurPartage(int AIndex);
QString NomCurseurPartage(int AIndex);

} // namespace orv

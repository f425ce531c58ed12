#pragma once
// The tests of the current display that menus, the course sheet and the course operations ask:
// is the main window showing the timetable grid, the weekly, resource or general planning, an
// unavailability grid, or any of these grids. Each reads the identifier at level 2 of the
// display engine's current display; the forms that take the identifier serve the tests and
// callers that already hold it.
//
//   if (EstAffichageCourantGrille(2)) ...
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

// The identifier at level 2 of the current display, empty without a display engine.
QString IdentifiantAffichageCourantNiveau2();

bool EstAffichageGrilleEmploiDuTemps(const QString& AIdentifiant);
bool EstAffichagePlanningHebdo(const QString& AIdentifiant);
bool EstAffichagePlanningRessource(const QString& AIdentifiant);
bool EstAffichagePlanningGeneral(const QString& AIdentifiant);
// AGenre 0: the former unavailability grid, 1: the current one, 2: either; any other: never.
bool EstAffichageGrilleIndisponibilite(const QString& AIdentifiant, int32_t AGenre);
// Any of the four grids above, or the unavailability grid of that kind.
bool EstAffichageCourantGrille(const QString& AIdentifiant, int32_t AGenre);

// The same over the current display.
bool EstAffichageGrilleEmploiDuTemps();
bool EstAffichagePlanningHebdo();
bool EstAffichagePlanningRessource();
bool EstAffichagePlanningGeneral();
bool EstAffichageGrilleIndisponibilite(int32_t AGenre);
bool EstAffichageCourantGrille(int32_t AGenre);

} // namespace orv

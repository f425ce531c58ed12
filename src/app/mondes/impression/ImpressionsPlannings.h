#pragma once
// The weekly planning, general planning and occupation print dialogs in the print catalogue:
// their entries (the weekly planning displays of teachers, classes and rooms, each also a mail
// print; the resource planning displays of teachers, classes and rooms and the general planning
// of courses; the unavailability grids of teachers, classes, groups and rooms, in the grid and in
// the per-week planning entry) and their makers in the registry of print dialogs, over the timetable dialog's
// world of the open base and the connected user's settings (none while no base is open: the
// dialogs are then not made).
//
//   DeclarerImpressionsPlannings(*catalogue);
//   EnregistrerFichesPlannings(registre, [this] { return FMondeImpressionEmploi.get(); },
//                              [this] { return ParametresUtilisateurDeLaBase(&FMondeImpressionEmploi->Base()); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TMondeImpressionEmploiProgramme;
class IMondeImpressionPlanning;
class TParametresUtilisateur;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

inline constexpr char NomClasseFicheImpressionPlanningSemaine[] = "TFicheImpressionPlanningSemaine";
inline constexpr char NomClasseFicheImpressionOccupation[] = "TFicheImpressionOccupation";
inline constexpr char NomClasseFicheImpressionPlanningGeneral[] = "TFicheImpressionPlanningGeneral";

void DeclarerImpressionsPlannings(IDefinitionImpressionOV& ACatalogue);
void EnregistrerFichesPlannings(TRegistreFichesImpression& ARegistre, std::function<TMondeImpressionEmploiProgramme*()> AMonde,
                                std::function<TParametresUtilisateur*()> AParametres,
                                // The days of the planning display the general planning dialog is
                                // opened from; none: the dialog opens on the saved days.
                                std::function<const IMondeImpressionPlanning*()> AJours = {});
void RetirerFichesPlannings(TRegistreFichesImpression& ARegistre);

} // namespace orv

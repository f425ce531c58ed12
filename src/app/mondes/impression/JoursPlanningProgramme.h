#pragma once
// TJoursPlanningProgramme: the day the current planning display shows alone, answered over the
// display engine's current display: the general planning of courses ("PLANNINGGENERALNG") or a
// resource planning ("PLANNINGRESSNG") viewed day by day gives the day of its current tab.
//
//   TJoursPlanningProgramme jours;
//   TFicheImpressionPlanningGeneral fiche(monde, base, parametres, &jours);
//
// Threads: the user-interface thread only.

#include "screens/impression/plannings/MondeImpressionPlanning.h"

namespace orv {

class TJoursPlanningProgramme final : public IMondeImpressionPlanning
{
public:
    std::optional<TypeJourOV> JourAfficheSeul() const override;
};

} // namespace orv

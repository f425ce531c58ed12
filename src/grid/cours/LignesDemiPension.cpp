/*
 * Turns the half-board settings into row lists, leaving the lunch slices to the caller.
 */
#include "grid/cours/LignesDemiPension.h"

#include "timetable/parametres/ParametresDemiPension.h"

namespace orv {

bool LignesDemiPension(const TParametresDemiPension* AParametres, std::vector<int32_t>& ATranchesDP,
                       std::vector<TypeHoraire>& AHorairesDP, std::vector<TypeHoraire>& AHorairesDJ)
{
    ATranchesDP.clear();
    AHorairesDP.clear();
    AHorairesDJ.clear();
    if (AParametres == nullptr)
        return false;
    // Added before the activation test, so the half-day row is present even when the answer is
    // false.
    AHorairesDJ.push_back(TypeHoraire(AParametres->PlaceDemiJournee()));
    if (!AParametres->Activation())
        return false;
    // Start first, then end.
    AHorairesDP = {TypeHoraire(AParametres->Debut()), TypeHoraire(AParametres->Fin())};
    return true;
}

} // namespace orv

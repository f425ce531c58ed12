#pragma once
// TMarqueur: the marker that follows a course while it is moved or diagnosed (the fixed position
// it holds, the slices the operation applies to and those first proposed), or that only shows a
// place (the best place of a diagnosis).

#include "controls/grillemodele/PositionGrille.h"

#include "values/conteneurs/ListeInteger.h"

#include <cstdint>
#include <vector>

namespace orv {

class TInfoCours;

class TMarqueur
{
public:
    // The marker of a course entering diagnosis: it keeps the slices of the selected blocks, less
    // ATranchesMoins; the fixed slices add ATranchesSupp. A course none of whose blocks is
    // selected gives an empty marker, which the controller discards.
    TMarqueur(TInfoCours* ACours, const std::vector<int32_t>& ATranchesSupp, const std::vector<int32_t>& ATranchesMoins,
              bool ASelectionnerRecommandees);
    // The marker of a place, following no course.
    explicit TMarqueur(const TypePosition& APosition);

    void DeciderSiMonotranche();
    // Holds APosition and selects its slices.
    void Positionner(const TypePosition& APosition);
    // Takes APosition while keeping the fixed slices that are not all selected.
    void PositionnerSelection(const TypePosition& APosition);
    // Adds or removes one slice of the selection, unless a single slice is selected.
    void ToggleTrancheSelectionnee(int32_t ATranche);
    TypePosition PositionSelectionnee() const;
    bool CoincideAvec(const TypePosition& APosition) const;
    bool EstRetaillagePurOuInchange() const;
    bool EstInchange() const;
    // Marks selected the course's blocks whose slice is selected.
    void RestaurerMarquesBlocsSelectionnes() const;
    bool EstManuel() const;
    bool EstSimule() const;
    bool EstNonPlace() const;
    bool EstVide() const;
    // The selection becomes the slices common to the course's position and the fixed position.
    void ReinitialiserSelection();
    ListeInteger TranchesHorsFixes() const;

    TypePosition PositionFixe;
    TInfoCours* InfoCours = nullptr;
    ListeInteger TranchesSelectionnees;
    ListeInteger TranchesRecommandees;
    int32_t MonoTranche = -1;
};

} // namespace orv

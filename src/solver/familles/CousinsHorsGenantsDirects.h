#pragma once
// The cousins that a family counts alike at many places (every place of the week, or every
// place of the cousin's day), kept once instead of once per place. What differs from one place
// to another is only what the direct blockers take away: a cousin that already blocks the
// course directly at a place is not counted there in those weeks. Those removals are read from
// the context's direct blockers once, after the cousins, and kept per place.
//
//   TCousinsHorsGenantsDirects c;
//   c.Ajouter(cousinage);                            // in the order the family receives them
//   c.Corriger(contexte, contexte.FGrilleEval);      // once, when every cousin is in
//   for (const auto& r : c.Retraits(coord)) ...      // usually none
//
// The counts of a place are then the totals minus the removals of that place, so an evaluation
// costs the cousins once plus the direct blockers, not the cousins times the places.

#include "solver/grille/Grille.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orv {

class TCousinage;
class TContexteEval;

class TCousinsHorsGenantsDirects
{
public:
    // The weeks taken away from one cousin at one place.
    struct TypeRetrait
    {
        int32_t Cousin = 0; // its rank among the cousins
        TypeDomaine Semaines;
    };
    // The zone of a place: the cousins of that zone are the ones counted there.
    using TypeZoneDePlace = int32_t (*)(const TypeCoordGrille& ACoord);

    // A cousin counted at every place of its zone (0 or more).
    void Ajouter(TCousinage& ACousinage, int32_t AZone);
    // Reads the direct blockers of the context at every place of AGrille; the cousins stay.
    void Corriger(const TContexteEval& AContexte, const TypeGrille& AGrille, TypeZoneDePlace AZoneDePlace);

    const std::vector<TCousinage*>& Cousins() const { return FCousins; }
    int32_t Zone(int32_t ACousin) const { return FZones[size_t(ACousin)]; }
    // The removals at the place (none outside the grid given to Corriger).
    std::span<const TypeRetrait> Retraits(const TypeCoordGrille& ACoord) const;
    // The weeks of the cousin of that rank counted at the place (its zone not checked).
    TypeDomaine SemainesA(const TypeCoordGrille& ACoord, int32_t ACousin) const;
    // Some cousin of the place's zone keeps a week there.
    bool UnCousinGardeUneSemaine(const TypeCoordGrille& ACoord) const;
    // Some place of the grid keeps a cousin.
    bool UnePlaceGardeUnCousin() const;

private:
    int32_t NumeroPlace(const TypeCoordGrille& ACoord) const;

    std::vector<TCousinage*> FCousins;
    std::vector<int32_t> FZones;
    TypeGrille FGrille = TypeGrille::Vide();
    // Per place: its removals in [FDebuts[n], FDebuts[n + 1]) and whether a cousin keeps a week.
    std::vector<int32_t> FDebuts;
    std::vector<TypeRetrait> FRetraits;
    std::vector<bool> FCousinGarde;
};

} // namespace orv

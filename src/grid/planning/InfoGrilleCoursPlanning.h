#pragma once
// TInfoGrilleCoursPlanning: a planning: one row per resource (teachers, groups, classes, parts,
// rooms or students), one day-range per working day. A course shows on the rows of the resources
// it concerns (with the linked ones the preferences name, read from the course's side); rows show
// their resource's wishes and unavailabilities; dragging a block from one teacher's (or room's)
// row to another's asks for a new diagnosis.

#include "grid/cours/InfoGrilleCours.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <map>
#include <memory>

namespace orv {

class TInfoCommuneGrilleCoursPlanning;
class TVoeuxEtIndispo;

// The codes GetIndispo answers on a planning row.
inline constexpr int32_t cCodeCelluleVoeu = 0;
inline constexpr int32_t cCodeCelluleIndispo = 1;

class TInfoGrilleCoursPlanning : public TInfoGrilleCours
{
public:
    explicit TInfoGrilleCoursPlanning(TInfoCommuneGrilleCoursPlanning* AInfoCommune);
    ~TInfoGrilleCoursPlanning() override;

    // Enters each resource in the shared table; the rows become their keys, in the order given.
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override;
    // cCodeCelluleIndispo, cCodeCelluleVoeu, or -1 (nothing, or a student's row).
    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override;
    void RecalculerCaches(int32_t ARaison) override;
    QString GetInfoPlageGrille(int32_t AIndice) const override;
    bool DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    // A simulated course keeps the day and hour of the course it simulates: in a planning it may
    // only change rows, so a position elsewhere in time is refused.
    bool ValiderPosition(const TypePosition& APosition, const TInfoCours* AInfoCours) const override;
    TypeChangementTranche ValiderChangementTranche(const TypePosition& APosition, int32_t ATrancheAvant, const TMarqueur* AMarqueur,
                                                  int32_t ATrancheApres) const override;
    // Refused over a student's row, a group with one of its members, a part with its class or
    // another part of the class, two rooms of one room group or a room with its group.
    bool AutoriserCreationManuelle(const TypePosition& APosition) const override;

    TInfoCommuneGrilleCoursPlanning* InfoCommunePlanning() const;

private:
    std::map<int32_t, Possede<TVoeuxEtIndispo>> FIndispos;
};

} // namespace orv

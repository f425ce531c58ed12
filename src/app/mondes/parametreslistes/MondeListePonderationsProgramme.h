#pragma once
// TMondeListePonderationsProgramme: the weightings page's world over the open base: its weighting
// table, the user's access mode and the confirmed deletion of the weighting routines.
//
// Threads: the user-interface thread only.

#include "screens/parametres/ponderations/MondeListePonderations.h"

namespace orv {

class TBaseXiOV;

class TMondeListePonderationsProgramme final : public IMondeListePonderations
{
public:
    // The base outlives the world.
    explicit TMondeListePonderationsProgramme(TBaseXiOV& ABase) : FBase(ABase) {}

    TXiPonderation& TablePonderations() override;
    bool Consultation() override;
    bool SupprimerPonderations(const std::vector<uint32_t>& APonderations) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv

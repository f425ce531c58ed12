#pragma once
// The placeable-lessons cells of the course list as the course operations read and write them:
// the program-wide cache (TCacheSeancesPlacables), which follows the open base and drops a
// cell whenever a change could alter it.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

namespace orv {

class TCacheSeancesPlacablesProgramme : public ICacheSeancesPlacables
{
public:
    // False when the cache holds no cell with a caption for the course.
    bool Lire(TBaseXiOV& ABase, uint32_t ACours, TypeResultNbSeancesPlacables& AResultat) const override;
    void Ecrire(TBaseXiOV& ABase, uint32_t ACours, const TypeResultNbSeancesPlacables& AResultat) override;
};

} // namespace orv

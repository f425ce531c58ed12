/*
 * Builds and takes down, as one unit, what is held for an open base. Building begins with a
 * release, so it can be repeated for another base without one in between, and the destructor goes
 * through the same release.
 */
#include "rules/extraction/GlobalesGraphiquesBase.h"

#include "business/cumuls/EtatOccupationBase.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "platform/rtl/Possede.h"
#include "solver/diagnostic/Diagnostics.h"

namespace orv {

TGlobalesGraphiquesBase::TGlobalesGraphiquesBase() = default;

TGlobalesGraphiquesBase::~TGlobalesGraphiquesBase()
{
    LibererGlobalesGraphiquesBase();
}

void TGlobalesGraphiquesBase::InitialiserGlobalesGraphiquesBase(TBaseXiOV& ABase, uint32_t APlacesParSemaine)
{
    LibererGlobalesGraphiquesBase();
    FDiagnostics = FairePossede<TDiagnostics>(ABase, APlacesParSemaine);
    // Raised before the occupation state is taken: if a later step throws, a release still frees
    // the diagnostics, which is why it tests FEtatOccupation for null separately.
    FExistent = true;
    FEtatOccupation = TEtatOccupationBase::PartageDe(ABase);
    ReinitialiserRessourcesAMettreAJour(ABase);
    FEtatOccupation->CreerCumuls();
    FNiveauxExtraction.fill(0);
}

void TGlobalesGraphiquesBase::LibererGlobalesGraphiquesBase()
{
    if (!FExistent)
        return;
    FDiagnostics.reset();
    if (LibererInfosFiche)
        LibererInfosFiche();
    FExistent = false;
    if (FEtatOccupation) {
        FEtatOccupation->ViderRessources();
        // The table's rows share their monthly totals: they go with the last row that holds them.
        FEtatOccupation->LibererCumuls();
        FEtatOccupation = nullptr;
    }
}

} // namespace orv

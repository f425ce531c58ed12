#pragma once
// The display weeks as the extraction commands read and widen them, over the week editor of
// the course operations: a week is shown when the user's display weeks hold it; adding one
// changes the display weeks to their union with it, with the extraction refresh and the event
// that follow every change of display weeks.
//
// Threads: the user-interface thread only.

#include "rules/extraction/EcransExtraction.h"

namespace orv {

class TEditionSemainesCours;
struct IParametresOperationsCours;

class TEditionSemainesAfficheesProgramme : public IEditionSemainesAffichees
{
public:
    // Both outlive this object.
    TEditionSemainesAfficheesProgramme(TEditionSemainesCours& AEdition, const IParametresOperationsCours& AParametres)
        : FEdition(AEdition), FParametres(AParametres)
    {
    }

    bool SemaineAffichee(uint32_t ASemaine) override;
    void AjouterSemaineAffichee(uint32_t ASemaine) override;

private:
    TEditionSemainesCours& FEdition;
    const IParametresOperationsCours& FParametres;
};

} // namespace orv

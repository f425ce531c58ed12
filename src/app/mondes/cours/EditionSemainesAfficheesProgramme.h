#pragma once
// The display weeks as the extraction commands read and widen them, over the week editor of
// the course operations: a week is shown when the user's display weeks hold it; adding one
// changes the display weeks to their union with it, with the extraction refresh and the event
// that follow every change of display weeks.
//
// Threads: the user-interface thread only.

#include "rules/extraction/EcransExtraction.h"

#include <functional>

namespace orv {

class TEditionSemainesCours;
struct IParametresOperationsCours;

class TEditionSemainesAfficheesProgramme : public IEditionSemainesAffichees
{
public:
    // AEdition: the week editor over the sheet of the moment, asked at each change (each base
    // read makes new sheets); AParametres outlives this object.
    TEditionSemainesAfficheesProgramme(std::function<TEditionSemainesCours&()> AEdition,
                                       const IParametresOperationsCours& AParametres)
        : FEdition(std::move(AEdition)), FParametres(AParametres)
    {
    }

    bool SemaineAffichee(uint32_t ASemaine) override;
    void AjouterSemaineAffichee(uint32_t ASemaine) override;

private:
    std::function<TEditionSemainesCours&()> FEdition;
    const IParametresOperationsCours& FParametres;
};

} // namespace orv

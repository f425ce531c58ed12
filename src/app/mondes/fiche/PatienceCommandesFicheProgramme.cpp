#include "app/mondes/fiche/PatienceCommandesFicheProgramme.h"

#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"

namespace orv {

TPatienceCommandesFicheProgramme::~TPatienceCommandesFicheProgramme()
{
    Masquer();
}

void TPatienceCommandesFicheProgramme::Montrer(const QString& ACaption)
{
    // A box still up from a command that raised is replaced, not stacked.
    Masquer();
    FPatience = CreerPatienceSkinnee(ACaption, SXPOInfinie);
    if (FPatience)
        FPatience->Afficher();
}

void TPatienceCommandesFicheProgramme::Masquer()
{
    if (FPatience)
        FPatience->Masquer();
    FPatience = nullptr;
}

} // namespace orv

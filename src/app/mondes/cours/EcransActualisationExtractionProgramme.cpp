#include "app/mondes/cours/EcransActualisationExtractionProgramme.h"

#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

bool TEcransActualisationExtractionProgramme::BaseChargee()
{
    return DonnerBaseXiOVCourante() != nullptr && FContexte().Fiche != nullptr;
}

bool TEcransActualisationExtractionProgramme::AffichageCourantGrille()
{
    return FContexte().Ecrans.EstAffichageCourantGrille();
}

// Neither the weekly planning nor the timetable grid is built yet.
bool TEcransActualisationExtractionProgramme::AffichagePlanningOuGrille()
{
    return false;
}

void TEcransActualisationExtractionProgramme::SoustraireCoursNonExtraitsDeLaFiche()
{
    if (TypeFicheCours* fiche = FContexte().Fiche)
        fiche->SoustraireCoursNonExtraits(true);
}

void TEcransActualisationExtractionProgramme::ActualiserApresOperationCours(const std::vector<uint32_t>& ACours)
{
    TContexteOperationsCours contexte = FContexte();
    orv::ActualiserApresOperationCours(contexte, ACours, true);
}

// The lists whose order depends on courses and the presence display are not built yet.
void TEcransActualisationExtractionProgramme::RetrierListeCourante() {}
void TEcransActualisationExtractionProgramme::ActualiserPresence() {}

} // namespace orv

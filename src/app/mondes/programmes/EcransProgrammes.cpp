/*
 * Ties the teachers' programmes screen to a world remade for each open base.
 */
#include "app/mondes/programmes/EcransProgrammes.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/programmes/MondeProgrammesProgramme.h"
#include "screens/programmes/EcrAffProgramme.h"

namespace orv {

Possede<TMondeDeBase<TMondeProgrammesProgramme>> CreerEcransProgrammes(TRegistreClassesCadres& ARegistre,
                                                                       TContexteOperationsCoursProgramme& AOperations)
{
    // The operations go in by reference, through std::ref, so AOperations must outlive the family
    // that makes worlds from it.
    return FairePossede<TEcransMonde<TMondeProgrammesProgramme, TFicheAffichageProgramme>>(
        ARegistre, ecrans::FabriqueMonde<TMondeProgrammesProgramme>(std::ref(AOperations)));
}

} // namespace orv

/*
 * Registers the three subject screens as one family over a single shared world, built by a factory
 * for the open base.
 */
#include "app/mondes/matieres/EcransMatieres.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/matieres/MondeMatieresProgramme.h"
#include "screens/matieres/FicheAffEquipePedagogique.h"
#include "screens/matieres/FicheAffichageContraintesMatiere.h"
#include "screens/matieres/FicheAffichageMatierePerso.h"

namespace orv {

Possede<TMondeDeBase<TMondeMatieresProgramme>> CreerEcransMatieres(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    // The selection dialog is wrapped in a reference so that the stored factory refers to the
    // program's dialog and doesn't copy it.
    return FairePossede<TEcransMonde<TMondeMatieresProgramme, TFicheAffEquipePedagogique, TFicheAffichageMatierePerso, TFicheAffichageContraintesMatiere>>(
        ARegistre, ecrans::FabriqueMonde<TMondeMatieresProgramme>(std::ref(ASelection)));
}

} // namespace orv

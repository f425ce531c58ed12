/*
 * Adapts the walk over a resource and its related resources to rubrics, by handing the calling
 * rubric to the method along with each parameter.
 */
#include "business/rubriques/ParcoursRubrique.h"

#include "business/relations/RessourcesApparentees.h"

namespace orv {

bool ParcourirRessourceEtRessourcesApparenteesPourRubrique(TBaseXiOV& ABase, bool AAvecParties, bool AElargir,
                                                          const TMethodeParcoursRubrique& AMethode, void* AObjet,
                                                          TRubrique* ARubrique)
{
    return ParcourirRessourceEtRessourcesApparentees(ABase,
        AAvecParties, AElargir, [&AMethode, ARubrique](void* AParametre) {
            // An empty method answers false instead of being called.
            return AMethode ? AMethode(AParametre, ARubrique) : false;
        },
        AObjet);
}

} // namespace orv

#include "business/rubriques/ParcoursRubrique.h"

#include "business/parcours/BaseCourante.h"
#include "business/relations/RessourcesApparentees.h"

namespace orv {

bool ParcourirRessourceEtRessourcesApparenteesPourRubrique(bool AAvecParties, bool AElargir,
                                                          const TMethodeParcoursRubrique& AMethode, void* AObjet,
                                                          TRubrique* ARubrique)
{
    return ParcourirRessourceEtRessourcesApparentees(BaseOVCourante(),
        AAvecParties, AElargir, [&AMethode, ARubrique](void* AParametre) {
            return AMethode ? AMethode(AParametre, ARubrique) : false;
        },
        AObjet);
}

} // namespace orv

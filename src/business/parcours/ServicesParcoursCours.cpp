/*
 * Serves the course walk from a single timetable base: cursor calls go to that base's resource
 * cursor, and the walk goes to the free function of the same name, with the option bits split into
 * two flags.
 */
#include "business/parcours/ServicesParcoursCours.h"

#include "business/parcours/Parcours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

uint32_t TServicesParcoursCoursOV::PositionCurseurRessources() const
{
    return FBase.XiRessource()->_Courant()->Numero();
}

void TServicesParcoursCoursOV::RestaurerCurseurRessources(uint32_t APosition)
{
    FBase.XiRessource()->_Courant()->Acceder(APosition);
}

bool TServicesParcoursCoursOV::PositionnerCurseurRessources(uint32_t AArticle)
{
    TXiRessource* ressources = FBase.XiRessource();
    // Existence is tested first, so for an absent article the answer is false and the cursor is
    // not asked to move.
    return ressources->Existe(AArticle) && ressources->_Courant()->Acceder(AArticle);
}

void TServicesParcoursCoursOV::ParcourirCoursDeRessourceCourante(TObject* AProprietaire, uint32_t AOptions,
                                                                 const TypeDomaine& ADomaine,
                                                                 const TypeMethodeParcoursCours& ACallback)
{
    // The orv:: prefix is needed, since the member of the same name hides the free function here.
    // An empty callback answers false for each relation, which does not stop the walk.
    orv::ParcourirCoursDeRessourceCourante(
        FBase,
        [&](void*) { return ACallback && ACallback(AProprietaire, FBase.XiRelationCours()->_Courant()->Numero()); },
        nullptr, (AOptions & cParcoursCoursSansRegroupementMultiSalle) != 0, (AOptions & cParcoursCoursSansFiltre) != 0,
        ADomaine);
}

} // namespace orv

#include "business/parcours/ServicesParcoursCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/Parcours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

uint32_t TServicesParcoursCoursOV::PositionCurseurRessources() const
{
    return BaseOVCourante().XiRessource()->_Courant()->Numero();
}

void TServicesParcoursCoursOV::RestaurerCurseurRessources(uint32_t APosition)
{
    BaseOVCourante().XiRessource()->_Courant()->Acceder(APosition);
}

bool TServicesParcoursCoursOV::PositionnerCurseurRessources(uint32_t AArticle)
{
    TXiRessource* ressources = BaseOVCourante().XiRessource();
    return ressources->Existe(AArticle) && ressources->_Courant()->Acceder(AArticle);
}

void TServicesParcoursCoursOV::ParcourirCoursDeRessourceCourante(TObject* AProprietaire, uint32_t AOptions,
                                                                 const TypeDomaine& ADomaine,
                                                                 const TypeMethodeParcoursCours& ACallback)
{
    TBaseXiOV& base = BaseOVCourante();
    orv::ParcourirCoursDeRessourceCourante(
        [&](void*) { return ACallback && ACallback(AProprietaire, base.XiRelationCours()->_Courant()->Numero()); },
        nullptr, (AOptions & cParcoursCoursSansRegroupementMultiSalle) != 0, (AOptions & cParcoursCoursSansFiltre) != 0,
        ADomaine);
}

TServicesParcoursCoursOV& ServicesParcoursCoursOV()
{
    static TServicesParcoursCoursOV services;
    return services;
}

} // namespace orv

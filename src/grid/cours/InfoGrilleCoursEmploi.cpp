#include "grid/cours/InfoGrilleCoursEmploi.h"

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

std::unique_ptr<TRessourceGrilleStd> TInfoGrilleCoursEmploi::CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                                                   const TypeDomaine& ADomaine)
{
    if (ARessources.empty() || ARessources.front().EstInvalide())
        return nullptr;
    return std::make_unique<TRessourceGrilleUnique>(ARessources.front(), ADomaine);
}

bool TInfoGrilleCoursEmploi::DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const
{
    TypeCours c;
    if (!XiB()->XiCours()->TryGet(ANumero, c))
        return false;
    APosition.Duree = TypeHoraire(c.Duree);
    APosition.Couloirs = Couloir(0);
    const TypeDomaine semaines = ADomaine & GetDomaineGrille() & c.DomainePotentiel;
    return InfoCommuneCours()->SetPlaceEtDomaineDansPosition(c.Place, semaines, APosition);
}

} // namespace orv

/*
 * Supplies what a single resource's timetable adds to the course grid: the one resource it stands
 * for, and each course's block built from its record.
 */
#include "grid/cours/InfoGrilleCoursEmploi.h"

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

Possede<TRessourceGrilleStd> TInfoGrilleCoursEmploi::CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                                                   const TypeDomaine& ADomaine)
{
    if (ARessources.empty() || ARessources.front().EstInvalide())
        return nullptr;
    return FairePossede<TRessourceGrilleUnique>(ARessources.front(), ADomaine);
}

bool TInfoGrilleCoursEmploi::DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const
{
    TypeCours c;
    if (!XiB()->XiCours()->TryGet(ANumero, c))
        return false;
    // Duration and lane are written before the place is known, so after a false answer the
    // position is partly changed and must not be used.
    APosition.Duree = TypeHoraire(c.Duree);
    APosition.Couloirs = Couloir(0);
    // Given weeks 1 to 6, a grid of 2 to 8 and potential weeks 1 to 4, the block covers 2 to 4.
    const TypeDomaine semaines = ADomaine & GetDomaineGrille() & c.DomainePotentiel;
    return InfoCommuneCours()->SetPlaceEtDomaineDansPosition(c.Place, semaines, APosition);
}

} // namespace orv

// The courses behind a cell of the occupancy by subject and their weeks with the first selected
// resource, for the course-detail window.
#include "screens/occupation/calcul/ModeleOccupationMatiere.h"

#include "business/relations/RelationCoursRessource.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

bool TDetailCoursMatiere::AuMoinsUneSemaine() const
{
    return std::any_of(Domaines.begin(), Domaines.end(), [](const TypeDomaine& D) { return !D.EstVide(); });
}

TDetailCoursMatiere DetailCoursMatiere(TBaseXiOV& ABase, const std::set<uint32_t>& ACours, uint32_t ARessource,
                                       bool AAvecParties, const TypeDomaine& ASemaines)
{
    TDetailCoursMatiere detail;
    for (uint32_t cours : ACours) {
        TypeCours c;
        TypeDomaine semaines;
        if (ABase.XiCours()->TryGet(cours, c)) {
            const bool place = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
            semaines = DomaineRessourceDansCours(ABase, ARessource, cours, place, false, AAvecParties) & ASemaines;
        }
        detail.Cours.push_back(cours);
        detail.Domaines.push_back(semaines);
    }
    return detail;
}

} // namespace orv

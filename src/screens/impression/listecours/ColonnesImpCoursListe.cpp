/*
 * Answers, from the arguments alone, which columns may be chosen, which must stay, and whether the
 * capacity sign can be offered.
 */
#include "screens/impression/listecours/ColonnesImpCoursListe.h"

#include <algorithm>

namespace orv {

bool ColonneAutoriseeCoursListe(TypeColonneCours AColonne, const TypeDroitsColonnesCoursListe& ADroits)
{
    switch (AColonne) {
    case TypeColonneCours::ColCoursBidon:
        return false;
    case TypeColonneCours::ColCoursSite:
        return ADroits.AfficherSites;
    case TypeColonneCours::ColCoursProf:
        return ADroits.ConsulterProfs;
    case TypeColonneCours::ColCoursPondT2:
        return ADroits.ModeCFA;
    case TypeColonneCours::ColCoursDemandeReservation:
        return ADroits.DemandesReservation;
    // A column without a case of its own is offered whatever the rights, so one that depends on a
    // right must be added above.
    default:
        return true;
    }
}

bool ColonneObligatoireCoursListe(TypeColonneCours AColonne, const TypeDroitsColonnesCoursListe& ADroits)
{
    const bool requise = AColonne == TypeColonneCours::ColCoursDuree || AColonne == TypeColonneCours::ColCoursMatiere
                         || AColonne == TypeColonneCours::ColCoursProf;
    // Going through the permission test keeps a column from being required where it cannot be
    // chosen.
    return requise && ColonneAutoriseeCoursListe(AColonne, ADroits);
}

bool SigneCapaciteDisponible(const std::vector<TypeColonneCours>& AImprimees)
{
    return std::find(AImprimees.begin(), AImprimees.end(), TypeColonneCours::ColCoursSalle) != AImprimees.end();
}

} // namespace orv

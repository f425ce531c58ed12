#pragma once
// The columns the course list print offers and requires: never the dummy column; the site only
// where the courses' sites are shown, the teacher only with the right to consult teachers, the
// second weighting only in apprenticeship-centre mode, the booking request only where requests
// are managed; duration, subject and teacher cannot be taken off (the teacher only where it can
// be chosen). The rooms' capacity sign can be asked for only while the room column is printed.
//
//   if (ColonneAutoriseeCoursListe(colonne, droits)) ...
//
// Threads: any.

#include "presentation/colonnes/ColonnesCours.h"

#include <vector>

namespace orv {

struct TypeDroitsColonnesCoursListe
{
    bool AfficherSites = false;
    bool ConsulterProfs = true;
    bool ModeCFA = false;
    bool DemandesReservation = false;
};

bool ColonneAutoriseeCoursListe(TypeColonneCours AColonne, const TypeDroitsColonnesCoursListe& ADroits);
bool ColonneObligatoireCoursListe(TypeColonneCours AColonne, const TypeDroitsColonnesCoursListe& ADroits);
bool SigneCapaciteDisponible(const std::vector<TypeColonneCours>& AImprimees);

} // namespace orv

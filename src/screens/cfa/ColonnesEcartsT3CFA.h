#pragma once
// The columns of the supervision of realised and remaining apprenticeship hours: the fourteen
// columns in their order with their title keys and hints, what a teacher's cell shows from his
// figures (the realised sums over the realised weeks, the gap between realised and conventional
// T2, the remaining volumes in the user's sense, negative ones with their minus sign in red),
// the titles of the realised and remaining groups and the title rows of each column.
//
//   for (const TColonneProfesseurCFA& c : ColonnesEcartsT3CFA(consultation)) ...
//   TCelluleProfesseurCFA cell = CelluleEcartT3CFA(c.Genre, prof, figures, genre);
//
// Threads: the user-interface thread only.

#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv {

// The fourteen columns; in consultation none takes an edit.
std::vector<TColonneProfesseurCFA> ColonnesEcartsT3CFA(bool AConsultation);

TCelluleProfesseurCFA CelluleEcartT3CFA(TypeColonneProf AColonne, const TypeRessource& AProfesseur,
                                        const TFiguresControleCFA& AFigures, TypeGenreAffichageVolumeRestant AGenre,
                                        bool AConsultation);

// The title of the realised group; in SemaineFiltre the date of the last working day of the
// last displayed week (ADernierJour gives it), nothing when no week is displayed.
QString TitreRealiseCFA(TypeAffichageRealiseSemaineConcernee AMode, const TypeDomaine& ADomaineAffichage,
                        const std::function<QString(uint32_t ASemaine)>& ADernierJour);
QString TitreRestantCFA(TypeGenreAffichageVolumeRestant AGenre);
// A column's own title; the remaining T2 reads "T2" but in the workload-plan sense.
QString TitreColonneEcartT3CFA(TypeColonneProf AColonne, TypeGenreAffichageVolumeRestant AGenre);

// The title rows of the shown columns (in display order): the names and the gap span both rows,
// the realised figures and the remaining volumes form their groups.
std::vector<TEnteteColonneCFA> EntetesEcartsT3CFA(const std::vector<TypeColonneProf>& AColonnes,
                                                  const QString& ATitreRealise, const QString& ATitreRestant);

} // namespace orv

#pragma once
// The totals of the courses-of-resource table, made once after the lines of the courses' weeks:
// one level-0 line per resource in the chronological presentation; totals per other resources,
// per subject, per course type or rubric and per resource in the cumulated one; and the lines of
// service quotas and cursus contributions that no course fills.
// Threads: the user-interface thread only.

#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <cstdint>
#include <vector>

namespace orv {

class TLecteurCoursDeRessource;
class TXiAffichageCoursDeRessource;

void TerminerCoursDeRessource(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                              TypeGenreAffichageCoursDeRessource APresentation, uint32_t AProfondeur,
                              const std::vector<uint32_t>& ANumeros, bool ARessourcesLiees);
void RegrouperCoursDeRessourceParRessource(const TLecteurCoursDeRessource& ALecteur,
                                           TXiAffichageCoursDeRessource& ATable, uint32_t AProfondeur,
                                           const std::vector<uint32_t>& ANumeros);
void CumulerCoursDeRessource(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                             uint32_t AProfondeur, const std::vector<uint32_t>& ANumeros, bool ARessourcesLiees);
// The level-0 line of a teacher's quota when it has none yet (nothing for a quota of 0).
void AjouterLigneRessourceSansCours(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                                    uint32_t ARessource);
// The level-2 line of a cursus contribution of the resource when it has none yet.
void AjouterLigneApportCursus(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                              uint32_t AProfondeur, uint32_t ARessource, uint32_t AApport);

} // namespace orv

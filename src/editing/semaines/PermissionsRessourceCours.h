#pragma once
// Whether the connected user may add a resource to a course or take it out, from the
// protections of the course and of the room and the user's right to the rooms of protected
// courses (AAccesSallesDesCoursProteges). The sheet's resource commands, the week edits and the
// course service ask them.
//
//   if (AjoutRessourceAuCoursInterdit(base, salle, cours, droitSalles)) …
//
// The "courant" forms read the current resource and course of the base handed in; the others put
// the cursors they move back where they were.
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TBaseXiOV;

bool PeutAjouterRessourceCouranteAuCoursCourant(TBaseXiOV& ABase, bool AAccesSallesDesCoursProteges);
bool PeutRetirerRessourceCouranteDuCoursCourant(TBaseXiOV& ABase, bool AAccesSallesDesCoursProteges);
// True when the resource exists and the test above is false for the current course.
bool AjoutRessourceInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAccesSallesDesCoursProteges);
bool RetraitRessourceInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAccesSallesDesCoursProteges);
// True when the course exists and the resource test is true for it.
bool AjoutRessourceAuCoursInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                   bool AAccesSallesDesCoursProteges);
bool RetraitRessourceDuCoursInterdit(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                     bool AAccesSallesDesCoursProteges);

} // namespace orv

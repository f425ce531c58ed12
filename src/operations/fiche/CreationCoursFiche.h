#pragma once
// The caption of a rubric's resource, shown in the course sheet's lists, the course grid's
// hints and the creation form, and the creation through the course service of the course that
// a sheet describes (the creation form, once per copy asked, and the free-place search).
//
//   QString l = LibelleRessourceRubrique(base, noms, rubrique, true, libelleDemande);
//   if (CreerCoursSelonFiche(fiche, true, 0)) ...   // the course table is on the new course
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TNomsRessources;
class TRubrique;
class TStatut;
class TypeFicheCours;

// The caption of a booking request, by its number (the request texts give it).
using TLibelleDemande = std::function<QString(uint32_t ANumeroDemande)>;

// Empty for no rubric. A room of a room group is followed by the group's name in parentheses;
// with AAvecAucun an empty caption of a resource kind (heading, vanished resource) reads the
// "none" text; subjects and requested rooms never do.
QString LibelleRessourceRubrique(TBaseXiOV& ABase, const TNomsRessources& ANoms, const TRubrique* ARubrique,
                                 bool AAvecAucun, const TLibelleDemande& ALibelleDemande = {});

// True when a course was created (the course table is then on it). Nothing is created for a
// sheet without a rubric of an existing resource. AStatut (when given) receives why the service
// refused the creation, for the command that asked to tell; success otherwise. A template that exists gives the splitting
// and the mobility (a superposable template gives a cumulable course) and is applied to the
// new course; without one, the current typology and weightings are given when asked, then the
// protection, the unplaceable state and the head count of the sheet. The sheet's
// unavailabilities and wishes become the new course's.
bool CreerCoursSelonFiche(TypeFicheCours& AFiche, bool AAvecProprietesCourantes, uint32_t ANumeroModele,
                          TStatut* AStatut = nullptr);

} // namespace orv

#pragma once
// The caption of a rubric's resource, shown in the course sheet's lists, the course grid's
// hints and the creation form, and the creation through the course service of the course that
// a sheet describes (the creation form, once per copy asked, and the free-place search).
//
//   QString l = LibelleRessourceRubrique(base, noms, rubrique, true, libelleDemande);
//   if (const TStatutOu<uint32_t> c = CreerCoursSelonFiche(fiche, {}, 0); c && c.Valeur() != 0) ...
//
// Threads: the user-interface thread only.

#include "operations/fiche/ProprietesNouveauCours.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TNomsRessources;
class TRubrique;
class TypeFicheCours;

// The caption of a booking request, by its number (the request texts give it).
using TLibelleDemande = std::function<QString(uint32_t ANumeroDemande)>;

// Empty for no rubric. A room of a room group is followed by the group's name in parentheses;
// with AAvecAucun an empty caption of a resource kind (heading, vanished resource) reads the
// "none" text; subjects and requested rooms never do.
QString LibelleRessourceRubrique(TBaseXiOV& ABase, const TNomsRessources& ANoms, const TRubrique* ARubrique,
                                 bool AAvecAucun, const TLibelleDemande& ALibelleDemande = {});

// The new course's number, or why the service refused its creation (for the command that asked
// to tell). Nothing is created, and 0 answered, for a sheet without a rubric of an existing
// resource. The base's table cursors stay where they were. A template that exists gives the
// splitting and the mobility (a superposable template gives a cumulable course) and is applied
// to the new course; without one, the typology and weightings of AProprietes (those it gives), then
// the protection, the unplaceable state and the head count of the sheet. The sheet's
// unavailabilities and wishes become the new course's.
TStatutOu<uint32_t> CreerCoursSelonFiche(TypeFicheCours& AFiche, const TypeProprietesNouveauCours& AProprietes,
                                         uint32_t ANumeroModele);

} // namespace orv

#pragma once
// The placement operations of the timetable grids: when a planner drops, resizes, swaps or asks
// to place and arrange a course, these routines compute the weeks in which it can really go,
// ask a confirmation worded after the operation, and on a yes call the course services behind
// a waiting box, then put the result into the course sheet. Messages go through the program's
// message box (DonnerDialoguesApplication); the rest through the world handed in.
//
//   TResultatConfirmationPlacement r;
//   if (ConfirmerPlacementCours(monde, cours, place, TypeOperationGrille::ogDeplacement, {}, periode, semaines, r)) ...
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/MondeTraitementGrille.h"

#include <cstdint>
#include <vector>

namespace orv {

// What a confirmed placement carries to the placing.
struct TResultatConfirmationPlacement
{
    bool CreerResidus = false;
    // The creation confirmation offered the residual lessons (and CreerResidus is the answer).
    bool ResidusProposes = false;
    // The course model chosen in the creation confirmation, 0 for none.
    uint32_t ModeleCours = 0;
    // False for a booking request: only the request is made.
    bool APlacer = true;
    // Every week lies on holidays, blocking or tolerated weeks.
    bool ToutesSemainesSpeciales = false;
};

// The refusal of a placement-domain computation (low 7 bits; 0 shows nothing).
void AfficherRefusPlacement(uint32_t ACode);

// A free placement: the weeks where the course can go (written back into ADomaine), and the
// planner's answer.
bool ConfirmerPlacementCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                             TypeOperationGrille AOperation, const TypeDomaine& AUneSemaine,
                             const TypeDomaine& APeriodeActive, TypeDomaine& ADomaine,
                             TResultatConfirmationPlacement& AResultat);
// An imposed placement: every asked week or nothing.
bool ConfirmerPlacementImposeCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                                   TypeOperationGrille AOperation, const TypeDomaine& AUneSemaine,
                                   const TypeDomaine& APeriodeActive, TypeDomaine& ADomaine,
                                   TResultatConfirmationPlacement& AResultat);
// The entry of the course controller: confirms, moves the weeks when asked, places, applies the
// chosen model; the resulting course, 0 when nothing was done.
uint32_t TraiterPlacementCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                               TypeOperationGrille AOperation, uint32_t& AModeleCours, bool AEtendre, bool AImpose,
                               const TypeDomaine& ADomaineCible, const TypeDomaine& ADomaineSource);
uint32_t EtendreDomaineCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                             const TypeDomaine& APotentielAjoute, const TypeDomaine& ADomaineCible,
                             const TypeDomaine& ADomaineSource);
// Places the course through the course service behind the waiting box, which goes whatever
// happens; the resulting course (the course itself when the service refused).
uint32_t PlacerCoursAvecAttente(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                                const TypeDomaine& ADomaine, bool ACreerResidus, uint32_t& ACoursHorsPlacement,
                                bool AImpose, bool AToutesSemainesSpeciales);
// 0 when the course is protected, the planner said no or the service refused.
uint32_t ChangerDureeCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t ADuree, bool ADebutDeplace,
                           const TypeDomaine& ADomaine);
void PlacerEtAmenagerCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t APlace,
                           uint32_t& ACoursResultat);
// A course on these resources is created as a booking request.
bool CreationParDemandeReservation(IMondeTraitementGrille& AMonde, const std::vector<TypeRessourceEx>& ARessources);
// False only when the new resource is protected for the user; a replacement the service refuses
// is told with its reason and answers true: the grid goes on with the course as it is.
bool RemplacerRessourceCours(IMondeTraitementGrille& AMonde, uint32_t ANumeroCours, uint32_t ACoursSimule,
                             const TypeRessourceEx& ARemplacee, const TypeDomaine& ADomaine,
                             const TypeRessourceEx& ANouvelle);
bool PermuterDeuxCours(IMondeTraitementGrille& AMonde, uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine,
                       std::vector<uint32_t>& ACours, uint32_t& APremierCours, bool ACommeCours);

} // namespace orv

#pragma once
// TMondeActionneurGrilleCoursBase: the part of the course grid controller's world that reads the
// open base and calls the services: the request service, the deletion of a
// course through the course service, the members of a group and the swap search. The connected
// user's rights, the subjects, the course creation, the diagnoses of the course sheet and the
// host (the base included) stay to the world that derives from it (with its world of the placement operations, derived from
// TMondeTraitementGrilleBase).
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/MondeActionneurGrilleCours.h"
#include "screens/planning/traitements/AppelsDemandeReservation.h"

#include "editing/placement/PermutationGrille.h"

namespace orv {

class TMondeActionneurGrilleCoursBase : public IMondeActionneurGrilleCours
{
public:
    // The base outlives the world; the swap search reads the user's settings given.
    TMondeActionneurGrilleCoursBase(TBaseXiOV& AXiB, const TypeReglagesPermutation& AReglages);

    const TAccesDemandesReservation& AccesDemandes() override { return FAcces; }
    // Over every week, the user's locked states not consulted: the course was made for the
    // placing that failed.
    bool SupprimerCours(uint32_t ACours) override;
    std::vector<uint32_t> MembresDuGroupe(uint32_t AGroupe) const override;
    void ChercherPermutablesCours(const std::vector<uint32_t>& ACours, uint32_t ACours0, const TypeDomaine& ASemaines,
                                  std::vector<uint32_t>& ASansPb, std::vector<uint32_t>& AAvecPb) override;
    void ChercherPermutablesPlace(const std::vector<uint32_t>& ACours, uint32_t APlace, const TypeDomaine& ASemaines,
                                  std::vector<uint32_t>& ASansPb, std::vector<uint32_t>& AAvecPb) override;

protected:
    TBaseXiOV& FXiB;
    TAccesDemandesReservation FAcces;
    TPermutationGrille FPermutation;
};

} // namespace orv

/*
 * Answers part of the grid controller's world by forwarding each call to the course service, the
 * group functions or the swap search. The base reference, the request access and the swap search
 * are set up once in the constructor and shared by the later calls.
 */
#include "screens/planning/grille/MondeActionneurGrilleCoursBase.h"

#include "business/ressources/Groupe.h"
#include "business/services/EnveloppesCours.h"

namespace orv {

// The base is kept by reference, and the request access and swap search are built from it.
TMondeActionneurGrilleCoursBase::TMondeActionneurGrilleCoursBase(TBaseXiOV& AXiB, const TypeReglagesPermutation& AReglages)
    : FXiB(AXiB), FAcces(AccesDemandesReservationDeBase(AXiB)), FPermutation(AXiB, AReglages)
{
}

bool TMondeActionneurGrilleCoursBase::SupprimerCours(uint32_t ACours)
{
    int32_t echecs = 0;
    // Success needs both a true answer and no failure counted; && reads echecs only after the call
    // has had the chance to fill it.
    return SupprimerTableauViaService(FXiB, {ACours}, DomainePlein, TypeEnsembleEtatCours(), echecs) && echecs == 0;
}

std::vector<uint32_t> TMondeActionneurGrilleCoursBase::MembresDuGroupe(uint32_t AGroupe) const
{
    return TGroupe::ListeComposantesDeGroupeNumero(FXiB, AGroupe);
}

void TMondeActionneurGrilleCoursBase::ChercherPermutablesCours(const std::vector<uint32_t>& ACours, uint32_t ACours0,
                                                               const TypeDomaine& ASemaines,
                                                               std::vector<uint32_t>& ASansPb,
                                                               std::vector<uint32_t>& AAvecPb)
{
    // Both result lists belong to the caller and are passed straight through.
    FPermutation.ChercherPermutablesCours(ACours, ACours0, ASemaines, ASansPb, AAvecPb);
}

void TMondeActionneurGrilleCoursBase::ChercherPermutablesPlace(const std::vector<uint32_t>& ACours, uint32_t APlace,
                                                               const TypeDomaine& ASemaines,
                                                               std::vector<uint32_t>& ASansPb,
                                                               std::vector<uint32_t>& AAvecPb)
{
    FPermutation.ChercherPermutablesPlace(ACours, APlace, ASemaines, ASansPb, AAvecPb);
}

} // namespace orv

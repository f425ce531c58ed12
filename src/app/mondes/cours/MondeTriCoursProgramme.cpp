/*
 * Passes the sort's two course sheet requests on to the course operations, looking up the sheet or
 * context again at each call and keeping only the reference to the operations.
 */
#include "app/mondes/cours/MondeTriCoursProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"

namespace orv {

TMondeTriCoursProgramme::TMondeTriCoursProgramme(TContexteOperationsCoursProgramme& AContexte)
    : FContexte(AContexte)
{
}

std::vector<uint32_t> TMondeTriCoursProgramme::ListerCoursFicheSansFilsRedondants()
{
    const TypeFicheCours* fiche = FContexte.FicheCours();
    // No sheet gives an empty list. The orv:: prefix is needed here and below: the member of the
    // same name hides the free function.
    return fiche ? orv::ListerCoursFicheSansFilsRedondants(*fiche) : std::vector<uint32_t>{};
}

void TMondeTriCoursProgramme::SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours)
{
    TContexteOperationsCours contexte = FContexte.Contexte();
    orv::SelectionnerCoursDansFicheCours(contexte, ACours, true, true);
}

void TMondeTriCoursProgramme::ReinitialiserListePrincipale()
{
    // The display engine has no primary list to count again yet.
}

} // namespace orv

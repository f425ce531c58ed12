#include "app/mondes/cours/MondeTriCoursProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"

namespace orv {

TEnvironnementTriCoursProgramme::TEnvironnementTriCoursProgramme(TContexteOperationsCoursProgramme& AContexte)
    : FContexte(AContexte)
{
}

TEnvironnementTriCoursProgramme::~TEnvironnementTriCoursProgramme()
{
    // No sort reaches an environment that is gone.
    if (EnvironnementTriCours() == this)
        DefinirEnvironnementTriCours(nullptr);
}

std::vector<uint32_t> TEnvironnementTriCoursProgramme::ListerCoursFicheSansFilsRedondants()
{
    const TypeFicheCours* fiche = FContexte.FicheCours();
    return fiche ? orv::ListerCoursFicheSansFilsRedondants(*fiche) : std::vector<uint32_t>{};
}

void TEnvironnementTriCoursProgramme::SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours)
{
    TContexteOperationsCours contexte = FContexte.Contexte();
    orv::SelectionnerCoursDansFicheCours(contexte, ACours, true, true);
}

void TEnvironnementTriCoursProgramme::ReinitialiserListePrincipale()
{
    // The display engine has no primary list to count again yet.
}

} // namespace orv

#pragma once
// For the program tests of the cursus and module details: a subject ticked in the box of subjects
// as a user finds it, each folded heading unfolded by a click on its item first (the last first,
// so that the ranks above stay), then the subject's item clicked; the item of rank r is r - 1.
//
//   test::CocherMatiereDansLaBoite(boite, frame->Matieres(), matiere);

#include "app/demarrage/testing/ItemSelecEnVueEssai.h"
#include "controls/selection/SXSelec.h"
#include "screens/cursus/choix/AffichageSelecMatieres.h"

#include <cstdint>

namespace orv::test {

inline void CocherMatiereDansLaBoite(TSXSelec& ABoite, TAffichageSelecMatieres& AMatieres, uint32_t AMatiere)
{
    TypeAffichageSelecMatiere M;
    for (int32_t r = int32_t(AMatieres.NombreArticlesVisibles()); r >= 1; --r)
        if (AMatieres.GetElementDeRang(r, M) && M.EstRubrique() && !M.EstDeploye)
            CliquerItemEnVue(&ABoite, r - 1);
    for (int32_t r = 1; AMatieres.GetElementDeRang(r, M); ++r)
        if (M.NumeroMatiere == AMatiere) {
            CliquerItemEnVue(&ABoite, r - 1);
            return;
        }
    ADD_FAILURE() << "subject " << AMatiere << " is not in the box";
}

} // namespace orv::test

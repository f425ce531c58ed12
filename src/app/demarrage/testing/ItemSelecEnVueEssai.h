#pragma once
// For the program tests that answer a selection box: an item of the box clicked where a user
// clicks it, its row wheeled into view first (the box shows a limited number of rows), so an item
// the box cannot bring up fails the test unclicked.
//
//   test::CliquerItemEnVue(boite, rang - 1);

#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"

#include <cstdint>

namespace orv::test {

inline void CliquerItemEnVue(TSXSelec* ABoite, int32_t AItem, int32_t AColonne = 0)
{
    ASSERT_GE(AItem, 0);
    if (AmenerLigneEnVue(*ABoite->ListeChoix(), uint32_t(AItem) + 1))
        CliquerItem(ABoite, AItem, AColonne);
}

} // namespace orv::test

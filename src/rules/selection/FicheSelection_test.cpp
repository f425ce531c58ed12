// The shared selection dialog lives from its making to its freeing, once, and freeing without
// one is harmless (a start-up that failed early).

#include "rules/selection/FicheSelection.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(FicheSelection, UneSeuleDuDebutALaFin)
{
    LibererFicheSelection();
    EXPECT_EQ(FicheSelection(), nullptr);
    CreerFicheSelection();
    TFicheSelection* premiere = FicheSelection();
    ASSERT_NE(premiere, nullptr);
    CreerFicheSelection();
    EXPECT_EQ(FicheSelection(), premiere);
    LibererFicheSelection();
    EXPECT_EQ(FicheSelection(), nullptr);
    LibererFicheSelection();
    EXPECT_EQ(FicheSelection(), nullptr);
}

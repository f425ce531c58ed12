// The weeks of an apprenticeship rubric cell, and the editing that always ends.

#include "screens/listes/edition/RubriqueCFA.h"

#include "business/testing/BaseEssaiRelations.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(RubriqueCFA, LesSemainesDuDetailSuiventLaListeEtLeDomaine)
{
    // The gap between 37 and 40 separates the third week of the domain from a simple count on from
    // 36, which would give 38. The current weeks share none with the domain, so taking the wrong
    // set cannot pass.
    const TypeDomaine domaine = test::TBaseEssaiVide::SemainesDe({36, 37, 40});
    const TypeDomaine courantes = test::TBaseEssaiVide::SemainesDe({2, 3});
    const struct
    {
        const char* Nom;
        // Filled by position in the cases below: weekly list, rank, by domain, annual recap, then
        // the two sets of weeks. Swapping two flags in the structure would change the cases
        // without a compile error.
        TypeSemainesRubriqueCFA Semaines;
        TypeDomaine Attendu;
    } cas[] = {
        {"suivi selon le domaine, rang 3", {true, 3, true, false, domaine, courantes},
         test::TBaseEssaiVide::SemainesDe({40})},
        {"suivi semaine par semaine, rang 3", {true, 3, false, false, domaine, courantes},
         test::TBaseEssaiVide::SemainesDe({3})},
        {"rang au-delà du domaine", {true, 4, true, false, domaine, courantes}, TypeDomaine()},
        {"récapitulatif annuel", {false, 0, false, true, domaine, courantes}, domaine},
        {"ailleurs", {false, 0, false, false, domaine, courantes}, courantes},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(SemainesRubriqueCFA(c.Semaines), c.Attendu);
    }
}

TEST(RubriqueCFA, SansFamilleCFAOuSurLaLigneDeCreationRienNeSOuvre)
{
    test::TBaseEssaiRelations f;
    int ouvertures = 0;
    // A real callback is passed, so the count stays at zero because of the creation row or the
    // lookup, not because there was nothing to call.
    const auto ouvrir = [&](uint32_t, const TypeDomaine&) { ++ouvertures; };
    for (const bool creation : {false, true}) {
        // Starts at true so that the false checked below must have been written by the call.
        bool continuer = true;
        EditerRubriqueCFA(*f.Base, TypeRubriqueCFA::T1, {}, creation, ouvrir, continuer);
        EXPECT_FALSE(continuer);
    }
    EXPECT_EQ(ouvertures, 0);
}

} // namespace
} // namespace orv

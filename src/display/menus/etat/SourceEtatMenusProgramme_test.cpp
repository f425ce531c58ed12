// What the menu-state pass reads of the running program, over a test base: the base's lunch
// break and site settings decide whether the break and site commands of the Edit menu exist.

#include "display/menus/etat/ContexteEtatMenus.h"
#include "display/menus/etat/PasseEtatMenus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresSite.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TEST(SourceEtatMenusProgramme, PausesEtSitesSelonLaBase)
{
    test::TBaseEssaiVide essai;
    TBaseXiOV& base = *essai.Base;
    const TSourceEtatMenus source = TSourceEtatMenus::Programme([] { return TEtatFichierBaseMenus{true, true}; },
                                                                [&base] { return &base; }, nullptr);
    const struct
    {
        bool Pauses;
        TypeGenreActivation Sites;
    } cas[] = {{false, TypeGenreActivation::Aucune}, {true, TypeGenreActivation::ToutMoment},
               {false, TypeGenreActivation::SurPauses}};
    for (const auto& c : cas) {
        base.DemiPension()->SetActivation(c.Pauses);
        base.ParametresSite()->SetGenreActivation(c.Sites);
        TContexteEtatMenus contexte;
        source.Rassembler(contexte);
        const bool sites = c.Sites != TypeGenreActivation::Aucune;
        EXPECT_EQ(contexte.PausesActives, c.Pauses) << int(c.Sites);
        EXPECT_EQ(contexte.SitesSalles, sites) << int(c.Sites);
        EXPECT_EQ(contexte.SitesCours, sites) << int(c.Sites);
    }
    // Without a base nothing is shown.
    const TSourceEtatMenus sansBase = TSourceEtatMenus::Programme([] { return TEtatFichierBaseMenus{}; },
                                                                  [] { return static_cast<TBaseXiOV*>(nullptr); }, nullptr);
    TContexteEtatMenus contexte;
    sansBase.Rassembler(contexte);
    EXPECT_FALSE(contexte.PausesActives || contexte.SitesSalles || contexte.SitesCours);
}

} // namespace

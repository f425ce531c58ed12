// What the menu-state pass reads of the running program, over a test base: the base's lunch
// break, site and T1 cycle settings decide whether the break and site commands of the Edit menu
// exist and whether the per-cycle T1 extraction may run.

#include "display/menus/etat/ContexteEtatMenus.h"
#include "display/menus/etat/PasseEtatMenus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresSite.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TEST(SourceEtatMenusProgramme, PausesSitesEtCycleSelonLaBase)
{
    test::TBaseEssaiVide essai;
    TBaseXiOV& base = *essai.Base;
    const TSourceEtatMenus source = TSourceEtatMenus::Programme([] { return TEtatFichierBaseMenus{true, true}; },
                                                                [&base] { return &base; }, nullptr);
    const struct
    {
        bool Pauses;
        TypeGenreActivation Sites;
        int32_t CycleT1;
    } cas[] = {{false, TypeGenreActivation::Aucune, 0}, {true, TypeGenreActivation::ToutMoment, 3},
               {false, TypeGenreActivation::SurPauses, 1}};
    for (const auto& c : cas) {
        base.DemiPension()->SetActivation(c.Pauses);
        base.ParametresSite()->SetGenreActivation(c.Sites);
        base.ParametresStatutProfesseur()->SetCycleT1(c.CycleT1);
        TContexteEtatMenus contexte;
        source.Rassembler(contexte);
        const bool sites = c.Sites != TypeGenreActivation::Aucune;
        EXPECT_EQ(contexte.PausesActives, c.Pauses) << int(c.Sites);
        EXPECT_EQ(contexte.SitesSalles, sites) << int(c.Sites);
        EXPECT_EQ(contexte.SitesCours, sites) << int(c.Sites);
        EXPECT_EQ(contexte.CycleCFA, c.CycleT1 > 0) << c.CycleT1;
    }
    // Without a base nothing is shown.
    const TSourceEtatMenus sansBase = TSourceEtatMenus::Programme([] { return TEtatFichierBaseMenus{}; },
                                                                  [] { return static_cast<TBaseXiOV*>(nullptr); }, nullptr);
    TContexteEtatMenus contexte;
    sansBase.Rassembler(contexte);
    EXPECT_FALSE(contexte.PausesActives || contexte.SitesSalles || contexte.SitesCours || contexte.CycleCFA);
}

} // namespace

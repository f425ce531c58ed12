// The course grids' preferences on a base the program opened: the planning worlds hand their
// grids the connected user's settings, read again at each call, so that a setting changed while a
// grid shows (placing on public holidays) reaches its next computation.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/hebdo/MondePlanningHebdoProgramme.h"
#include "app/mondes/plannings/MondePlanningsProgramme.h"
#include "grid/cours/PreferencesGrilleCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orv;

// Flips one user setting back and forth under two grid worlds and compares what each world's
// preferences report after every change. The work runs in the lambda given to Executer, once the
// program has a base; both worlds share the same settings object and operations context.
// Mismatches are gathered as text in a list declared outside the lambda and judged after the run.
TEST(PreferencesGrillesBaseOuverte, LesMondesDesGrillesSuiventLesParametresDeLUtilisateur)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::vector<std::string> fautes;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(parametres, nullptr);
        ASSERT_NE(operations, nullptr);
        // Both worlds are built before the setting is touched, so a value copied at construction
        // would show up as a fault.
        TMondePlanningsProgramme plannings(ABase, *parametres, *operations);
        TMondePlanningHebdoProgramme hebdo(ABase, *parametres, *operations);
        const struct
        {
            const char* Monde;
            std::function<IPreferencesGrilleCours*()> Preferences;
        } cas[] = {
            {"plannings", [&] { return plannings.PreferencesGrille(); }},
            {"planning hebdomadaire", [&] { return hebdo.PreferencesGrille(); }},
        };
        const bool avant = parametres->PlacementSurJourFerie();
        // The opposite value comes first: with avant false, the passes set true then false, so a
        // frozen false fails on the first pass.
        for (const auto& c : cas)
            for (const bool valeur : {!avant, avant}) {
                parametres->SetPlacementSurJourFerie(valeur);
                IPreferencesGrilleCours* p = c.Preferences();
                // A null is recorded instead of asserted, so the remaining cases still run.
                if (p == nullptr)
                    fautes.push_back(std::string(c.Monde) + " : aucune préférence");
                else if (p->PreferencesGrilleCours().PlacementSurJourFerie != valeur)
                    fautes.push_back(std::string(c.Monde) + " : le placement sur jour férié ne suit pas");
            }
        parametres->SetPlacementSurJourFerie(avant);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    // An empty list also results if the lambda never ran, hence the assertion on the opening
    // first.
    EXPECT_TRUE(fautes.empty()) << testing::PrintToString(fautes);
}

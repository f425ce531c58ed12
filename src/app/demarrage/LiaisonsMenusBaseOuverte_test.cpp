// The menu commands of the running program on an opened base: every handler name the menus call
// is bound by exactly one of the program's libraries (a second binding silently replaced the
// first, and the richer one could be the loser).

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "display/menus/EcrMenus.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(LiaisonsMenusBaseOuverte, ChaqueGestionnaireEstLieUneSeuleFois)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QStringList redefinis;
    bool menus = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* fiche = app ? app->FicheMenus() : nullptr;
        menus = fiche != nullptr;
        if (fiche)
            redefinis = fiche->GestionnairesRedefinis();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(menus);
    EXPECT_TRUE(redefinis.isEmpty()) << redefinis.join(QLatin1Char(' ')).toStdString();
}

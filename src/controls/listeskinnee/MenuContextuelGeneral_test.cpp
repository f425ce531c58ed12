// The general items of the lists' context menus: built once, dropped on a language change.

#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QAction>

namespace orv {

namespace {

// Each test gets its own singleton, put in the global slot by the constructor. The destructor
// empties the slot before the member dies, so the next test does not find a dangling pointer.
struct MenuGeneral : ::testing::Test
{
    MenuGeneral() { DefinirMenuContextuelGeneral(&Singleton); }
    ~MenuGeneral() override { DefinirMenuContextuelGeneral(nullptr); }
    void Installer()
    {
        // The callback captures the fixture and counts its runs, which is how the tests tell a
        // rebuilt list from a kept one.
        Singleton.SetOnRemplirListeItemsMenuGeneral([this](Possede<TListeMenuContextuelItem>& AListe) {
            ++Constructions;
            AListe = FairePossede<TListeMenuContextuelItem>();
            AListe->Ajouter(&Action, 9, 1, QStringLiteral("Aide"));
        });
    }
    TSingletonMenuContextuelOV Singleton;
    QAction Action;
    int Constructions = 0;
};

} // namespace

TEST_F(MenuGeneral, RienAvantLaProcedure)
{
    EXPECT_EQ(MenuContextuelGeneral()->GetListeItemsMenuGeneral(), nullptr);
    Installer();
    EXPECT_EQ(Constructions, 0) << "nothing built before a request";
}

TEST_F(MenuGeneral, UneConstructionPourDeuxDemandesPuisApresLaLangue)
{
    Installer();
    TListeMenuContextuelItem* premiere = MenuContextuelGeneral()->GetListeItemsMenuGeneral();
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(premiere->Count(), 1);
    EXPECT_EQ(MenuContextuelGeneral()->GetListeItemsMenuGeneral(), premiere);
    EXPECT_EQ(Constructions, 1);
    // From here premiere points to a freed list. A new list may land at the same address, so the
    // counter, not a pointer comparison, shows that it was rebuilt.
    MenuContextuelGeneral()->LibererListeItemsMenuGeneral();
    ASSERT_NE(MenuContextuelGeneral()->GetListeItemsMenuGeneral(), nullptr);
    EXPECT_EQ(Constructions, 2);
}

TEST_F(MenuGeneral, LaListeTermineSonMenuParLesItemsGeneraux)
{
    TSXSkinListe liste;
    liste.AjouterMenuGeneral({9});
    EXPECT_EQ(liste.MenuContextuel()->ItemListe().Count(), 0) << "no fill procedure yet";
    Installer();
    liste.AjouterMenuGeneral({9});
    EXPECT_EQ(liste.MenuContextuel()->ItemListe().Count(), 1);
    // With the slot empty, AjouterMenuGeneral has no one to ask and must return quietly; the count
    // stays at the 1 reached by the second call.
    DefinirMenuContextuelGeneral(nullptr);
    liste.AjouterMenuGeneral({9});
    EXPECT_EQ(Constructions, 1);
}

} // namespace orv

#pragma once
// For tests: a menu bar shown at the top of a window of its own, as the main window shows it, so
// that its commands are chosen by clicks on its titles and items (controls/testing/MenusEssai.h).
// The bar is given back unparented and hidden when the window goes, to the object that owns it.
//
//   test::TBarreEnFenetre fenetre(*menus.MenuCharge());
//   test::ChoisirItemDeLaBarre(fenetre.Barre(), QStringLiteral("CmdImprimer1"));
//   test::ChoisirDansUneBarre({menus.MenuCharge(), menus.MenuDebut()}, QStringLiteral("CmdQuitter"));
//   test::TMenuEnFenetre aide(menu, QStringLiteral("?"));
//   test::ChoisirActionDeLaBarre(aide.Barre(), *item);

#include "controls/testing/MenusEssai.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace orv::test {

class TBarreEnFenetre
{
public:
    explicit TBarreEnFenetre(QMenuBar& ABarre) : FBarre(&ABarre)
    {
        FFenetre.setObjectName(QStringLiteral("FenetreDeLaBarre"));
        auto* disposition = new QVBoxLayout(&FFenetre);
        disposition->setMenuBar(&ABarre);
        disposition->addStretch();
        // Wide enough for every title of the main menus to be on show in the bar.
        FFenetre.resize(1600, 300);
        FFenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FFenetre));
    }
    ~TBarreEnFenetre()
    {
        FFenetre.layout()->setMenuBar(nullptr);
        if (FBarre)
            FBarre->setParent(nullptr);
    }
    TBarreEnFenetre(const TBarreEnFenetre&) = delete;
    TBarreEnFenetre& operator=(const TBarreEnFenetre&) = delete;

    QMenuBar& Barre() const { return *FBarre; }

private:
    QWidget FFenetre;
    QPointer<QMenuBar> FBarre;
};

// A menu made by the test shown as the one title of a bar, in a window of its own: the user opens
// it by a click on that title, as a menu of the main window's bar.
class TMenuEnFenetre
{
public:
    TMenuEnFenetre(QMenu& AMenu, const QString& ATitre)
    {
        AMenu.setTitle(ATitre);
        FBarre.addMenu(&AMenu);
        FFenetre.emplace(FBarre);
    }
    QMenuBar& Barre() { return FBarre; }

private:
    QMenuBar FBarre;
    // Gone before the bar, which it gives back unparented.
    std::optional<TBarreEnFenetre> FFenetre;
};

// That item clicked through the bar as the user does: the menu of the title that holds it opened
// by a click, then each sub-menu on its way; for an item known by no name, as a recent base's.
inline void ChoisirActionDeLaBarre(QMenuBar& ABarre, QAction& AItem)
{
    for (QAction* titre : ABarre.actions()) {
        std::vector<QAction*> chemin;
        if (!titre->menu() || !CheminVersItem(*titre->menu(), AItem, chemin))
            continue;
        QMenu* menu = nullptr;
        OuvrirMenuDeLaBarre(ABarre, TexteLuDeMenu(titre->text()), menu);
        if (menu)
            ChoisirDansLeMenu(*menu, AItem);
        return;
    }
    FAIL() << "no menu of the bar holds the item " << NomItem(AItem);
}

// The item of that object name chosen through the first of the bars that holds it, that bar on
// show in a window of its own for the time of the choice.
inline void ChoisirDansUneBarre(std::initializer_list<QMenuBar*> ABarres, const QString& ANom)
{
    for (QMenuBar* barre : ABarres)
        if (barre && !CheminDansLaBarre(*barre, ANom).empty()) {
            TBarreEnFenetre fenetre(*barre);
            ChoisirItemDeLaBarre(fenetre.Barre(), ANom);
            return;
        }
    FAIL() << "no menu bar holds the item " << ANom.toStdString();
}

} // namespace orv::test

#pragma once
// For tests: a menu bar shown at the top of a window of its own, as the main window shows it, so
// that its commands are chosen by clicks on its titles and items (controls/testing/MenusEssai.h).
// The bar is given back unparented and hidden when the window goes, to the object that owns it.
//
//   test::TBarreEnFenetre fenetre(*menus.MenuCharge());
//   test::ChoisirItemDeLaBarre(fenetre.Barre(), QStringLiteral("CmdImprimer1"));
//   test::ChoisirDansUneBarre({menus.MenuCharge(), menus.MenuDebut()}, QStringLiteral("CmdQuitter"));

#include "controls/testing/MenusEssai.h"

#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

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
    QWidget& Fenetre() { return FFenetre; }

private:
    QWidget FFenetre;
    QPointer<QMenuBar> FBarre;
};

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

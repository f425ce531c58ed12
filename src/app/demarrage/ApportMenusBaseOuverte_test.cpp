// The contribution commands of the menus on a base the program opened: each item, through the
// menu form's handler, opens the contribution dialog of the establishment settings, on the kind
// its tag asks; closing it changes nothing and says nothing of a missing command.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "screens/planning/parametres/FicheApport.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace orv;

TEST(ApportMenusBaseOuverte, LaCommandeOuvreLeDialogueDApport)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    int boites = -1;
    bool apport = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            // The skin may wrap the form: the box or one of its widgets is the dialog.
            apport = dynamic_cast<TFicheApport*>(&ABoite) != nullptr;
            for (QWidget* w : ABoite.findChildren<QWidget*>())
                apport = apport || dynamic_cast<TFicheApport*>(w) != nullptr;
            ABoite.close();
        });
        QAction item;
        item.setProperty(ProprieteTagItem, 0);
        menus->Executer(TypeCommandeMenu::CmdAffecterUnApportClick, &item);
        boites = pilote.NombreBoitesVues();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(boites, 1);
    EXPECT_TRUE(apport);
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}

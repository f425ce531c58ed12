// The menu gestures: an item of a bar's menu, or of a sub-menu, is reached by clicks on the title
// and items on its path and runs once; an item reached by its object name the same. A right click
// opens the widget's context menu and the item clicked runs; the window clicked in is active
// first. A disabled, hidden or missing item, a missing title and a widget that opens no menu fail
// the test and run nothing.

#include "controls/testing/MenusEssai.h"
#include "controls/testing/EchecsEssai.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>

namespace orv {

namespace {

// A window with a bar: "Fichier" holds "Ouvrir", a disabled "Fermer", a hidden "Caché" and the
// sub-menu "Récents" with "a.txt"; its centre widget opens a menu of "Copier" on a right click.
struct TFenetreMenus
{
    TFenetreMenus()
    {
        QMenu* fichier = Fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"));
        Ouvrir = Ajouter(*fichier, QStringLiteral("&Ouvrir"));
        Ouvrir->setObjectName(QStringLiteral("CmdOuvrir"));
        Ajouter(*fichier, QStringLiteral("Fermer"))->setEnabled(false);
        Ajouter(*fichier, QStringLiteral("Caché"))->setVisible(false);
        fichier->addSeparator();
        QMenu* recents = fichier->addMenu(QStringLiteral("Récents"));
        Recent = Ajouter(*recents, QStringLiteral("a.txt"));
        Recent->setObjectName(QStringLiteral("CmdRecent"));
        Centre = new QWidget(&Fenetre);
        Centre->setContextMenuPolicy(Qt::CustomContextMenu);
        Contextuel = new QMenu(Centre);
        Copier = Ajouter(*Contextuel, QStringLiteral("Copier"));
        QObject::connect(Centre, &QWidget::customContextMenuRequested,
                         [this](const QPoint& APoint) { Contextuel->popup(Centre->mapToGlobal(APoint)); });
        Fenetre.setCentralWidget(Centre);
        Fenetre.resize(400, 300);
        Fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }
    ~TFenetreMenus()
    {
        // A menu left open by a failing case closes with the window.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    QAction* Ajouter(QMenu& AMenu, const QString& ATexte)
    {
        QAction* a = AMenu.addAction(ATexte);
        QObject::connect(a, &QAction::triggered, [this, a] { Choix.push_back(a->text()); });
        return a;
    }

    QMainWindow Fenetre;
    QWidget* Centre = nullptr;
    QMenu* Contextuel = nullptr;
    QAction* Ouvrir = nullptr;
    QAction* Recent = nullptr;
    QAction* Copier = nullptr;
    QStringList Choix;
};

} // namespace

TEST(MenusEssai, LesItemsAtteintsParLaBarreSeChoisissentUneFois)
{
    const struct
    {
        std::vector<QString> Chemin;
        QString Choisi;
    } cas[] = {
        {{QStringLiteral("Fichier"), QStringLiteral("Ouvrir")}, QStringLiteral("&Ouvrir")},
        {{QStringLiteral("Fichier"), QStringLiteral("CmdOuvrir")}, QStringLiteral("&Ouvrir")},
        {{QStringLiteral("Fichier"), QStringLiteral("Récents"), QStringLiteral("a.txt")}, QStringLiteral("a.txt")},
    };
    for (const auto& c : cas) {
        TFenetreMenus f;
        EXPECT_EQ(test::EchecsDe([&] { test::ChoisirDansLaBarre(*f.Fenetre.menuBar(), c.Chemin); }), 0);
        EXPECT_EQ(f.Choix, QStringList{c.Choisi}) << c.Chemin.back().toStdString();
        EXPECT_EQ(test::MenuOuvert(), nullptr) << "the menu closes once an item is chosen";
    }
    TFenetreMenus f;
    EXPECT_EQ(test::EchecsDe([&] { test::ChoisirItemDeLaBarre(*f.Fenetre.menuBar(), QStringLiteral("CmdRecent")); }), 0);
    EXPECT_EQ(f.Choix, QStringList{QStringLiteral("a.txt")});
}

// A window left inactive, as the offscreen platform leaves the main window once a dialog shown
// over it has closed (a desktop's window manager would activate it again): the click on its bar
// or the right click in it activates it first, as on a desktop, and its menu stays open until the
// item is clicked. Once the menu was open, an activation still to come would close it: the main
// window's menus were lost so in the program's tests.
TEST(MenusEssai, UneFenetreInactiveSActiveAuClicEtGardeSonMenu)
{
    // Whether the window is active when the menu shows.
    bool active = false;
    const auto inactiver = [&active](TFenetreMenus& f, QMenu& AMenu) {
        QObject::connect(&AMenu, &QMenu::aboutToShow, [&active, &f] { active = f.Fenetre.windowHandle()->isActive(); });
        {
            QDialog dialogue(&f.Fenetre);
            dialogue.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogue));
            dialogue.close();
        }
        QApplication::processEvents();
        EXPECT_FALSE(f.Fenetre.windowHandle()->isActive());
    };
    {
        TFenetreMenus f;
        inactiver(f, *f.Fenetre.menuBar()->actions().front()->menu());
        EXPECT_EQ(test::EchecsDe([&] { test::ChoisirDansLaBarre(*f.Fenetre.menuBar(), QStringLiteral("Fichier"), QStringLiteral("Ouvrir")); }), 0);
        EXPECT_EQ(f.Choix, QStringList{QStringLiteral("&Ouvrir")});
        EXPECT_TRUE(active);
    }
    TFenetreMenus f;
    active = false;
    inactiver(f, *f.Contextuel);
    EXPECT_EQ(test::EchecsDe([&] { test::ChoisirDansLeMenuContextuel(*f.Centre, QPoint(20, 20), QStringLiteral("Copier")); }), 0);
    EXPECT_EQ(f.Choix, QStringList{QStringLiteral("Copier")});
    EXPECT_TRUE(active);
}

TEST(MenusEssai, UnItemHorsDePorteeEchoueSansRienChoisir)
{
    const std::vector<QString> chemins[] = {
        {QStringLiteral("Fichier"), QStringLiteral("Fermer")},
        {QStringLiteral("Fichier"), QStringLiteral("Caché")},
        {QStringLiteral("Fichier"), QStringLiteral("Imprimer")},
        {QStringLiteral("Edition"), QStringLiteral("Ouvrir")},
        {QStringLiteral("Fichier"), QStringLiteral("Ouvrir"), QStringLiteral("a.txt")},
    };
    for (const std::vector<QString>& chemin : chemins) {
        TFenetreMenus f;
        EXPECT_GE(test::EchecsDe([&] { test::ChoisirDansLaBarre(*f.Fenetre.menuBar(), chemin); }), 1)
            << chemin.back().toStdString();
        EXPECT_TRUE(f.Choix.isEmpty()) << chemin.back().toStdString();
    }
    TFenetreMenus f;
    EXPECT_EQ(test::EchecsDe([&] { test::ChoisirItemDeLaBarre(*f.Fenetre.menuBar(), QStringLiteral("CmdAbsente")); }), 1);
}

TEST(MenusEssai, LeClicDroitOuvreLeMenuDuWidgetSousLaSouris)
{
    TFenetreMenus f;
    const QPoint point = f.Centre->geometry().center();
    EXPECT_EQ(test::EchecsDe([&] { test::ChoisirDansLeMenuContextuel(f.Fenetre, point, QStringLiteral("Copier")); }), 0);
    EXPECT_EQ(f.Choix, QStringList{QStringLiteral("Copier")});

    f.Copier->setEnabled(false);
    EXPECT_EQ(test::EchecsDe([&] { test::ChoisirDansLeMenuContextuel(*f.Centre, QPoint(5, 5), QStringLiteral("Copier")); }), 1);
    EXPECT_EQ(f.Choix.size(), 1);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    // A widget that shows no menu on a right click fails.
    f.Centre->setContextMenuPolicy(Qt::NoContextMenu);
    EXPECT_EQ(test::EchecsDe([&] { test::ChoisirDansLeMenuContextuel(*f.Centre, QPoint(5, 5), QStringLiteral("Copier")); }), 1);
    EXPECT_EQ(f.Choix.size(), 1);
}

} // namespace orv

// The main menu drawn by the program: measures of its items, title items, its picture list,
// the program's menu animation around the menu loop, the drop-downs' outline and their drawing
// (compared with the committed PNGs under references/; ORV_REFERENCES=ecrire writes them again).

#include "display/controles/SXMainMenu.h"

#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QStyle>

#include <functional>
#include <memory>

namespace orv {
namespace {

const QString DossierReferencesMenu = ::orv::test::DossierReferencesEssai();

// A menu in the colours the menu form gives the program's two main menus, with a "Fichier"
// drop-down: a command with a shortcut, a separator, a title, a disabled command, a checked one.
class MainMenuEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's effects are on, as on a desktop that animates its menus.
        FEffetsAvant = QApplication::isEffectEnabled(Qt::UI_General);
        FAnimationAvant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
        QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
        Menu.UseSystemFont = false;
        Menu.MenuItemHeight = 17;
        Menu.BarWidth = 18;
        Menu.BarColor = QColor(0xEC, 0xEC, 0xEC);
        Menu.Color = QColor(0xEC, 0xEC, 0xEC);
        Menu.EndGradientColor = QColor(0xCB, 0xCB, 0xCB);
        Menu.SeparatorColor = QColor(0x81, 0x81, 0x81);
        Menu.SelectedBorderColor = QColor(0x81, 0x81, 0x81);
        Menu.SelectedColor = QColor(0x81, 0x81, 0x81);
        Menu.FontColor = QColor(0, 0, 0);
        Menu.FlatMenu = true;
        Fichier = Menu.addMenu(QStringLiteral("&Fichier"));
        Ouvrir = Commande(*Fichier, QStringLiteral("&Ouvrir une base ..."));
        Ouvrir->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        Fichier->addSeparator();
        Titre = Fichier->addAction(QStringLiteral("&Bases récentes"));
        Inactif = Commande(*Fichier, QStringLiteral("Enregistrer"));
        Inactif->setEnabled(false);
        Coche = Commande(*Fichier, QStringLiteral("Mode consultation"));
        Coche->setCheckable(true);
        // The command's state as the program sets it before the menu shows, not a user's tick.
        Coche->setChecked(true);
        Edition = Menu.addMenu(QStringLiteral("&Edition"));
        Cache = Commande(*Edition, QStringLiteral("Annuler"));
        Cache->setVisible(false);
        Copier = Commande(*Edition, QStringLiteral("Copier"));
    }
    void TearDown() override
    {
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, FAnimationAvant);
        QApplication::setEffectEnabled(Qt::UI_General, FEffetsAvant);
    }

    // A command: an item with a handler.
    QAction* Commande(QMenu& AMenu, const QString& ATexte)
    {
        QAction* action = AMenu.addAction(ATexte);
        QObject::connect(action, &QAction::triggered, [this] { ++Declenchements; });
        return action;
    }

    // A drop-down drawn into a picture, as shown.
    static QImage RenduDeroulant(QMenu& AMenu)
    {
        AMenu.adjustSize();
        QImage image(AMenu.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        AMenu.render(&image);
        return image;
    }

    // The rows of a picture's band where some pixel is not the background colour at that
    // place, as the bounding box of those pixels.
    static QRect EncreDansBande(const QImage& AImage, const QRect& ABande, const QColor& AFond)
    {
        QRect boite;
        for (int y = ABande.top(); y <= ABande.bottom(); ++y)
            for (int x = ABande.left(); x <= ABande.right(); ++x)
                if (QColor(AImage.pixel(x, y)) != AFond)
                    boite |= QRect(x, y, 1, 1);
        return boite;
    }

    TSXMainMenu Menu;
    QMenu* Fichier = nullptr;
    QMenu* Edition = nullptr;
    QAction* Ouvrir = nullptr;
    QAction* Titre = nullptr;
    QAction* Inactif = nullptr;
    QAction* Coche = nullptr;
    QAction* Cache = nullptr;
    QAction* Copier = nullptr;
    int Declenchements = 0;

private:
    bool FEffetsAvant = false;
    bool FAnimationAvant = false;
};

TEST_F(MainMenuEssai, ValeursDeConstruction)
{
    TSXMainMenu menu;
    EXPECT_EQ(menu.MenuItemHeight, 21);
    EXPECT_EQ(menu.SeparatorHeight, 10);
    EXPECT_EQ(menu.BarWidth, 26);
    EXPECT_EQ(menu.Color, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(menu.SeparatorColor, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(menu.SelectedColor, QApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(menu.BarColor, QApplication::palette().color(QPalette::Button));
    EXPECT_FALSE(menu.FlatMenu);
    EXPECT_TRUE(menu.Degrade);
    EXPECT_TRUE(menu.UseSystemFont);
    EXPECT_EQ(menu.RayonCourbure, 8);
    EXPECT_EQ(menu.FontMenuTitre.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(menu.FontMenuTitre.bold());
    EXPECT_FALSE(menu.DansBoucleMenu());
    EXPECT_FALSE(menu.isNativeMenuBar());
}

TEST_F(MainMenuEssai, CreeSurUneFenetreIlAttendQuOnLeMontre)
{
    QWidget fenetre;
    auto* menu = FairePossede<TSXMainMenu>(&fenetre).release();
    fenetre.show();
    EXPECT_FALSE(menu->isVisible());
    menu->show();
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MainMenuEssai, MesuresDesItems)
{
    const QFont police(Menu.FontName, Menu.FontSize);
    const QFontMetrics m(police);
    const QFontMetrics mTitre(Menu.FontMenuTitre);
    const QString ctrlO = QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText);
    const struct
    {
        const char* Cas;
        QAction* Item;
        int Hauteur;
        int Largeur;
    } cas[] = {
        // Top-level items: the caption as written; the first one 4 pixels higher.
        {"premier du bar", Fichier->menuAction(), 17 + 4, m.horizontalAdvance("&Fichier")},
        {"second du bar", Edition->menuAction(), 17, m.horizontalAdvance("&Edition")},
        // Drop-down items: caption, shortcut, bar and 40.
        {"premier item", Ouvrir, 17 + 4, m.horizontalAdvance("&Ouvrir une base ...") + m.horizontalAdvance(ctrlO) + 18 + 40},
        {"séparateur", Fichier->actions().at(1), 10, m.horizontalAdvance("-") + 18 + 40},
        {"titre", Titre, 17, mTitre.horizontalAdvance(QStringLiteral("&Bases récentes")) + 18 + 40},
        {"inactif", Inactif, 17, m.horizontalAdvance("Enregistrer") + 18 + 40},
        // The first item hidden, the next visible one takes the top margin.
        {"premier caché", Cache, 17, m.horizontalAdvance("Annuler") + 18 + 40},
        {"premier visible", Copier, 17 + 4, m.horizontalAdvance("Copier") + 18 + 40},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(Menu.MesureItem(*c.Item), QSize(c.Largeur, c.Hauteur));
    }

    // The default item is measured bold; a separator keeps its own height.
    Fichier->setDefaultAction(Inactif);
    QFont gras = police;
    gras.setBold(true);
    EXPECT_EQ(Menu.MesureItem(*Inactif).width(), QFontMetrics(gras).horizontalAdvance("Enregistrer") + 18 + 40);
    Menu.SeparatorHeight = 6;
    EXPECT_EQ(Menu.MesureItem(*Fichier->actions().at(1)).height(), 6);
}

TEST_F(MainMenuEssai, LesDeroulantsPrennentLesMesures)
{
    // Laid out by Qt, each item keeps its measured height, and the drop-down is at least as
    // wide as its widest item.
    Menu.MenuAdded();
    Fichier->adjustSize();
    EXPECT_EQ(Fichier->actionGeometry(Ouvrir).height(), 21);
    EXPECT_EQ(Fichier->actionGeometry(Fichier->actions().at(1)).height(), 10);
    EXPECT_EQ(Fichier->actionGeometry(Titre).height(), 17);
    EXPECT_EQ(Fichier->actionGeometry(Ouvrir).top(), 0);
    EXPECT_GE(Fichier->width(), Menu.MesureItem(*Ouvrir).width());
    EXPECT_EQ(Fichier->height(), 21 + 10 + 3 * 17);
}

TEST_F(MainMenuEssai, LesDeroulantsPrennentLeDessinDuMenu)
{
    // A drop-down added to the bar takes the menu's drawing at once; a sub-menu added later,
    // when its drop-down opens.
    EXPECT_EQ(Fichier->style(), Menu.style());
    QMenu* sousMenu = Fichier->addMenu(QStringLiteral("Exporter"));
    Commande(*sousMenu, QStringLiteral("PDF"));
    EXPECT_NE(sousMenu->style(), Menu.style());
    Fichier->popup(QPoint(10, 10));
    EXPECT_EQ(sousMenu->style(), Menu.style());
    Fichier->hide();
    QApplication::processEvents();
    // Freed first, the menu hands the drop-downs back to the application's style.
    auto menu = FairePossede<TSXMainMenu>();
    QMenu autre;
    menu->addAction(autre.menuAction());
    EXPECT_EQ(autre.style(), menu->style());
    menu.reset();
    EXPECT_EQ(autre.style(), QApplication::style());
}

TEST_F(MainMenuEssai, TitresSansCommandeNiSousMenu)
{
    EXPECT_TRUE(Menu.EstTitre(*Titre));
    EXPECT_FALSE(Menu.EstTitre(*Ouvrir));
    EXPECT_FALSE(Menu.EstTitre(*Fichier->actions().at(1))); // separator
    EXPECT_FALSE(Menu.EstTitre(*Fichier->menuAction()));   // top level
    QMenu* sousMenu = Fichier->addMenu(QStringLiteral("Exporter"));
    EXPECT_FALSE(Menu.EstTitre(*sousMenu->menuAction()));
    // An item whose caption is "-" is a separator.
    QAction* tiret = Fichier->addAction(QStringLiteral("-"));
    EXPECT_TRUE(TSXMainMenu::EstSeparateur(*tiret));
    EXPECT_FALSE(Menu.EstTitre(*tiret));
    // A handler given later makes the title a command.
    QObject::connect(Titre, &QAction::triggered, [] {});
    EXPECT_FALSE(Menu.EstTitre(*Titre));
    EXPECT_FALSE(Menu.PoliceItem(*Titre).bold());
}

TEST_F(MainMenuEssai, ListeDImagesInterneOuDonnee)
{
    EXPECT_EQ(Menu.Images(), nullptr);
    ASSERT_EQ(Menu.ListeImages().size(), 1);
    EXPECT_EQ(Menu.ListeImages().first().availableSizes().value(0), QSize(16, 16));

    QImage rouge(20, 20, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    const QList<QIcon> liste = {QIcon(QPixmap::fromImage(rouge))};
    Menu.SetImages(&liste);
    EXPECT_EQ(Menu.Images(), &liste);
    TSXMainMenu::SetImageIndex(*Copier, 0);
    EXPECT_EQ(TSXMainMenu::ImageIndex(*Copier), 0);
    EXPECT_EQ(TSXMainMenu::ImageIndex(*Ouvrir), -1);
    bool depuisListe = false;
    EXPECT_FALSE(Menu.ImageItem(*Copier, &depuisListe).isNull());
    EXPECT_TRUE(depuisListe);
    // A picture wider than the bar widens it.
    EXPECT_EQ(Menu.LargeurBarre(*Copier), 22);
    EXPECT_EQ(Menu.LargeurBarre(*Ouvrir), 18);
    EXPECT_EQ(Menu.LargeurBarre(*Fichier->menuAction()), 0);
    // A number beyond the list leaves the item's own picture.
    TSXMainMenu::SetImageIndex(*Copier, 3);
    EXPECT_TRUE(Menu.ImageItem(*Copier, &depuisListe).isNull());
    EXPECT_FALSE(depuisListe);

    Menu.SetImages(nullptr);
    EXPECT_EQ(Menu.Images(), nullptr);
    EXPECT_EQ(Menu.ListeImages().size(), 1);
}

TEST_F(MainMenuEssai, AnimationDuProgrammeAutourDeLaBoucle)
{
    const struct
    {
        const char* Cas;
        bool Avant;
    } cas[] = {{"animation en marche", true}, {"animation arrêtée", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, c.Avant);
        Menu.StdNotifyEnterLoop(true);
        EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
        Menu.StdNotifyEnterLoop(false);
        EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), c.Avant);
        // An end without a start switches nothing on.
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        Menu.StdNotifyEnterLoop(false);
        EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    }
}

TEST_F(MainMenuEssai, LaBoucleVaDeLOuvertureALaFermetureDuDernierDeroulant)
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    Menu.MenuAdded();
    Fichier->popup(QPoint(10, 10));
    EXPECT_TRUE(Menu.DansBoucleMenu());
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    // From one drop-down to the next the loop goes on.
    Fichier->hide();
    Edition->popup(QPoint(60, 10));
    QApplication::processEvents();
    EXPECT_TRUE(Menu.DansBoucleMenu());
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    Edition->hide();
    QApplication::processEvents();
    EXPECT_FALSE(Menu.DansBoucleMenu());
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));

    // With a handler, the handler is told instead.
    QList<bool> notifications;
    Menu.NotifyEnterLoop = [&](bool AEntree) { notifications << AEntree; };
    Fichier->popup(QPoint(10, 10));
    Fichier->hide();
    QApplication::processEvents();
    EXPECT_EQ(notifications, QList<bool>({true, false}));
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
}

TEST_F(MainMenuEssai, UnMenuDetruitPendantLaBoucleRendLAnimation)
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    auto menu = FairePossede<TSXMainMenu>();
    QMenu* deroulant = menu->addMenu(QStringLiteral("Fichier"));
    deroulant->addAction(QStringLiteral("Quitter"));
    deroulant->popup(QPoint(10, 10));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    menu.reset();
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
}

TEST_F(MainMenuEssai, ContourDesDeroulants)
{
    const QRegion arrondi = Menu.RegionDeroulant(QSize(100, 60));
    EXPECT_TRUE(arrondi.contains(QPoint(0, 0)));    // the top-left corner stays square
    EXPECT_FALSE(arrondi.contains(QPoint(99, 0)));  // the three others are rounded
    EXPECT_FALSE(arrondi.contains(QPoint(0, 59)));
    EXPECT_FALSE(arrondi.contains(QPoint(99, 59)));
    EXPECT_TRUE(arrondi.contains(QPoint(50, 30)));

    Menu.MenuAdded();
    Fichier->popup(QPoint(10, 10));
    EXPECT_EQ(Fichier->mask(), Menu.RegionDeroulant(Fichier->size()));
    Fichier->hide();

    // Radius 0: no border, a rectangle; not flat: the drop-down keeps its frame and shape.
    Menu.RayonCourbure = 0;
    EXPECT_TRUE(Menu.RegionDeroulant(QSize(100, 60)).isEmpty());
    EXPECT_EQ(Fichier->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, Fichier), 0);
    Fichier->popup(QPoint(10, 10));
    EXPECT_TRUE(Fichier->mask().isEmpty());
    Fichier->hide();
    Menu.RayonCourbure = 8;
    Menu.FlatMenu = false;
    EXPECT_TRUE(Menu.RegionDeroulant(QSize(100, 60)).isEmpty());
    QApplication::processEvents();
}

TEST_F(MainMenuEssai, DeroulantUniInactifGrisEtTitreCentre)
{
    Menu.Degrade = false;
    Menu.MenuAdded();
    const QImage image = RenduDeroulant(*Fichier);
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferencesMenu, QStringLiteral("menu_deroulant_uni")));

    // The disabled item is written in $808080.
    const QRect inactif = Fichier->actionGeometry(Inactif);
    bool gris = false;
    for (int y = inactif.top(); y <= inactif.bottom(); ++y)
        for (int x = inactif.left() + Menu.BarWidth; x <= inactif.right(); ++x)
            gris = gris || QColor(image.pixel(x, y)) == QColor(0x80, 0x80, 0x80);
    EXPECT_TRUE(gris);
    // The title is centred on the whole item.
    const QRect titre = Fichier->actionGeometry(Titre);
    const QRect encre = EncreDansBande(image, titre.adjusted(Menu.BarWidth, 0, 0, 0), Menu.Color);
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_NEAR((encre.left() + encre.right()) / 2.0, (titre.left() + titre.right()) / 2.0, 2.0);
    // The bar runs down the left side, the first item's top margin included.
    EXPECT_EQ(QColor(image.pixel(2, 1)), Menu.BarColor);
    EXPECT_EQ(QColor(image.pixel(image.width() - 10, 1)), Menu.Color);
}

TEST_F(MainMenuEssai, UnTitreNeMontreJamaisLaSelection)
{
    Menu.Degrade = false;
    Menu.MenuAdded();
    Fichier->setActiveAction(Titre);
    const QImage avecTitre = RenduDeroulant(*Fichier);
    const QRect titre = Fichier->actionGeometry(Titre);
    EXPECT_NE(QColor(avecTitre.pixel(titre.right() - 2, titre.top() + 2)), Menu.SelectedColor);
    Fichier->setActiveAction(Ouvrir);
    const QImage avecCommande = RenduDeroulant(*Fichier);
    const QRect ouvrir = Fichier->actionGeometry(Ouvrir);
    EXPECT_EQ(QColor(avecCommande.pixel(ouvrir.right() - 2, ouvrir.bottom() - 2)), Menu.SelectedColor);
}

TEST_F(MainMenuEssai, DegradeSurToutLeDeroulant)
{
    Menu.Color = QColor(0xFF, 0xFF, 0xFF);
    Menu.EndGradientColor = QColor(0x40, 0x40, 0x80);
    Menu.MenuAdded();
    const QImage image = RenduDeroulant(*Fichier);
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferencesMenu, QStringLiteral("menu_deroulant_degrade")));
    // At the right edge (beyond any text), the colour darkens from item to item, across the
    // separator too: one gradient spans the drop-down.
    const int x = image.width() - 3;
    int precedent = 256;
    for (QAction* action : Fichier->actions()) {
        const QRect r = Fichier->actionGeometry(action);
        if (r.isEmpty())
            continue;
        const int gris = qGray(image.pixel(x, r.center().y()));
        EXPECT_LT(gris, precedent) << action->text().toStdString();
        precedent = gris;
    }
    // The bar keeps its own colour.
    EXPECT_EQ(QColor(image.pixel(2, image.height() - 3)), Menu.BarColor);
}

TEST_F(MainMenuEssai, BarreDeMenu)
{
    Menu.resize(300, 30);
    Menu.adjustSize();
    QImage image(Menu.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    Menu.render(&image);
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferencesMenu, QStringLiteral("menu_barre")));
    // The bar's items lie side by side on the plain colour, the first one 4 pixels higher
    // setting the bar's height.
    EXPECT_EQ(Menu.actionGeometry(Fichier->menuAction()).height(), 21);
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, 2)), Menu.Color);
}

TEST_F(MainMenuEssai, DeDroiteAGauche)
{
    Menu.Degrade = false;
    Fichier->setLayoutDirection(Qt::RightToLeft);
    Menu.MenuAdded();
    const QImage image = RenduDeroulant(*Fichier);
    // The bar runs down the right side.
    EXPECT_EQ(QColor(image.pixel(image.width() - 3, image.height() - 3)), Menu.BarColor);
    EXPECT_EQ(QColor(image.pixel(2, image.height() - 3)), Menu.Color);
}

} // namespace
} // namespace orv

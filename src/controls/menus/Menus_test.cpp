/*
 * Exercises the menu classes from three sides: the context menu model that copies commands into a
 * pop-up, the pop-ups themselves, and the drawing helpers. Model tests register source actions,
 * call Reconstruire and compare the resulting entries as text. Drawing tests render a menu into an
 * image and read single pixels, with the gradient turned off so that the background has one exact
 * colour. Placement and closing are checked on menus really shown, which needs a working screen
 * and event processing.
 */
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/MenuUtilitaires.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"
#include "controls/socle/Couleurs.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace orv {

namespace {

// The menu's entries as text: captions, "-" for separators, "(caché)" after a hidden one.
QStringList Entrees(const QMenu& AMenu)
{
    // Hidden entries stay in actions(), hence the suffix. A separator gives "-" whether it is
    // visible or not.
    QStringList entrees;
    for (const QAction* action : AMenu.actions()) {
        if (action->isSeparator())
            entrees << QStringLiteral("-");
        else
            entrees << action->text() + (action->isVisible() ? QString() : QStringLiteral(" (caché)"));
    }
    return entrees;
}

// A source menu holding the commands, and a context menu driven by the model.
class MenuContextuelEssai : public ::testing::Test
{
protected:
    // The action is owned by Source, not by the menu under test, so what appears in Menu comes
    // from the model.
    QAction* Commande(const QString& ATexte) { return Source.addAction(ATexte); }
    // Members are destroyed in reverse order: the model goes first, while the menu it fills and
    // the commands it refers to still exist.
    QMenu Source;
    TSXPopupMenu Menu;
    Possede<TMenuContextuel> Modele = Creer<TMenuContextuel>(&Menu);
};

TEST_F(MenuContextuelEssai, SeparateurEntreLesGroupes)
{
    // Registered out of order on purpose: the groups are 3, 1, 1, and the result must follow
    // group, then rank. Group 2 is absent, yet the step from 1 to 3 gives a single separator.
    Modele->AjouterMenuItem(Commande("Trois"), 3, 1);
    Modele->AjouterMenuItem(Commande("Un"), 1, 1);
    Modele->AjouterMenuItem(Commande("Deux"), 1, 2);
    Modele->Reconstruire();
    EXPECT_EQ(Entrees(Menu), QStringList({"Un", "Deux", "-", "Trois"}));
    // A second pop-up rebuilds the same menu, the previous copies gone.
    Modele->Reconstruire();
    EXPECT_EQ(Entrees(Menu), QStringList({"Un", "Deux", "-", "Trois"}));
}

TEST_F(MenuContextuelEssai, MemesGroupeEtRangParLegendeSansCasse)
{
    // All four entries share group 2 and rank 5, which leaves the caption as the only thing to
    // sort by.
    QAction* cerise = Commande("cerise");
    Modele->AjouterMenuItem(cerise, 2, 5);
    Modele->AjouterMenuItem(Commande("banane"), 2, 5);
    Modele->AjouterMenuItem(Commande("Abricot"), 2, 5);
    // The caption given here replaces the command's own text, both in the display and in the
    // sorting: "zzz" would have come last.
    Modele->ItemListe().Ajouter(Commande("zzz"), 2, 5, QStringLiteral("Ananas"));
    Modele->Reconstruire();
    EXPECT_EQ(Entrees(Menu), QStringList({"Abricot", "Ananas", "banane", "cerise"}));
    // A command renamed since the last pop-up takes its new place.
    cerise->setText(QStringLiteral("Agrume"));
    // The text is read again at each rebuild: "Agrume" falls between "Abricot" and "Ananas", so
    // the entry moves from last place to second.
    Modele->Reconstruire();
    EXPECT_EQ(Entrees(Menu), QStringList({"Abricot", "Agrume", "Ananas", "banane"}));
}

TEST_F(MenuContextuelEssai, VisibiliteEtActivationPriseDesSources)
{
    // The sub-menu's menuAction is the parent entry of "Ouvrir"; the end of this test changes its
    // state without touching the command itself.
    QMenu* sousMenu = Source.addMenu(QStringLiteral("Fichier"));
    QAction* ouvrir = sousMenu->addAction(QStringLiteral("Ouvrir"));
    QAction* cachee = Commande("Cachée");
    QAction* inactive = Commande("Inactive");
    cachee->setVisible(false);
    inactive->setEnabled(false);
    Modele->AjouterMenuItem(ouvrir, 1, 1);
    Modele->AjouterMenuItem(cachee, 1, 2);
    Modele->AjouterMenuItem(inactive, 1, 3);
    Modele->Reconstruire();
    // A hidden command is still copied, as a hidden entry, so the positions do not shift and
    // "Inactive" stays at index 2.
    EXPECT_EQ(Entrees(Menu), QStringList({"Ouvrir", QStringLiteral("Cachée (caché)"), "Inactive"}));
    EXPECT_FALSE(Menu.actions().at(2)->isEnabled());

    // A disabled parent entry hides the command; so does a hidden one.
    sousMenu->menuAction()->setEnabled(false);
    Modele->Reconstruire();
    EXPECT_FALSE(Menu.actions().at(0)->isVisible());
    sousMenu->menuAction()->setEnabled(true);
    sousMenu->menuAction()->setVisible(false);
    // Asked without a rebuild in between: the answer comes from the present state of the source
    // actions, not from the copies in the menu.
    EXPECT_FALSE(Modele->EstMenuItemVisible(ouvrir));
    sousMenu->menuAction()->setVisible(true);
    EXPECT_TRUE(Modele->EstMenuItemVisible(ouvrir));
}

TEST_F(MenuContextuelEssai, RangZeroApresLesEntreesDejaEnregistrees)
{
    for (uint32_t i = 1; i <= 4; ++i)
        Modele->AjouterMenuItem(Commande(QString::number(i)), 1, i);
    // Rank 0 asks for a rank equal to the number of entries already registered: four are there, so
    // the fifth gets 4.
    EXPECT_EQ(Modele->AjouterMenuItem(Commande("cinq"), 1, 0).FRang, 4u);
    // This overload takes no command and creates the action itself, with the pop-up menu as its
    // parent. Its rank is 5 although group 2 was empty, because the count covers the whole list
    // and not the group.
    QAction* creee = Modele->AjouterMenuItem(2, 0);
    ASSERT_NE(creee, nullptr);
    EXPECT_EQ(Modele->ItemListe().Item(5).FRang, 5u);
    EXPECT_EQ(creee->parent(), &Menu);
}

TEST_F(MenuContextuelEssai, LaCopieDeclencheLaCommandeEtLesEvenementsSontDansLOrdre)
{
    // The number appended to each event name is the size of the menu at that moment, which shows
    // where in the rebuild the event fires.
    QAction* commande = Commande("Imprimer");
    int declenchements = 0;
    QObject::connect(commande, &QAction::triggered, [&] { ++declenchements; });
    QStringList ordre;
    Modele->OnBeforePopup = [&](TMenuContextuel* AModele) {
        EXPECT_EQ(AModele, Modele.get());
        ordre << QStringLiteral("avant") + QString::number(Menu.actions().size());
    };
    Modele->SurInitPopup = [&](TSXPopupMenu* AMenu) {
        EXPECT_EQ(AMenu, &Menu);
        ordre << QStringLiteral("init") + QString::number(Menu.actions().size());
    };
    Modele->AjouterMenuItem(commande, 1, 1);
    Modele->Reconstruire();
    // "avant0" comes before any copy is made, "init1" once the single entry is in place.
    EXPECT_EQ(ordre, QStringList({"avant0", "init1"}));
    // The copy is triggered, not the command; the counter is connected to the command and must
    // move exactly once.
    Menu.actions().at(0)->trigger();
    EXPECT_EQ(declenchements, 1);
}

TEST_F(MenuContextuelEssai, SousMenusRecopies)
{
    // Registering a sub-menu's own action brings its content along, including separators and the
    // disabled state of its entries.
    QMenu* sousMenu = Source.addMenu(QStringLiteral("Exporter"));
    sousMenu->addAction(QStringLiteral("PDF"));
    sousMenu->addSeparator();
    sousMenu->addAction(QStringLiteral("HTML"))->setEnabled(false);
    Modele->AjouterMenuItem(sousMenu->menuAction(), 1, 1);
    Modele->Reconstruire();
    ASSERT_EQ(Menu.actions().size(), 1);
    QMenu* copie = Menu.actions().at(0)->menu();
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(Entrees(*copie), QStringList({"PDF", "-", "HTML"}));
    EXPECT_FALSE(copie->actions().at(2)->isEnabled());
}

TEST(MenuContextuel, LeMenuDetruitAvantLeModele)
{
    QMenu source;
    QMenu* sousMenu = source.addMenu(QStringLiteral("Exporter"));
    sousMenu->addAction(QStringLiteral("PDF"));
    // Held by the test, not by the fixture, so that it can be destroyed while the model still
    // refers to it.
    auto menu = FairePossede<TSXPopupMenu>();
    Possede<TMenuContextuel> modele = Creer<TMenuContextuel>(menu.get());
    modele->AjouterMenuItem(sousMenu->menuAction(), 1, 1);
    modele->Reconstruire();
    menu.reset();
    EXPECT_EQ(modele->PopupMenu(), nullptr);
    // With its menu gone, a rebuild must simply do nothing harmful, and no action can be created
    // since there is no menu to own it.
    modele->Reconstruire();
    EXPECT_EQ(modele->AjouterMenuItem(1, 2), nullptr);
    // The destruction order is the reverse of the fixture's: the model must not touch the sub-menu
    // copies of a menu already deleted.
    modele.reset();
}

TEST_F(MenuContextuelEssai, ImagesDesEntreesEtImageDesactivee)
{
    QPixmap rouge(16, 16);
    rouge.fill(Qt::red);
    QPixmap gris(16, 16);
    gris.fill(Qt::gray);
    const QList<QIcon> images{QIcon(rouge), QIcon(gris)};
    // The list is given by address, so it has to stay alive while the model rebuilds.
    Modele->ItemListe().ImageList = &images;
    QAction* inactive = Commande("Inactive");
    inactive->setEnabled(false);
    // The last two arguments are positions in the image list: 0 for the normal picture (red), 1
    // for the disabled one (grey).
    Modele->ItemListe().Ajouter(inactive, 1, 1, {}, 0, 1);
    Modele->Reconstruire();
    // The icon is asked for in its normal mode, so the grey comes from the second picture and not
    // from Qt's own dimming of a disabled icon.
    const QImage image = Menu.actions().at(0)->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(image.pixel(8, 8)), QColor(Qt::gray));
}

TEST_F(MenuContextuelEssai, MenuGeneralParGroupes)
{
    TListeMenuContextuelItem general;
    // Left empty: the test only compares the address of the list, not its pictures.
    const QList<QIcon> images;
    general.ImageList = &images;
    general.Ajouter(Commande("Copier"), 10, 1);
    general.Ajouter(Commande("Imprimer"), 20, 1);
    general.Ajouter(Commande("Exporter"), 30, 1);
    // Groups 10 and 30 are taken and 20 is left out, so "Imprimer" is missing and one separator
    // stands between the two others.
    Modele->AjouterMenuGeneral({10, 30}, general);
    Modele->Reconstruire();
    EXPECT_EQ(Entrees(Menu), QStringList({"Copier", "-", "Exporter"}));
    // The model takes over the general list's pictures along with its entries.
    EXPECT_EQ(Modele->ItemListe().ImageList, &images);
    // Emptying clears both sides, the entries shown in the menu and the registered list.
    Modele->Vider();
    EXPECT_TRUE(Menu.actions().isEmpty());
    EXPECT_EQ(Modele->ItemListe().Count(), 0);
}

TEST_F(MenuContextuelEssai, UneCommandeDetruiteEstOmise)
{
    Modele->AjouterMenuItem(Commande("Reste"), 1, 1);
    // Created without a parent, so the test alone decides when it dies, here between its
    // registration and the rebuild.
    auto passagere = FairePossede<QAction>(QStringLiteral("Passagère"));
    Modele->AjouterMenuItem(passagere.get(), 1, 2);
    passagere.reset();
    Modele->Reconstruire();
    EXPECT_EQ(Entrees(Menu), QStringList({"Reste"}));
}

// A widget of the program with skin data, for which the menus pop up.
class TControleSkinne : public QWidget, public TSkinnableParLien
{
public:
    TControleSkinne() : FLien(this) {}
    TLienSkin& SXSkinInformations() override { return FLien; }
    const TLienSkin& SXSkinInformations() const override { return FLien; }

private:
    // The control owns its link and hands itself to it; both accessors return this same object.
    TSXCustomSkinnable FLien;
};

TEST_F(MenuContextuelEssai, CouleursDuSkinDuControle)
{
    // Declared before the control, so the skin is destroyed after the control that points to it.
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    TControleSkinne controle;
    controle.SetSXSkinData(&skin);
    // The fixture's menu outlives this local control; the menu holds it through a QPointer, which
    // becomes null when the control dies.
    Menu.SetControle(&controle);
    // Turned off first so that finding it on again below proves that the rebuild sets it.
    Menu.Degrade = false;
    Modele->AjouterMenuItem(Commande("Un"), 1, 1);
    Modele->Reconstruire();
    const TJeuxCouleurs& jeu = JeuxCouleursReference();
    int32_t debut = 0;
    int32_t fin = 0;
    // The expected gradient is computed by the same function the skinned menu offers, which writes
    // its two results into the last arguments.
    TSXSkinPopupMenu::CouleursDegrade(jeu, debut, fin);
    EXPECT_TRUE(Menu.Degrade);
    EXPECT_EQ(Menu.Color, QColorDeCouleur(debut));
    EXPECT_EQ(Menu.EndGradientColor, QColorDeCouleur(fin));
    // The sizes differ from the menu's defaults (bar 20, item 21, separator 21), so they too must
    // have been set by the rebuild.
    EXPECT_EQ(Menu.BarWidth, 10);
    EXPECT_EQ(Menu.BarColor, QColorDeCouleur(jeu.CouleurMoyen1));
    EXPECT_EQ(Menu.SelectedColor, QColorDeCouleur(jeu.CouleurFoncee));
    EXPECT_EQ(Menu.SeparatorColor, QColorDeCouleur(jeu.CouleurFoncee));
    EXPECT_EQ(Menu.MenuItemHeight, 20);
    EXPECT_EQ(Menu.SeparatorHeight, 10);
}

TEST(SXPopupMenu, EcrivainsQuiGardentLeursValeurs)
{
    TSXPopupMenu menu;
    EXPECT_EQ(menu.MenuAnimation(), TMenuAnimation(TMenuAnimationKind::maNone));
    menu.SetMenuAnimation(TMenuAnimationKind::maTopToBottom);
    EXPECT_EQ(menu.MenuAnimation(), TMenuAnimation(TMenuAnimationKind::maNone));
    // The setter compares the whole set of flags: maNone is 1 and not 0, so maNone with
    // maLeftToRight is 3 and is refused like any other value.
    menu.SetMenuAnimation(TMenuAnimationKind::maNone | TMenuAnimationKind::maLeftToRight);
    EXPECT_EQ(menu.MenuAnimation(), TMenuAnimation(TMenuAnimationKind::maNone));
    menu.SetOwnerDraw(false);
    EXPECT_TRUE(menu.OwnerDraw());
}

TEST(SXPopupMenu, DecaleAGaucheAuBordDroitDuMoniteur)
{
    TSXPopupMenu menu;
    menu.addAction(QStringLiteral("Une entrée assez longue"));
    const QRect moniteur = QGuiApplication::primaryScreen()->geometry();
    // Ten pixels short of the last column, so a menu 150 wide cannot fit to the right of it.
    const QPoint point(moniteur.right() - 10, 100);
    // Without the placement, the point is kept as given.
    EXPECT_EQ(menu.PositionAffichage(point, QSize(150, 40)), point);
    menu.PositionnementLikeBarMenu = true;
    // QRect::right() is the last column inside, hence the + 1. On a monitor from 0 to 799, the
    // point is at 789 and the menu opens at 650, covering 650 to 799.
    EXPECT_EQ(menu.PositionAffichage(point, QSize(150, 40)), QPoint(moniteur.right() + 1 - 150, 100));
    EXPECT_EQ(menu.PositionAffichage(QPoint(10, 100), QSize(150, 40)), QPoint(10, 100));

    int fermetures = 0;
    menu.OnPopupClosed = [&](TSXPopupMenu*) { ++fermetures; };
    menu.Popup(point);
    // Popup returns without waiting, so the window must be exposed before its geometry is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.geometry().right(), moniteur.right());
    EXPECT_EQ(menu.geometry().top(), 100);
    // Closing hides the menu, which emits aboutToHide and so reaches OnPopupClosed, once.
    menu.close();
    EXPECT_EQ(fermetures, 1);
}

// A menu filled before each showing shows what it was filled with, and nothing when its filling
// leaves it empty (a line that offers no command).
TEST(SXPopupMenu, UnMenuLaisseVideParSaPreparationNeSAffichePas)
{
    TSXPopupMenu menu;
    bool offre = false;
    // The flag is captured by reference, so changing it later changes what the next showing
    // offers. Without the clear, entries would pile up from one showing to the next.
    menu.OnInitBeforePopup = [&offre](TSXPopupMenu* AMenu) {
        AMenu->clear();
        if (offre)
            AMenu->addAction(QStringLiteral("Voir les critères"));
    };
    menu.Popup(QPoint(100, 100));
    // Lets any pending show take effect, so that the check does not pass merely because it came
    // too early.
    QApplication::processEvents();
    EXPECT_FALSE(menu.isVisible());
    offre = true;
    menu.Popup(QPoint(100, 100));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.actions().size(), 1);
    menu.close();
}

TEST(SXPopupMenu, FenetreArrondieSaufLeCoinHautGauche)
{
    TSXPopupMenu menu;
    // With the default radius of 8, three extreme corners are cut, while the 8 by 8 square at the
    // top left is added back.
    const QRegion region = menu.RegionFenetre(QSize(100, 60));
    EXPECT_TRUE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(99, 0)));
    EXPECT_FALSE(region.contains(QPoint(0, 59)));
    EXPECT_FALSE(region.contains(QPoint(99, 59)));
    EXPECT_TRUE(region.contains(QPoint(50, 30)));
    menu.RayonCourbure = 0;
    // An empty region stands for "no mask": the window keeps its full rectangle.
    EXPECT_TRUE(menu.RegionFenetre(QSize(100, 60)).isEmpty());
}

// The menu drawn into a picture, as shown.
QImage Rendu(TSXPopupMenu& AMenu)
{
    // Popup normally does this; rendering bypasses it, so the style must be given here before the
    // size is computed from it.
    AMenu.MenuAdded();
    AMenu.adjustSize();
    QImage image(AMenu.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    AMenu.render(&image);
    return image;
}

TEST(SXPopupMenu, BarreFondSeparateurEtCoche)
{
    TSXPopupMenu menu;
    menu.Degrade = false;
    QAction* coche = menu.addAction(QStringLiteral("Cochée"));
    coche->setCheckable(true);
    coche->setChecked(true);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Autre"));
    const QImage image = Rendu(menu);
    const int hauteur = menu.MenuItemHeight;
    // The items start 4 pixels down, with as much room below them.
    EXPECT_EQ(image.height(), 4 + 2 * hauteur + menu.SeparatorHeight + 4);
    const int haut = 4;
    // The bar on the left, the background beside it, in the margins too.
    EXPECT_EQ(QColor(image.pixel(menu.BarWidth - 2, haut + hauteur + menu.SeparatorHeight + 2)), menu.BarColor);
    EXPECT_EQ(QColor(image.pixel(image.width() - 6, haut + hauteur + menu.SeparatorHeight + 2)), menu.Color);
    EXPECT_EQ(QColor(image.pixel(menu.BarWidth - 2, 1)), menu.BarColor);
    EXPECT_EQ(QColor(image.pixel(image.width() - 6, image.height() - 2)), menu.Color);
    // The separator line at the middle of its item, after the bar.
    const int milieu = haut + hauteur + menu.SeparatorHeight / 2;
    EXPECT_EQ(QColor(image.pixel(menu.BarWidth + 10, milieu)), menu.SeparatorColor);
    EXPECT_EQ(QColor(image.pixel(menu.BarWidth - 2, milieu)), menu.BarColor);
    // The check mark is drawn in the 13-pixel square beside the left edge.
    bool marque = false;
    for (int x = 4; x < 4 + 13; ++x)
        for (int y = haut + 3; y < haut + 3 + 13; ++y)
            marque = marque || QColor(image.pixel(x, y)) == QColor(Qt::black);
    EXPECT_TRUE(marque);
}

TEST(SXPopupMenu, ElementSurligneEtTitre)
{
    TSXPopupMenu menu;
    menu.Degrade = false;
    menu.AjouterTitre(QStringLiteral("Titre"));
    QAction* choix = menu.addAction(QStringLiteral("Choix"));
    EXPECT_TRUE(TSXPopupMenu::EstTitre(menu.actions().at(0)));
    EXPECT_FALSE(TSXPopupMenu::EstTitre(choix));
    // Highlights the entry without any mouse or keyboard event.
    menu.setActiveAction(choix);
    const QImage image = Rendu(menu);
    // Row 35, the middle of the second item: column 0 falls on its border and column 3 inside its
    // filling.
    const int y = 4 + menu.MenuItemHeight + menu.MenuItemHeight / 2;
    EXPECT_EQ(QColor(image.pixel(0, y)), menu.SelectedBorderColor);
    EXPECT_EQ(QColor(image.pixel(3, y)), menu.SelectedColor);
}

TEST(SXSkinPopupMenu, CouleursDuJeuDuControle)
{
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    TControleSkinne controle;
    controle.SetSXSkinData(&skin);
    TSXSkinPopupMenu menu(&controle);
    menu.addAction(QStringLiteral("Un"));
    menu.Degrade = false;
    // The colours are compared after this call, with the gradient off: the background is then the
    // plain middle colour, not the start of the gradient.
    menu.Popup(QPoint(10, 10));
    const TJeuxCouleurs& jeu = JeuxCouleursReference();
    EXPECT_EQ(menu.Color, QColorDeCouleur(jeu.CouleurMoyen1));
    EXPECT_EQ(menu.BarColor, QColorDeCouleur(jeu.CouleurMoyen1));
    EXPECT_EQ(menu.BarWidth, 10);
    EXPECT_EQ(menu.SelectedBorderColor, QColorDeCouleur(jeu.CouleurMoyen1));
    menu.close();

    // The gradient: the light colour paler and darker, the middle one livelier and lighter.
    int32_t debut = 0;
    int32_t fin = 0;
    TSXSkinPopupMenu::CouleursDegrade(jeu, debut, fin);
    // The + 1 lets the saturation be equal as well as lower, whereas the lightness must really
    // drop.
    EXPECT_LT(QColorDeCouleur(debut).hslSaturation(), QColorDeCouleur(jeu.CouleurLight).hslSaturation() + 1);
    EXPECT_LT(QColorDeCouleur(debut).lightness(), QColorDeCouleur(jeu.CouleurLight).lightness());
    EXPECT_GT(QColorDeCouleur(fin).lightness(), QColorDeCouleur(jeu.CouleurMoyen1).lightness());
}

TEST(MenuUtilitaires, EntreesVisibles)
{
    QMenu menu;
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(nullptr), 0);
    QAction* a = menu.addAction(QStringLiteral("a"));
    QAction* b = menu.addAction(QStringLiteral("b"));
    QAction* c = menu.addAction(QStringLiteral("c"));
    // Only "b", at index 1, is left visible, so the first and last lookups must agree.
    a->setVisible(false);
    c->setVisible(false);
    EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(&menu), 1);
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&menu), 1);
    EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(menu, b));
    // A hidden entry is refused before its position is even looked at.
    EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(menu, a));
    c->setVisible(true);
    EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(menu, b));
}

TEST(MenuUtilitaires, LigneDeSeparateurAuMilieuApresLaBarre)
{
    QImage image(60, 11, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TMenuUtilitaires::Menu_DrawLineItem(p, QRect(0, 0, 60, 11), Qt::blue, 20, true);
    // The painter has to finish with the image before its pixels are read.
    p.end();
    // Each end is checked by a pair of pixels, the last one painted and its neighbour outside: 24
    // and 23 at the start, 57 and 58 at the end.
    EXPECT_EQ(QColor(image.pixel(24, 5)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(23, 5)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(57, 5)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(58, 5)), QColor(Qt::white));
}

} // namespace

} // namespace orv

#pragma once
// For tests: a user's gestures on menus. A context menu opened by a right click at a point of a
// widget, and one of its items clicked by its text (mnemonic marks left out) or object name; a
// menu of a menu bar opened by a click on its title, and an item clicked in it or in one of its
// sub-menus, each sub-menu opened by a click on its own item. A menu that does not open, an item
// missing, hidden, disabled or outside the menu on show fails the test, so a command the user
// cannot reach fails. A skinned list's row is right-clicked where a user points at it.
//
//   test::ChoisirDansLeMenuContextuel(*liste.ListeInterne()->viewport(), point, QStringLiteral("Supprimer"));
//   test::ChoisirDansLeMenuDeLaLigne(*ecran.ListeTD, 1, QStringLiteral("Supprimer"));
//   test::ChoisirDansLaBarre(*fenetre.menuBar(), QStringLiteral("Fichier"), QStringLiteral("Ouvrir"));
//   test::ChoisirDansLaBarre(barre, {QStringLiteral("Edition"), QStringLiteral("Cours"), QStringLiteral("Créer")});
//   test::ChoisirItemDeLaBarre(barre, QStringLiteral("CmdNouveauCours"));
//   test::ChoisirItemDesBarres(QStringLiteral("CmdNouveauCours"));

#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::test {

// A click in a window that is not active makes it active first, as a desktop's window manager
// does; the offscreen platform does not (a dialog closed leaves no window active), and a menu
// opened in a window that is activated only once the menu is open is closed by that activation
// (activating a window closes the pop-ups) before the user's click on its item.
inline void ActiverFenetreDuClic(QWidget& AWidget)
{
    QWidget* fenetre = AWidget.window();
    // Asked of the window and not of the widgets' active window, which a closed pop-up may leave
    // set where the window has lost its activation.
    if (QWindow* w = fenetre->windowHandle(); w && !w->isActive())
        w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre))
        << fenetre->objectName().toStdString() << ": the window clicked in does not become active";
}

// An item's text as the user reads it: the mnemonic marks gone ("&&" stays one "&").
inline QString TexteLuDeMenu(QString ATexte)
{
    ATexte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    ATexte.remove(QLatin1Char('&'));
    ATexte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return ATexte;
}

// The item of that text (read with or without its mnemonic marks) or object name among the
// actions of a menu or bar, else nothing.
inline QAction* ItemNomme(const QList<QAction*>& AItems, const QString& ATexteOuNom)
{
    for (QAction* a : AItems)
        if (!a->isSeparator()
            && (a->objectName() == ATexteOuNom || TexteLuDeMenu(a->text()) == TexteLuDeMenu(ATexteOuNom)))
            return a;
    return nullptr;
}

// The texts of the items, for a failure's message.
inline std::string TextesItems(const QList<QAction*>& AItems)
{
    std::string r;
    for (QAction* a : AItems)
        if (!a->isSeparator())
            r += (r.empty() ? "" : ", ") + ("\"" + TexteLuDeMenu(a->text()).toStdString() + "\"");
    return "[" + r + "]";
}

// The pop-up on show in front now, as a menu; nothing when none is.
inline QMenu* MenuOuvert()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The item's name for a failure's message: its text as read, else its object name.
inline std::string NomItem(const QAction& AItem)
{
    const QString texte = TexteLuDeMenu(AItem.text());
    return "\"" + (texte.isEmpty() ? AItem.objectName() : texte).toStdString() + "\"";
}

// A click on an item of a menu on show: the mouse brought over it first (a menu takes a release as
// a choice only once the mouse has moved since it opened), then pressed and released on it. The
// item must be in the menu, on show and enabled. An item that opens a sub-menu shows it;
// ASousMenu, when asked for, gets it (nothing on a failure) and the item must open one.
inline void CliquerItemDuMenu(QMenu& AMenu, QAction& AItem, QMenu** ASousMenu = nullptr)
{
    if (ASousMenu)
        *ASousMenu = nullptr;
    ASSERT_TRUE(AMenu.isVisible()) << "menu " << AMenu.objectName().toStdString() << " is not open";
    ASSERT_TRUE(AMenu.actions().contains(&AItem)) << "no item " << NomItem(AItem) << " in menu "
                                                  << AMenu.objectName().toStdString() << " " << TextesItems(AMenu.actions());
    ASSERT_TRUE(AItem.isVisible()) << "item " << NomItem(AItem) << " is hidden";
    ASSERT_TRUE(AItem.isEnabled()) << "item " << NomItem(AItem) << " is disabled";
    // An item on the way to a sub-menu must open one: it is not run instead.
    QMenu* sous = AItem.menu();
    if (ASousMenu) {
        ASSERT_NE(sous, nullptr) << "item " << NomItem(AItem) << " opens no sub-menu";
    }
    // The menu may still lay itself out as its states are brought up to date while it opens: the
    // mouse follows the item until it stays put.
    QPoint centre(-1, -1);
    for (int essai = 0; essai < 5; ++essai) {
        const QRect zone = AMenu.actionGeometry(&AItem) & AMenu.rect();
        ASSERT_FALSE(zone.isEmpty()) << "item " << NomItem(AItem) << " is not on show in its menu";
        if (zone.center() == centre)
            break;
        centre = zone.center();
        for (int i = 0; i < 8; ++i)
            QTest::mouseMove(&AMenu, centre + QPoint(i - 7, 0));
        QTest::mouseMove(&AMenu, centre);
        QApplication::processEvents();
        ASSERT_TRUE(AMenu.isVisible()) << "menu closed while pointing at item " << NomItem(AItem);
        ASSERT_TRUE(AItem.isVisible() && AItem.isEnabled()) << "item " << NomItem(AItem) << " went hidden or disabled";
    }
    QTest::mouseClick(&AMenu, Qt::LeftButton, {}, centre);
    if (sous) {
        ASSERT_TRUE(QTest::qWaitFor([sous] { return sous->isVisible(); }, 2000))
            << "item " << NomItem(AItem) << " did not open its sub-menu"
            << (sous->isEnabled() ? "" : ", a disabled one") << " " << TextesItems(sous->actions())
            << (MenuOuvert() ? ", open: " + TextesItems(MenuOuvert()->actions()) : std::string(", no menu open"))
            << (AMenu.isVisible() ? "" : ", its menu closed");
        if (ASousMenu)
            *ASousMenu = sous;
        return;
    }
    QApplication::processEvents();
}

// The same for the item of that text (read with or without its mnemonic marks) or object name.
inline void CliquerItemDuMenu(QMenu& AMenu, const QString& ATexteOuNom, QMenu** ASousMenu = nullptr)
{
    if (ASousMenu)
        *ASousMenu = nullptr;
    QAction* item = ItemNomme(AMenu.actions(), ATexteOuNom);
    ASSERT_NE(item, nullptr) << "no item \"" << ATexteOuNom.toStdString() << "\" in menu "
                             << AMenu.objectName().toStdString() << " " << TextesItems(AMenu.actions());
    CliquerItemDuMenu(AMenu, *item, ASousMenu);
}

// The items from a menu down to AItem, each but the last opening the next one's sub-menu; empty
// when AItem is under none of them.
inline bool CheminVersItem(const QMenu& AMenu, const QAction& AItem, std::vector<QAction*>& AChemin)
{
    for (QAction* a : AMenu.actions()) {
        AChemin.push_back(a);
        if (a == &AItem || (a->menu() && a->menu() != &AMenu && CheminVersItem(*a->menu(), AItem, AChemin)))
            return true;
        AChemin.pop_back();
    }
    return false;
}

// AItem clicked in a menu on show, through the sub-menus on its way, each opened by a click.
inline void ChoisirDansLeMenu(QMenu& AMenu, QAction& AItem)
{
    std::vector<QAction*> chemin;
    ASSERT_TRUE(CheminVersItem(AMenu, AItem, chemin))
        << "no item " << NomItem(AItem) << " under menu " << AMenu.objectName().toStdString() << " "
        << TextesItems(AMenu.actions());
    QMenu* menu = &AMenu;
    for (size_t i = 0; menu && i + 1 < chemin.size(); ++i) {
        QMenu* sous = nullptr;
        CliquerItemDuMenu(*menu, *chemin[i], &sous);
        menu = sous;
    }
    if (menu)
        CliquerItemDuMenu(*menu, *chemin.back());
}

// A right click at that point of the widget, as the windowing system gives it to the widget under
// the mouse there (the widget or one of its children): the press, the context-menu request, then
// the release. A menu must then be open; AMenu gets it.
inline void OuvrirMenuContextuel(QWidget& AWidget, const QPoint& APoint, QMenu*& AMenu)
{
    AMenu = nullptr;
    ASSERT_TRUE(AWidget.isVisible()) << AWidget.objectName().toStdString() << " is not on show";
    ASSERT_TRUE(AWidget.rect().contains(APoint)) << AWidget.objectName().toStdString() << ": the point is outside";
    QWidget* sous = AWidget.childAt(APoint);
    QPointer<QWidget> cible = sous ? sous : &AWidget;
    const QPoint global = AWidget.mapToGlobal(APoint);
    const QPoint point = cible->mapFromGlobal(global);
    QMenu* avant = MenuOuvert();
    if (!avant) {
        ActiverFenetreDuClic(AWidget);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    QTest::mousePress(cible, Qt::RightButton, {}, point);
    if (cible && MenuOuvert() == avant) {
        QContextMenuEvent demande(QContextMenuEvent::Mouse, point, global);
        QApplication::sendEvent(cible, &demande);
    }
    // The release lands on the menu now in front, as the user's does.
    if (QMenu* menu = MenuOuvert(); menu && menu != avant)
        QTest::mouseRelease(menu, Qt::RightButton, {}, menu->mapFromGlobal(global));
    else if (cible)
        QTest::mouseRelease(cible, Qt::RightButton, {}, point);
    QApplication::processEvents();
    AMenu = MenuOuvert();
    ASSERT_TRUE(AMenu != nullptr && AMenu != avant)
        << "no menu opened on a right click on " << cible->objectName().toStdString() << " ("
        << cible->metaObject()->className() << ")";
}

// A right click at that point, then a click on the item of that text or name in the menu.
inline void ChoisirDansLeMenuContextuel(QWidget& AWidget, const QPoint& APoint, const QString& ATexteOuNom)
{
    QMenu* menu = nullptr;
    OuvrirMenuContextuel(AWidget, APoint, menu);
    if (menu)
        CliquerItemDuMenu(*menu, ATexteOuNom);
}

// A right click at that point, then AItem clicked in the menu, through its sub-menus.
inline void ChoisirDansLeMenuContextuel(QWidget& AWidget, const QPoint& APoint, QAction& AItem)
{
    QMenu* menu = nullptr;
    OuvrirMenuContextuel(AWidget, APoint, menu);
    if (menu)
        ChoisirDansLeMenu(*menu, AItem);
}

// The data row of that rank (from 1) of the skinned list right-clicked in the middle of its first
// scrolled cell, brought into view first, then the item (of that text or name, or that action,
// through its sub-menus) clicked in the menu.
template <class TItem>
void ChoisirDansLeMenuDeLaLigne(TSXSkinListe& AListe, uint32_t ALigne, TItem&& AItem)
{
    if (!AmenerLigneEnVue(AListe, ALigne))
        return;
    TOzMStringList& liste = *AListe.Liste();
    QWidget& vue = *liste.viewport();
    const QRect cellule = liste.CellRect(liste.LeftCol(), liste.FixedRows() + int32_t(ALigne) - 1) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": row " << ALigne << " is not on show";
    ChoisirDansLeMenuContextuel(vue, cellule.center(), AItem);
}

// A click on the title of that text or name in the bar; its menu must open. AMenu gets it.
inline void OuvrirMenuDeLaBarre(QMenuBar& ABarre, const QString& ATitre, QMenu*& AMenu)
{
    AMenu = nullptr;
    ASSERT_TRUE(ABarre.isVisible()) << "menu bar " << ABarre.objectName().toStdString() << " is not on show";
    QAction* titre = ItemNomme(ABarre.actions(), ATitre);
    ASSERT_NE(titre, nullptr) << "no title \"" << ATitre.toStdString() << "\" in the menu bar " << TextesItems(ABarre.actions());
    ASSERT_TRUE(titre->isVisible()) << "title \"" << ATitre.toStdString() << "\" is hidden";
    ASSERT_TRUE(titre->isEnabled()) << "title \"" << ATitre.toStdString() << "\" is disabled";
    ASSERT_NE(titre->menu(), nullptr) << "title \"" << ATitre.toStdString() << "\" opens no menu";
    const QRect zone = ABarre.actionGeometry(titre) & ABarre.rect();
    ASSERT_FALSE(zone.isEmpty()) << "title \"" << ATitre.toStdString() << "\" is not on show in the bar";
    QMenu* menu = titre->menu();
    ActiverFenetreDuClic(ABarre);
    if (::testing::Test::HasFatalFailure())
        return;
    QTest::mouseClick(&ABarre, Qt::LeftButton, {}, zone.center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        << "title \"" << ATitre.toStdString() << "\" did not open its menu";
    AMenu = menu;
}

// The path of titles and items from the bar down to the item clicked: the first opens a menu of
// the bar, each next one but the last opens a sub-menu, the last is clicked.
inline void ChoisirDansLaBarre(QMenuBar& ABarre, const std::vector<QString>& AChemin)
{
    ASSERT_GE(AChemin.size(), 2u);
    QMenu* menu = nullptr;
    OuvrirMenuDeLaBarre(ABarre, AChemin.front(), menu);
    for (size_t i = 1; menu && i + 1 < AChemin.size(); ++i) {
        QMenu* sous = nullptr;
        CliquerItemDuMenu(*menu, AChemin[i], &sous);
        menu = sous;
    }
    if (menu)
        CliquerItemDuMenu(*menu, AChemin.back());
}

inline void ChoisirDansLaBarre(QMenuBar& ABarre, const QString& ATitre, const QString& AItem)
{
    ChoisirDansLaBarre(ABarre, std::vector<QString>{ATitre, AItem});
}

// The path from the bar down to the item of that object name, as the texts the user reads; empty
// when no menu under the bar holds it.
inline bool CheminDansLeMenu(const QMenu& AMenu, const QString& ANom, std::vector<QString>& AChemin)
{
    for (QAction* a : AMenu.actions()) {
        if (a->isSeparator())
            continue;
        AChemin.push_back(a->objectName() == ANom ? ANom : TexteLuDeMenu(a->text()));
        if (a->objectName() == ANom || (a->menu() && CheminDansLeMenu(*a->menu(), ANom, AChemin)))
            return true;
        AChemin.pop_back();
    }
    return false;
}

inline std::vector<QString> CheminDansLaBarre(const QMenuBar& ABarre, const QString& ANom)
{
    std::vector<QString> chemin;
    for (QAction* titre : ABarre.actions())
        if (titre->menu()) {
            chemin.push_back(TexteLuDeMenu(titre->text()));
            if (CheminDansLeMenu(*titre->menu(), ANom, chemin))
                return chemin;
            chemin.pop_back();
        }
    return {};
}

// The item of that object name clicked through the bar, each menu on its path opened by a click on
// its title or item as the user does.
inline void ChoisirItemDeLaBarre(QMenuBar& ABarre, const QString& ANom)
{
    const std::vector<QString> chemin = CheminDansLaBarre(ABarre, ANom);
    ASSERT_GE(chemin.size(), 2u) << "no item " << ANom.toStdString() << " under the menu bar";
    ChoisirDansLaBarre(ABarre, chemin);
}

// The item of that object name clicked through the menu bar on show, among the windows', that
// holds it.
inline void ChoisirItemDesBarres(const QString& ANom)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        for (QMenuBar* barre : fenetre->findChildren<QMenuBar*>())
            if (barre->isVisible() && !CheminDansLaBarre(*barre, ANom).empty()) {
                ChoisirItemDeLaBarre(*barre, ANom);
                return;
            }
    FAIL() << "no menu bar on show holds the item " << ANom.toStdString();
}

} // namespace orv::test

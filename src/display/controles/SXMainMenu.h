#pragma once
// The main menu of the program's windows, drawn by the program: a menu bar whose items, and the
// items of every drop-down under it, are measured and painted by the menu itself. The drop-downs
// have a coloured bar down their left side, a plain background or a vertical gradient from Color
// to EndGradientColor spanning the whole drop-down, title items (centred in the title font,
// never highlighted) and, with FlatMenu, no border and rounded corners except the top-left one.
//
// A title item is an item of a drop-down that nothing is connected to (no handler on its
// triggered signal), is no separator and opens no sub-menu. A separator is an item whose text is
// "-" or a separator action.
//
// The window creates the menu with itself as parent; the menu starts hidden, and the window shows
// the menu that fits its state (with or without a base) when it puts it in place. Colours and
// sizes are plain fields, read at each measure and paint: set them before the menu is shown.
//
// While a drop-down of the menu is open (the menu loop), the program's own menu animation is
// switched off (QApplication::setEffectEnabled), and back on when the last drop-down closes if it
// was on: the desktop's settings are never touched, so a crash leaves nothing changed outside the
// program. The loop's start and end go to NotifyEnterLoop when it is set, else to
// StdNotifyEnterLoop.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QMenuBar>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QStyle;

namespace orv {

class TSXMainMenu : public QMenuBar
{
public:
    explicit TSXMainMenu(QWidget* AParent = nullptr);
    ~TSXMainMenu() override;

    // The picture list the items' picture numbers refer to. Reads nothing while the menu's own
    // list (one 16 x 16 check mark) is in use; writing nothing puts that list back. Not owned.
    const QList<QIcon>* Images() const { return FImages; }
    void SetImages(const QList<QIcon>* AImages) { FImages = AImages; }
    // The list in use: the one set, else the menu's own.
    const QList<QIcon>& ListeImages() const;
    // The check mark of the menu's own list, drawn for a checked item without picture.
    const QIcon& IconeCoche() const { return FImagesInternes.first(); }
    // The number of an item's picture in the list; -1 (the default) for none.
    static void SetImageIndex(QAction& AAction, int AIndex);
    static int ImageIndex(const QAction& AAction);

    int MenuItemHeight = 21;
    int SeparatorHeight = 10;
    QColor BarColor;
    int BarWidth = 26;
    QColor Color = QColor(0xFF, 0xFF, 0xFF);
    QColor EndGradientColor = QColor(0, 0, 0);
    QColor SeparatorColor = QColor(0x80, 0x80, 0x80);
    QColor SelectedBorderColor;
    QColor SelectedColor;
    QColor SelectedFontColor = QColor(0xFF, 0xFF, 0xFF);
    QColor FontColor = QColor(0xFF, 0xFF, 0xFF);
    // Stored with the other colours; the drawing does not use it.
    QColor BorderColor = QColor(0, 0, 0);
    QColor CheckedColor = QColor(0, 0, 0);
    // Drop-downs without border, rounded (but at the top-left corner) when RayonCourbure > 0.
    bool FlatMenu = false;
    // The item font when UseSystemFont is off.
    QString FontName = QStringLiteral("Arial");
    int FontSize = 9;
    // Kept with the font settings; Qt's fonts are Unicode and take no character set.
    int FontCharset = 1;
    bool UseSystemFont = true;
    // Radius of the drop-downs' corners, in pixels.
    int RayonCourbure = 8;
    // The drop-downs' items on a vertical gradient from Color to EndGradientColor.
    bool Degrade = true;
    QFont FontMenuTitre;
    // Told when the menu loop starts (true) and ends (false).
    std::function<void(bool AEnterLoop)> NotifyEnterLoop;

    // Switches the program's menu animation off on entering the loop when it was on, back on
    // on leaving it when it was on at the entry.
    void StdNotifyEnterLoop(bool AEnterLoop);
    bool DansBoucleMenu() const { return FDansBoucle; }

    // Gives every drop-down under the menu, at any depth, the menu's measure and drawing. Done
    // for each item added to the bar and each drop-down about to open; call it after adding
    // items to a drop-down already installed when they must be measured before it opens.
    void MenuAdded();

    // What the rules below need to know of an item.
    static bool EstSeparateur(const QAction& AAction);
    bool EstHautNiveau(const QAction& AAction) const;
    bool EstTitre(const QAction& AAction) const;
    // The font an item is written in: the title font, else the system menu font or FontName at
    // FontSize; bold for the default item of its drop-down.
    QFont PoliceItem(const QAction& AAction) const;
    // The size an item asks: height MenuItemHeight (4 more for the first visible item of its
    // menu) or SeparatorHeight; width the caption's for a top-level item, else caption, shortcut
    // text, BarWidth and 40.
    QSize MesureItem(const QAction& AAction) const;
    // The width of the bar of an item: 0 at the top level, else BarWidth or its picture's width
    // plus 2 when wider.
    int LargeurBarre(const QAction& AAction) const;
    // The picture an item shows: from the list when its number is within the list, else its own.
    QIcon ImageItem(const QAction& AAction, bool* ADepuisListe = nullptr) const;
    // The outline of a drop-down of that size: a rounded rectangle whose top-left corner stays
    // square, with FlatMenu and a radius above 0; nothing otherwise.
    QRegion RegionDeroulant(const QSize& ATaille) const;

protected:
    void actionEvent(QActionEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void Installer(QMenu& AMenu);
    void SurOuvertureDeroulant();
    void SurFermetureDeroulant();
    void VerifierFinBoucle();
    bool DeroulantOuvert() const;
    void Notifier(bool AEnterLoop);

    Possede<QStyle> FStyle;
    const QList<QIcon>* FImages = nullptr;
    QList<QIcon> FImagesInternes;
    bool FDansBoucle = false;
    // The program's menu animation as it was when the loop started.
    bool FMenuAnimation = false;
};

} // namespace orv

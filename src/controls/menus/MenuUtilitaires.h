#pragma once
// The drawing and visibility helpers the program's menus share (pop-up menus, context menus and
// the main menu).

#include <QColor>

class QAction;
class QFont;
class QMenu;
class QPainter;
class QRect;
class QStyle;

namespace orv {

class TMenuUtilitaires
{
public:
    // Gives the menu and every sub-menu under it the style that draws and measures their items.
    static void Menu_SetItemEvent(QMenu& AMenu, QStyle* AStyle);
    // Fills the rectangle with the colour; frames it (one pixel) with the colour.
    static void Menu_DrawBackGround(QPainter& APainter, const QRect& ARect, const QColor& AColor);
    static void Menu_DrawBorder(QPainter& APainter, const QRect& ARect, const QColor& AColor);
    // A one-pixel line at the vertical middle of the rectangle, beside the bar: left to right from
    // left + bar width + 4 to right - 2; right to left from left + 2 to right - bar width - 4.
    static void Menu_DrawLineItem(QPainter& APainter, const QRect& ARect, const QColor& ALineColor, int ABarWidth,
                                  bool AL2R);
    // The system's menu font.
    static void Menu_GetSystemFont(QFont& AFont);
    // The position of the last (first) visible entry of the menu; 0 when there is none.
    static int GetLastVisibleMenuIndex(const QMenu* AMenu);
    static int GetFirstVisibleMenuIndex(const QMenu* AMenu);
    // Whether a visible entry is the last visible one of its menu.
    static bool IsLastMenuVisible(const QMenu& AMenu, const QAction* AAction);
};

} // namespace orv

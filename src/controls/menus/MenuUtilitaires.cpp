/*
 * Gives the menus a common style, paints their simple parts and looks up visible entries; nothing
 * is kept between calls. Painters borrow the caller's QPainter, and those that change its pen or
 * brush put them back. The lookups work on positions in QMenu::actions(), where hidden entries
 * count too.
 */
#include "controls/menus/MenuUtilitaires.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QPainter>
#include <QRect>

namespace orv {

void TMenuUtilitaires::Menu_SetItemEvent(QMenu& AMenu, QStyle* AStyle)
{
    // QWidget::setStyle takes no ownership, so the style must outlive the whole tree or be
    // detached first.
    AMenu.setStyle(AStyle);
    for (QAction* action : AMenu.actions())
        if (QMenu* sousMenu = action->menu())
            Menu_SetItemEvent(*sousMenu, AStyle);
}

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& APainter, const QRect& ARect, const QColor& AColor)
{
    APainter.fillRect(ARect, AColor);
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& APainter, const QRect& ARect, const QColor& AColor)
{
    APainter.save();
    APainter.setPen(AColor);
    APainter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the width and height given to drawRect; the -1
    // keeps it inside ARect.
    APainter.drawRect(ARect.adjusted(0, 0, -1, -1));
    APainter.restore();
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& APainter, const QRect& ARect, const QColor& ALineColor,
                                         int ABarWidth, bool AL2R)
{
    // Right and bottom exclusive, as the rectangle of an item is given.
    const int gauche = ARect.left();
    const int droite = ARect.left() + ARect.width();
    // Integer division rounds down: top 0 and height 11 give row 5.
    const int milieu = (ARect.top() + ARect.top() + ARect.height()) / 2;
    APainter.save();
    APainter.setPen(ALineColor);
    // For left 0, width 60 and bar 20, the line covers columns 24 to 57, or 2 to 35 from right to
    // left.
    if (AL2R)
        APainter.drawLine(gauche + ABarWidth + 4, milieu, droite - 2 - 1, milieu);
    else
        APainter.drawLine(gauche + 2, milieu, droite - ABarWidth - 4 - 1, milieu);
    APainter.restore();
}

void TMenuUtilitaires::Menu_GetSystemFont(QFont& AFont)
{
    AFont = QApplication::font("QMenu");
}

int TMenuUtilitaires::GetLastVisibleMenuIndex(const QMenu* AMenu)
{
    if (AMenu == nullptr)
        return 0;
    const QList<QAction*> actions = AMenu->actions();
    for (int i = int(actions.size()) - 1; i >= 0; --i)
        if (actions.at(i)->isVisible())
            return i;
    // Also the answer when the first entry alone is visible, so 0 does not prove that a visible
    // entry exists.
    return 0;
}

int TMenuUtilitaires::GetFirstVisibleMenuIndex(const QMenu* AMenu)
{
    if (AMenu == nullptr)
        return 0;
    const QList<QAction*> actions = AMenu->actions();
    for (int i = 0; i < int(actions.size()); ++i)
        if (actions.at(i)->isVisible())
            return i;
    return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const QMenu& AMenu, const QAction* AAction)
{
    if (AAction == nullptr || !AAction->isVisible())
        return false;
    const QList<QAction*> actions = AMenu.actions();
    const qsizetype position = actions.indexOf(const_cast<QAction*>(AAction));
    // An action that belongs to another menu is never the last one here.
    if (position < 0)
        return false;
    for (qsizetype i = position + 1; i < actions.size(); ++i)
        if (actions.at(i)->isVisible())
            return false;
    return true;
}

} // namespace orv

/*
 * Measures and paints the rows of a pop-up menu in place of Qt's own style. QMenu first asks for
 * sizes and metrics, then has the panel, the items and the empty area drawn; DessinerFond paints
 * the background for all three, so that they join without a seam. Both sides read the menu's
 * fields at each call and share the same bar rule: an item with a picture or a check mark needs a
 * bar of at least 18 pixels. A change to the bar or to the text offsets must therefore be made in
 * the measuring and in the drawing alike. What is not handled here goes to QProxyStyle.
 */
#include "controls/menus/internal/StyleSXPopupMenu.h"

#include "controls/menus/MenuUtilitaires.h"
#include "controls/menus/SXPopupMenu.h"

#include <QAction>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace orv {

namespace {

// The side of an item's picture in pixels. The bar adds 2 to it, and the check frame in
// DessinerItem is laid out around this size with fixed offsets, so they change together.
constexpr int LargeurImage = 16;

// The caption and the shortcut of an item, as the menu hands them joined by a tab.
void SeparerTexte(const QString& ATexte, QString& ALegende, QString& ARaccourci)
{
    // The first tab separates: "&Ouvrir\tCtrl+O" gives "&Ouvrir" and "Ctrl+O". Without a tab the
    // shortcut comes out empty, which the callers test before they reserve or draw its place.
    const qsizetype tab = ATexte.indexOf(QLatin1Char('\t'));
    ALegende = tab < 0 ? ATexte : ATexte.left(tab);
    ARaccourci = tab < 0 ? QString() : ATexte.mid(tab + 1);
}

// The check mark, in a square of 13 pixels.
void DessinerCoche(QPainter& APainter, const QPoint& AOrigine, bool AActif)
{
    APainter.save();
    APainter.setRenderHint(QPainter::Antialiasing, false);
    APainter.setPen(QPen(AActif ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80), 2));
    const QPoint o = AOrigine;
    APainter.drawPolyline(QPolygon({o + QPoint(3, 6), o + QPoint(5, 9), o + QPoint(10, 3)}));
    APainter.restore();
}

} // namespace

// The style holds a reference, not a copy: new colours or fonts count from the next measure or
// paint, and the menu must outlive the style.
TStyleSXPopupMenu::TStyleSXPopupMenu(TSXPopupMenu& AMenu) : FMenu(AMenu) {}

int TStyleSXPopupMenu::pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const
{
    switch (AMetric) {
    // A flat menu has no frame, so its width is 0 here and drawPrimitive skips PE_FrameMenu; the
    // two must agree or an unpainted edge would remain.
    case PM_MenuPanelWidth:
        return FMenu.FlatMenu ? 0 : QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
    case PM_MenuVMargin:
        // The first item starts 4 pixels down; the margins show the items' background.
        return 4;
    // No side margins: the rows take the full inner width, and their gradient starts and ends
    // where the panel's does.
    case PM_MenuHMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    case PM_SmallIconSize:
        return LargeurImage;
    default:
        return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
    }
}

int TStyleSXPopupMenu::styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                                 QStyleHintReturn* ARetour) const
{
    // 0 tells Qt that there is no mask to apply, so the menu window stays a plain rectangle.
    if (AHint == SH_Menu_Mask)
        return 0;
    return QProxyStyle::styleHint(AHint, AOption, AWidget, ARetour);
}

QSize TStyleSXPopupMenu::sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                                          const QWidget* AWidget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
    if (AType != CT_MenuItem || item == nullptr)
        return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
    // The width is just a minimum, as the widest item sets the menu's; the height is the menu's
    // own separator height.
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(FMenu.BarWidth + 20, FMenu.SeparatorHeight);
    QString legende;
    QString raccourci;
    SeparerTexte(item->text, legende, raccourci);
    const QFontMetrics mesures(FMenu.PoliceItems());
    const bool avecMarque = !item->icon.isNull() || item->checked;
    const int barre = avecMarque ? std::max(FMenu.BarWidth, LargeurImage + 2) : FMenu.BarWidth;
    // The '&' marks are left out because they are not drawn as characters. A caption of 60 pixels,
    // a shortcut of 40 and a bar of 10 give 60 + (40 + 16) + 10 + 20 = 146; with a check mark the
    // bar counts 18 and the item 154.
    const int largeur = mesures.horizontalAdvance(QString(legende).remove(QLatin1Char('&'))) +
                        (raccourci.isEmpty() ? 0 : mesures.horizontalAdvance(raccourci) + 16) + barre + 20;
    return QSize(largeur, FMenu.MenuItemHeight);
}

void TStyleSXPopupMenu::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                                      const QWidget* AWidget) const
{
    switch (AElement) {
    case PE_PanelMenu:
        // What the items leave uncovered (the margins above and below them) continues their
        // background.
        DessinerFond(*APainter, AOption->rect, AOption->direction != Qt::RightToLeft, FMenu.BarWidth);
        return;
    case PE_FrameMenu:
        if (FMenu.FlatMenu)
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
}

void TStyleSXPopupMenu::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                                    const QWidget* AWidget) const
{
    if (AElement == CE_MenuItem && qstyleoption_cast<const QStyleOptionMenuItem*>(AOption) != nullptr) {
        // DessinerItem changes the font and the pen and returns early for separators and titles,
        // so the painter is saved and restored here, around all its exits.
        APainter->save();
        DessinerItem(AOption, *APainter, AWidget);
        APainter->restore();
        return;
    }
    if (AElement == CE_MenuEmptyArea) {
        DessinerFond(*APainter, AOption->rect, AOption->direction != Qt::RightToLeft, FMenu.BarWidth);
        return;
    }
    QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
}

void TStyleSXPopupMenu::DessinerFond(QPainter& APainter, const QRect& ARect, bool AL2R, int ABarre) const
{
    // The gradient runs over the whole width, the bar's place included.
    if (FMenu.Degrade) {
        // The gradient runs left to right in both reading directions and uses neither AL2R nor
        // ABarre. As it varies only across the width, rows of the same left edge and width match
        // at any height.
        QLinearGradient degrade(ARect.topLeft(), ARect.topRight());
        degrade.setColorAt(0, FMenu.Color);
        degrade.setColorAt(1, FMenu.EndGradientColor);
        APainter.fillRect(ARect, degrade);
        return;
    }
    TMenuUtilitaires::Menu_DrawBackGround(APainter, ARect, FMenu.Color);
    if (ABarre > 0) {
        // Read from right to left the bar stands at the right edge: in a row 200 wide starting at
        // 0, a bar of 18 covers columns 182 to 199.
        const QRect barre = AL2R ? QRect(ARect.left(), ARect.top(), ABarre, ARect.height())
                                 : QRect(ARect.left() + ARect.width() - ABarre, ARect.top(), ABarre, ARect.height());
        TMenuUtilitaires::Menu_DrawBackGround(APainter, barre, FMenu.BarColor);
    }
}

void TStyleSXPopupMenu::DessinerItem(const QStyleOption* AOption, QPainter& APainter, const QWidget* AWidget) const
{
    const auto& item = *qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
    const auto* menu = qobject_cast<const QMenu*>(AWidget);
    // The style option does not carry the action, so it is found by position. It stays null when
    // the widget is not a QMenu, and the callbacks below are then skipped.
    const QAction* action = menu ? menu->actionAt(item.rect.center()) : nullptr;
    const QRect r = item.rect;
    const bool l2r = item.direction != Qt::RightToLeft;
    const bool titre = TSXPopupMenu::EstTitre(action);
    const bool actif = (item.state & State_Enabled) != 0;
    // Disabled items and titles keep the plain background even when Qt marks them as selected.
    const bool surligne = (item.state & State_Selected) != 0 && actif && !titre;
    const bool avecImage = !item.icon.isNull();
    // A picture, or a check mark, wider than the bar widens it, so the text never runs over it.
    const bool avecMarque = avecImage || item.checked;
    const int barre = avecMarque && LargeurImage + 2 > FMenu.BarWidth ? LargeurImage + 2 : FMenu.BarWidth;

    auto fond = [&] { DessinerFond(APainter, r, l2r, barre); };

    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        fond();
        TMenuUtilitaires::Menu_DrawLineItem(APainter, r, FMenu.SeparatorColor, barre, l2r);
        return;
    }
    if (surligne) {
        // The highlight covers the whole row, bar included; the border comes second or the fill
        // would hide it.
        TMenuUtilitaires::Menu_DrawBackGround(APainter, r, FMenu.SelectedColor);
        TMenuUtilitaires::Menu_DrawBorder(APainter, r, FMenu.SelectedBorderColor);
    } else {
        fond();
    }

    QString legende;
    QString raccourci;
    SeparerTexte(item.text, legende, raccourci);
    if (FMenu.OnCustomText && action != nullptr)
        legende = FMenu.OnCustomText(action);

    if (titre) {
        // A title is centred in what the bar leaves free, with its '&' marks removed because this
        // drawing call does not interpret them. It returns here and so shows no shortcut or mark.
        APainter.setFont(FMenu.FontMenuTitre);
        APainter.setPen(FMenu.FontColor);
        const QRect zone = l2r ? r.adjusted(barre, 0, 0, 0) : r.adjusted(0, 0, -barre, 0);
        APainter.drawText(zone, Qt::AlignCenter | Qt::TextSingleLine, legende.remove(QLatin1Char('&')));
        return;
    }

    QFont police = FMenu.PoliceItems();
    QColor couleur;
    // The order decides: grey for a disabled item comes before the highlight's colour, and the
    // callback is asked just for items that are enabled and not highlighted.
    if (!actif)
        couleur = QColor(0x80, 0x80, 0x80);
    else if (surligne)
        couleur = FMenu.SelectedFontColor;
    else if (FMenu.OnCustomFontColorNonSelected && action != nullptr)
        couleur = FMenu.OnCustomFontColorNonSelected(action);
    else
        couleur = FMenu.FontColor;
    // A font callback takes the place of the bold given to the menu's default action; it receives
    // the items' font and returns the one to use.
    if (FMenu.OnCustomStyleColorNonSelected && action != nullptr)
        police = FMenu.OnCustomStyleColorNonSelected(action, police);
    else if (menu != nullptr && action != nullptr && menu->defaultAction() == action)
        police.setBold(true);
    APainter.setFont(police);
    APainter.setPen(couleur);
    const int drapeaux = Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (l2r)
        APainter.drawText(r.adjusted(barre + 4, 0, 0, 0), drapeaux | Qt::AlignLeft, legende);
    else
        APainter.drawText(r.adjusted(0, 4, -barre, 0), drapeaux | Qt::AlignRight, legende);

    if (!raccourci.isEmpty()) {
        // Measured with the font just chosen, which may be bold. In a row 200 wide from 0, a
        // shortcut of 40 starts at 200 - 16 - 40 = 144 and leaves 16 pixels free on the right.
        const int largeur = QFontMetrics(police).horizontalAdvance(raccourci);
        const QRect zone = l2r ? QRect(r.left() + r.width() - 16 - largeur, r.top(), largeur, r.height())
                               : QRect(r.left() + 16, r.top(), largeur, r.height());
        APainter.drawText(zone, drapeaux | Qt::AlignLeft, raccourci);
    }

    // The picture stays 4 pixels from the edge on the bar's side, whichever side that is: 20 is 16
    // for the picture plus those 4.
    const int x = l2r ? r.left() + 4 : r.left() + r.width() - 20;
    if (item.checked) {
        if (avecImage) {
            // Corner points are inclusive in QRect: the frame is 19 pixels wide and the fill 17,
            // one pixel inside it. From left to right the frame ends at left + 20, before the text
            // at left + 22 (a bar of 18 plus 4).
            TMenuUtilitaires::Menu_DrawBorder(APainter, QRect(QPoint(x - 2, r.top() + 1), QPoint(x + 16, r.top() + 19)),
                                              Qt::black);
            APainter.fillRect(QRect(QPoint(x - 1, r.top() + 2), QPoint(x + 15, r.top() + 18)), FMenu.CheckedColor);
        } else {
            DessinerCoche(APainter, QPoint(x, r.top() + 3), actif);
        }
    }
    // Drawn after the checked background, which would otherwise cover it.
    if (avecImage) {
        const QPixmap image = item.icon.pixmap(LargeurImage, LargeurImage, actif ? QIcon::Normal : QIcon::Disabled);
        APainter.drawPixmap(x, r.top() + 3, image);
    }
}

} // namespace orv

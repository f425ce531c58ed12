/*
 * Measures and paints a menu bar and its drop-downs for Qt from the values of the TSXMainMenu it
 * refers to, and hands everything it does not treat itself to QProxyStyle. Qt measures first:
 * sizeFromContents finds the action by its caption, since no rectangle exists yet, and returns the
 * menu's own measure. When painting, drawControl finds the action by position and passes it to
 * PeindreItem. Backgrounds go through PeindreFond, so items, separators and empty areas join
 * without a seam. The metrics, the frame and the item painting depend on one another and must
 * change together.
 */
#include "display/controles/internal/StyleSXMainMenu.h"

#include "display/controles/SXMainMenu.h"

#include "controls/images/SXDessinerObjet.h"
#include "controls/menus/MenuUtilitaires.h"
#include "controls/socle/Couleurs.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace orv {

namespace {

// Qt gives a bar item no room beyond the width it is measured at; the caption starts 4 pixels
// in, so as much is kept after it.
constexpr int MargeItemBarreMenu = 8;
// The text colour of a disabled item, whatever the menu's colours.
const QColor CouleurItemInactif(0x80, 0x80, 0x80);

// Qt can write an item's option text as the caption, a tab and the shortcut: "Ouvrir\tCtrl+O"
// gives "Ouvrir" here, and a text without a tab comes back whole. Option and action texts are both
// cut this way before they are compared.
QString LegendeOption(const QString& ATexte)
{
    const qsizetype tab = ATexte.indexOf(u'\t');
    return tab < 0 ? ATexte : ATexte.left(tab);
}

// A horizontal span placed in an item's rectangle, mirrored for a right-to-left layout.
QRect PlacerDansItem(const QRect& AItem, int AGauche, int ALargeur, int AHaut, int AHauteur, bool AL2R)
{
    // With an item at x 0, 100 wide, a span of 16 placed 4 from the start lies at x 4 from left to
    // right and at 100 - 4 - 16 = 80 from right to left. The sum left() + width() is used because
    // QRect::right() is one pixel short of it.
    const int x = AL2R ? AItem.left() + AGauche : AItem.left() + AItem.width() - AGauche - ALargeur;
    return QRect(x, AItem.top() + AHaut, ALargeur, AHauteur);
}

// The first size the icon lists decides, and 16 stands in when it lists none, as a null icon does.
int LargeurIcone(const QIcon& AIcone)
{
    const QList<QSize> tailles = AIcone.availableSizes();
    return tailles.isEmpty() ? 16 : tailles.first().width();
}

// Reads the same first entry as LargeurIcone, so width and height belong to one size.
int HauteurIcone(const QIcon& AIcone)
{
    const QList<QSize> tailles = AIcone.availableSizes();
    return tailles.isEmpty() ? 16 : tailles.first().height();
}

} // namespace

// The menu is held by reference and not owned: it must live as long as this style is used.
TStyleSXMainMenu::TStyleSXMainMenu(const TSXMainMenu& AMenu) : FMenu(AMenu) {}

// A null result is normal and means the option cannot be tied to an action; both callers then
// leave the item to the base style. Painting passes true for AParPosition, measuring passes false.
QAction* TStyleSXMainMenu::ActionDeLOption(const QStyleOption& AOption, const QWidget* AWidget, bool AParPosition)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(&AOption);
    if (item == nullptr || AWidget == nullptr)
        return nullptr;
    if (AParPosition) {
        if (const auto* menu = qobject_cast<const QMenu*>(AWidget))
            return menu->actionAt(item->rect.center());
        if (const auto* barre = qobject_cast<const QMenuBar*>(AWidget))
            return barre->actionAt(item->rect.center());
        return nullptr;
    }
    // While the items are measured they have no place yet: the item is the first visible one
    // whose caption is the option's.
    const QString legende = LegendeOption(item->text);
    // A plain item may have an empty caption just like a separator, so the kind has to match as
    // well as the text.
    const bool separateur = item->menuItemType == QStyleOptionMenuItem::Separator;
    for (QAction* action : AWidget->actions())
        if (action->isVisible() && action->isSeparator() == separateur && LegendeOption(action->text()) == legende)
            return action;
    return nullptr;
}

// The zero margins let the item rectangles reach the edges of their menu, so what PeindreItem
// paints leaves no uncovered border. A margin restored here would show as a band in the panel's
// colour around the items.
int TStyleSXMainMenu::pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const
{
    switch (AMetric) {
    case PM_MenuPanelWidth:
        // A flat menu has no frame width, in step with drawPrimitive, which then draws no
        // PE_FrameMenu. Changing one without the other leaves either an empty edge or a frame over
        // the items.
        return FMenu.FlatMenu ? 0 : QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
    case PM_MenuVMargin:
    case PM_MenuHMargin:
    case PM_MenuBarItemSpacing:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
    case PM_MenuBarPanelWidth:
        // The items fill their menu: the first one takes the top margin in its own height.
        return 0;
    case PM_SmallIconSize:
        return 16;
    default:
        return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
    }
}

int TStyleSXMainMenu::styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                                QStyleHintReturn* ARetour) const
{
    // The drop-downs' outline is the menu's own.
    if (AHint == SH_Menu_Mask)
        return 0;
    return QProxyStyle::styleHint(AHint, AOption, AWidget, ARetour);
}

QSize TStyleSXMainMenu::sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                                         const QWidget* AWidget) const
{
    if ((AType != CT_MenuItem && AType != CT_MenuBarItem) || AOption == nullptr)
        return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
    // Separators are settled before any search for an action, as their size does not depend on a
    // caption. With a BarWidth of 18 and a SeparatorHeight of 10 the result is 58 by 10; wider
    // items still decide the drop-down's width.
    if (item != nullptr && item->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(FMenu.BarWidth + 40, FMenu.SeparatorHeight);
    const QAction* action = ActionDeLOption(*AOption, AWidget, false);
    if (action == nullptr)
        return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
    QSize taille = FMenu.MesureItem(*action);
    // The bar has no shortcut column, so its items leave before the correction made below for
    // drop-downs.
    if (AType == CT_MenuBarItem)
        return taille + QSize(MargeItemBarreMenu, 0);
    // A drop-down adds the widest shortcut text of its items (in its own font) to the widest
    // item: the shortcut counted in the item's width is taken back so as not to count it twice.
    const QString raccourci = action->shortcut().toString(QKeySequence::NativeText);
    // If the item measures 150 with a shortcut 40 wide, 110 is returned and the drop-down's
    // shortcut column brings it back to 150. The widget's font is used because the column is
    // measured in it.
    if (!raccourci.isEmpty() && AWidget != nullptr)
        taille.rwidth() -= AWidget->fontMetrics().horizontalAdvance(raccourci);
    return taille;
}

void TStyleSXMainMenu::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                                     const QWidget* AWidget) const
{
    switch (AElement) {
    case PE_PanelMenu:
        // The drop-down's background: the gradient's last colour under a gradient.
        APainter->fillRect(AOption->rect, FMenu.Degrade ? FMenu.EndGradientColor : FMenu.Color);
        return;
    case PE_PanelMenuBar:
        APainter->fillRect(AOption->rect, FMenu.Color);
        return;
    case PE_FrameMenu:
        // Only a flat menu skips the frame; otherwise the base style draws it in the width that
        // pixelMetric reported.
        if (FMenu.FlatMenu)
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
}

void TStyleSXMainMenu::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                                   const QWidget* AWidget) const
{
    // The cast gives null for an option of another kind, which the item cases below test before
    // they use it.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
    switch (AElement) {
    case CE_MenuBarEmptyArea:
        APainter->fillRect(AOption->rect, FMenu.Color);
        return;
    // No action lies under the empty area, so the strip takes the menu's BarWidth instead of an
    // item's LargeurBarre.
    case CE_MenuEmptyArea:
        // What the items leave uncovered continues their background.
        PeindreFond(*APainter, AOption->rect, AWidget, FMenu.BarWidth, AOption->direction != Qt::RightToLeft);
        return;
    case CE_MenuBarItem:
    case CE_MenuItem:
        if (item != nullptr) {
            const QAction* action = ActionDeLOption(*AOption, AWidget, true);
            if (action == nullptr)
                break;
            // PeindreItem changes the painter's font and pen, which would otherwise carry over to
            // whatever is drawn next. The save comes after the null test, so each save meets its
            // restore.
            APainter->save();
            PeindreItem(*action, *item, *APainter, AWidget, AElement == CE_MenuItem);
            APainter->restore();
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
}

void TStyleSXMainMenu::PeindreFond(QPainter& APainter, const QRect& ARect, const QWidget* AWidget, int ABarre,
                                   bool AL2R) const
{
    // The two rectangles share the edge at ABarre: in a strip 200 wide with a bar of 18, the bar
    // covers 0 to 18 and the rest 18 to 200, or 182 to 200 and 0 to 182 from right to left. A bar
    // of 0 gives an empty first rectangle.
    const QRect barre = PlacerDansItem(ARect, 0, ABarre, 0, ARect.height(), AL2R);
    const QRect reste = PlacerDansItem(ARect, ABarre, ARect.width() - ABarre, 0, ARect.height(), AL2R);
    TMenuUtilitaires::Menu_DrawBackGround(APainter, barre, FMenu.BarColor);
    if (FMenu.Degrade && AWidget != nullptr) {
        // One gradient spans the whole drop-down; each item shows the slice of its place.
        APainter.save();
        // The gradient is drawn over the whole widget and cut to this strip, so the colours of
        // neighbouring items meet. Intersecting keeps the clip Qt may already have set, and the
        // restore stops this one from cutting the caption drawn next.
        APainter.setClipRect(reste, Qt::IntersectClip);
        TSXDessinerObjet::DrawGradient(APainter, AWidget->rect(),
                                       {CouleurDeQColor(FMenu.Color), CouleurDeQColor(FMenu.EndGradientColor)}, false);
        APainter.restore();
    } else {
        TMenuUtilitaires::Menu_DrawBackGround(APainter, reste, FMenu.Color);
    }
}

// Paints from back to front: background or selection, caption, shortcut, check mark, image.
// Separators and titles return early, since they have none of the later parts.
void TStyleSXMainMenu::PeindreItem(const QAction& AAction, const QStyleOptionMenuItem& AOption, QPainter& APainter,
                                   const QWidget* AWidget, bool ADeroulant) const
{
    const bool l2r = AOption.direction != Qt::RightToLeft;
    // A bar item has no strip, so its caption starts 4 pixels from its edge.
    const int barre = ADeroulant ? FMenu.LargeurBarre(AAction) : 0;
    QRect r = AOption.rect;

    if (ADeroulant) {
        // The first visible item takes the top margin in its height: the margin shows the
        // background of its place, the item is drawn below it.
        const auto* menu = qobject_cast<const QMenu*>(AWidget);
        if (menu != nullptr) {
            for (const QAction* action : menu->actions())
                if (action->isVisible()) {
                    // A rectangle 21 high becomes 4 rows of background and an item of 17. The
                    // height test keeps the item from vanishing in a very low rectangle, and
                    // separators keep their full height.
                    if (action == &AAction && !TSXMainMenu::EstSeparateur(AAction) && r.height() > 4) {
                        PeindreFond(APainter, QRect(r.left(), r.top(), r.width(), 4), AWidget, barre, l2r);
                        r.setTop(r.top() + 4);
                    }
                    // The search ends at the first visible action whichever it is, so no later
                    // item loses these 4 rows.
                    break;
                }
        }
    }

    if (TSXMainMenu::EstSeparateur(AAction)) {
        PeindreFond(APainter, r, AWidget, barre, l2r);
        TMenuUtilitaires::Menu_DrawLineItem(APainter, r, FMenu.SeparatorColor, barre, l2r);
        return;
    }

    const bool titre = FMenu.EstTitre(AAction);
    const bool actif = AAction.isEnabled() && (AOption.state & State_Enabled) != 0;
    // Qt marks a highlighted drop-down item as selected and a pressed or open bar item as sunken;
    // either counts. Disabled items and titles are left without a highlight.
    const bool selectionne = (AOption.state & (State_Selected | State_Sunken)) != 0 && actif && !titre;

    if (selectionne) {
        TMenuUtilitaires::Menu_DrawBackGround(APainter, r, FMenu.SelectedColor);
        TMenuUtilitaires::Menu_DrawBorder(APainter, r, FMenu.SelectedBorderColor);
    } else if (ADeroulant) {
        PeindreFond(APainter, r, AWidget, barre, l2r);
    } else {
        // The bar's items always take the plain colour.
        TMenuUtilitaires::Menu_DrawBackGround(APainter, r, FMenu.Color);
    }

    const QFont police = FMenu.PoliceItem(AAction);
    APainter.setFont(police);
    // The inactive grey is tested first and wins over the menu's colours.
    APainter.setPen(!actif ? CouleurItemInactif : selectionne ? FMenu.SelectedFontColor : FMenu.FontColor);
    const int ligne = Qt::TextSingleLine | Qt::AlignVCenter;

    if (titre) {
        // Titles are drawn without TextShowMnemonic, so the ampersands have to go or they would
        // appear in the text.
        APainter.drawText(r, ligne | Qt::AlignHCenter, LegendeOption(AAction.text()).remove(u'&'));
        return;
    }

    const QString legende = LegendeOption(AAction.text());
    // In an item 200 wide with a strip of 18, the caption starts at 22 and has 178 pixels.
    const QRect zoneLegende = PlacerDansItem(r, barre + 4, r.width() - barre - 4, 0, r.height(), l2r);
    APainter.drawText(zoneLegende, ligne | Qt::TextShowMnemonic | (l2r ? Qt::AlignLeft : Qt::AlignRight), legende);

    const QString raccourci = AAction.shortcut().toString(QKeySequence::NativeText);
    if (!raccourci.isEmpty()) {
        // The shortcut ends 16 pixels before the item's far edge: a text 40 wide in an item of 200
        // runs from 144 to 184.
        const int largeur = QFontMetrics(police).horizontalAdvance(raccourci);
        APainter.drawText(PlacerDansItem(r, r.width() - 16 - largeur, largeur, 0, r.height(), l2r),
                          ligne | Qt::AlignLeft, raccourci);
    }

    bool depuisListe = false;
    const QIcon image = FMenu.ImageItem(AAction, &depuisListe);
    const int marque = 4;
    if (AAction.isCheckable() && AAction.isChecked()) {
        // Without an image the check icon takes the image's place, 16 by 16.
        if (image.isNull()) {
            FMenu.IconeCoche().paint(&APainter, PlacerDansItem(r, marque, 16, 3, 16, l2r), Qt::AlignCenter,
                            actif ? QIcon::Normal : QIcon::Disabled);
        } else if (depuisListe) {
            // The frame starts 2 pixels before the image and is 19 by 19; the fill is one pixel
            // smaller on each side, so the black line stays visible.
            const QRect cadre = PlacerDansItem(r, marque - 2, 19, 1, 19, l2r);
            TMenuUtilitaires::Menu_DrawBorder(APainter, cadre, QColor(0, 0, 0));
            APainter.fillRect(cadre.adjusted(1, 1, -1, -1), FMenu.CheckedColor);
        } else {
            const int largeur = LargeurIcone(image);
            // The fill passes the image by 2 pixels on each side: an image 16 wide gets 20.
            APainter.fillRect(PlacerDansItem(r, marque - 2, largeur + 4, 1, r.height() - 2, l2r), FMenu.CheckedColor);
        }
    }
    // Drawn last, so that the fill of a checked item lies under the image and not over it. An
    // image 16 high in an item of 17 starts at (17 - 16) / 2 = 0.
    if (!image.isNull()) {
        const int largeur = LargeurIcone(image);
        const int hauteur = HauteurIcone(image);
        image.paint(&APainter, PlacerDansItem(r, marque, largeur, (r.height() - hauteur) / 2, hauteur, l2r),
                    Qt::AlignCenter, actif ? QIcon::Normal : QIcon::Disabled);
    }
}

} // namespace orv

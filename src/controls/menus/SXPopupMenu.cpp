/*
 * Prepares, places, masks and closes a pop-up whose items are drawn by a style object it owns.
 * Popup runs the preparation callback first, then spreads the style, measures, and only then
 * computes the position. The style is shared with the sub-menus, so it is spread when entries are
 * added and withdrawn on destruction. The window mask follows the size and the shape settings.
 */
#include "controls/menus/SXPopupMenu.h"

#include "controls/menus/MenuUtilitaires.h"
#include "controls/menus/internal/StyleSXPopupMenu.h"
#include "platform/rtl/Possede.h"

#include <QActionEvent>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QScreen>

namespace orv {

namespace {

const char* const ProprieteTitre = "orvTitreMenu";

// Every sub-menu reached from the menu, at any depth.
void SousMenus(const QMenu& AMenu, QList<QMenu*>& AListe)
{
    for (QAction* action : AMenu.actions())
        if (QMenu* sousMenu = action->menu(); sousMenu != nullptr && !AListe.contains(sousMenu)) {
            // Listed before going down, so a sub-menu met twice is kept once and a loop between
            // menus ends.
            AListe << sousMenu;
            SousMenus(*sousMenu, AListe);
        }
}

} // namespace

TSXPopupMenu::TSXPopupMenu(QWidget* AParent)
    : QMenu(AParent), FontMenuTitre(QStringLiteral("Arial"), 8, QFont::Bold),
      FStyle(FairePossede<TStyleSXPopupMenu>(*this))
{
    setStyle(FStyle.get());
    // Goes through the virtual method, so a derived menu can act on closing.
    QObject::connect(this, &QMenu::aboutToHide, this, [this] { DoPopupClosed(); });
}

TSXPopupMenu::~TSXPopupMenu()
{
    // The sub-menus may outlive the menu: they go back to the application's style first.
    QList<QMenu*> sousMenus;
    SousMenus(*this, sousMenus);
    // A sub-menu given another style since then keeps it.
    for (QMenu* sousMenu : sousMenus)
        if (sousMenu->style() == FStyle.get())
            sousMenu->setStyle(nullptr);
    // FStyle is destroyed before the QMenu base, which must not be left with a dangling style.
    setStyle(nullptr);
}

void TSXPopupMenu::SetMenuAnimation(TMenuAnimation AAnimation)
{
    if (AAnimation == TMenuAnimation(TMenuAnimationKind::maNone))
        FMenuAnimation = AAnimation;
}

QWidget* TSXPopupMenu::Controle() const
{
    // A control destroyed meanwhile reads as null, and the parent widget takes over.
    return FControle ? FControle.data() : parentWidget();
}

QAction* TSXPopupMenu::AjouterTitre(const QString& ATexte)
{
    QAction* action = addAction(ATexte);
    action->setProperty(ProprieteTitre, true);
    return action;
}

bool TSXPopupMenu::EstTitre(const QAction* AAction)
{
    return AAction != nullptr && !AAction->isSeparator() && AAction->menu() == nullptr &&
           AAction->property(ProprieteTitre).toBool();
}

QFont TSXPopupMenu::PoliceItems() const
{
    QFont police;
    if (UseSystemFont)
        TMenuUtilitaires::Menu_GetSystemFont(police);
    else
        police = QFont(FontName, FontSize);
    return police;
}

void TSXPopupMenu::MenuAdded()
{
    TMenuUtilitaires::Menu_SetItemEvent(*this, FStyle.get());
}

void TSXPopupMenu::actionEvent(QActionEvent* AEvent)
{
    QMenu::actionEvent(AEvent);
    // Covers only what the sub-menu holds now; entries nested in it later get the style from
    // MenuAdded at the next Popup.
    if (AEvent->type() == QEvent::ActionAdded && AEvent->action()->menu() != nullptr)
        TMenuUtilitaires::Menu_SetItemEvent(*AEvent->action()->menu(), FStyle.get());
}

void TSXPopupMenu::Popup(const QPoint& APosition)
{
    if (OnInitBeforePopup)
        OnInitBeforePopup(this);
    // A menu its preparation left empty offers nothing: it is not shown.
    if (actions().isEmpty())
        return;
    // The style measures the items, so it must be in place before the size used for the placement
    // is read.
    MenuAdded();
    ensurePolished();
    adjustSize();
    popup(PositionAffichage(APosition, sizeHint()));
}

QPoint TSXPopupMenu::PositionAffichage(const QPoint& APosition, const QSize& ATaille) const
{
    if (!PositionnementLikeBarMenu)
        return APosition;
    const QScreen* ecran = QGuiApplication::screenAt(APosition);
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return APosition;
    const QRect moniteur = ecran->geometry();
    QPoint position = APosition;
    // From right to left, the point is the menu's right edge: with the monitor starting at 0 and a
    // width of 150, x = 100 becomes 150.
    if (layoutDirection() == Qt::RightToLeft) {
        if (position.x() - ATaille.width() < moniteur.left())
            position.setX(moniteur.left() + ATaille.width());
    } else if (position.x() + ATaille.width() > moniteur.left() + moniteur.width()) {
        position.setX(moniteur.left() + moniteur.width() - ATaille.width());
    }
    return position;
}

QRegion TSXPopupMenu::RegionFenetre(const QSize& ATaille) const
{
    // The rounded shape has priority; bar-like placement alone gives the plain rectangle, and an
    // empty region means no mask.
    if (FlatMenu && RayonCourbure > 0) {
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(0, 0, ATaille.width() + 1, ATaille.height() + 1), RayonCourbure, RayonCourbure);
        return QRegion(chemin.toFillPolygon().toPolygon()) | QRegion(0, 0, RayonCourbure, RayonCourbure);
    }
    if (PositionnementLikeBarMenu)
        return QRegion(0, 0, ATaille.width(), ATaille.height());
    return QRegion();
}

void TSXPopupMenu::resizeEvent(QResizeEvent* AEvent)
{
    QMenu::resizeEvent(AEvent);
    const QRegion region = RegionFenetre(size());
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void TSXPopupMenu::showEvent(QShowEvent* AEvent)
{
    QMenu::showEvent(AEvent);
    // Computed again at each showing, since the radius and the flat setting are plain fields that
    // can change without a resize.
    const QRegion region = RegionFenetre(size());
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void TSXPopupMenu::DoPopupClosed()
{
    if (OnPopupClosed)
        OnPopupClosed(this);
}

} // namespace orv

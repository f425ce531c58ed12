#pragma once
// The program's pop-up menu, drawn by the program: a coloured bar on the left of the items, a
// plain or gradient background, the highlighted item filled and bordered, title items (centred,
// in their own font, never highlighted), check marks and pictures, a flat window whose corners
// are rounded (all but the top-left one), and an optional placement that keeps the menu on its
// monitor like a menu bar's drop-down.
//
// Only the plain animation is accepted, and the menu is always drawn by the program: writing
// another animation, or turning the owner drawing off, changes nothing.

#include "platform/rtl/Possede.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>

class QStyle;

namespace orv {

enum class TMenuAnimationKind
{
    maNone = 1,
    maLeftToRight = 2,
    maRightToLeft = 4,
    maTopToBottom = 8,
    maBottomToTop = 16,
};
Q_DECLARE_FLAGS(TMenuAnimation, TMenuAnimationKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMenuAnimation)

using TypeFunctionQueryText = std::function<QString(const QAction*)>;
using TypeFunctionQueryColor = std::function<QColor(const QAction*)>;
using TypeFunctionQueryFontStyle = std::function<QFont(const QAction*, const QFont&)>;

class TSXPopupMenu : public QMenu
{
public:
    explicit TSXPopupMenu(QWidget* AParent = nullptr);
    ~TSXPopupMenu() override;

    bool OwnerDraw() const { return true; }
    void SetOwnerDraw(bool) {}
    TMenuAnimation MenuAnimation() const { return FMenuAnimation; }
    // Only the plain animation is accepted.
    void SetMenuAnimation(TMenuAnimation AAnimation);

    int MenuItemHeight = 21;
    int SeparatorHeight = 21;
    int BarWidth = 20;
    QColor BarColor = QColor(0xF0, 0xF0, 0xF0);
    QColor Color = QColor(0x00, 0x80, 0x00);
    QColor EndGradientColor = QColor(0, 0, 0);
    QColor SeparatorColor = QColor(0, 0, 0xFF);
    QColor CheckedColor = QColor(0, 0, 0);
    QColor SelectedBorderColor = QColor(0xFF, 0, 0xFF);
    QColor SelectedColor = QColor(0xFF, 0, 0);
    QColor SelectedFontColor = QColor(0xFF, 0xFF, 0xFF);
    QColor FontColor = QColor(0, 0, 0);
    // No border, and rounded corners when RayonCourbure is above 0.
    bool FlatMenu = true;
    // The item font when UseSystemFont is off.
    QString FontName = QStringLiteral("Arial");
    int FontSize = 9;
    bool UseSystemFont = true;
    int RayonCourbure = 8;
    // The item background is a gradient from Color to EndGradientColor.
    bool Degrade = true;
    bool PositionnementLikeBarMenu = false;
    QFont FontMenuTitre;

    std::function<void(TSXPopupMenu*)> OnPopupClosed;
    std::function<void(TSXPopupMenu*)> OnInitBeforePopup;
    TypeFunctionQueryText OnCustomText;
    TypeFunctionQueryColor OnCustomFontColorNonSelected;
    TypeFunctionQueryFontStyle OnCustomStyleColorNonSelected;

    // The control the menu pops up for (its colours may come from it); the menu's parent
    // widget when none is set.
    QWidget* Controle() const;
    void SetControle(QWidget* AControle) { FControle = AControle; }

    // A title entry: centred in the title font, never highlighted, never picked.
    QAction* AjouterTitre(const QString& ATexte);
    static bool EstTitre(const QAction* AAction);

    // Gives every entry and sub-menu the menu's drawing.
    void MenuAdded();
    // Fires OnInitBeforePopup, places the menu and shows it at that screen position (without
    // waiting for it to close); OnPopupClosed fires when it closes.
    virtual void Popup(const QPoint& APosition);
    // Where a menu of that size opens for that point: with PositionnementLikeBarMenu, moved so as
    // to stay on the monitor nearest the point (left aligned: right edge on the monitor's right
    // edge at most; right aligned: left edge on its left edge at least), at the point's height.
    QPoint PositionAffichage(const QPoint& APosition, const QSize& ATaille) const;
    // The window's outline: a rounded rectangle whose top-left corner stays square, with a
    // flat menu and a radius above 0; nothing otherwise.
    QRegion RegionFenetre(const QSize& ATaille) const;

    // The font of the items that are not titles.
    QFont PoliceItems() const;

protected:
    virtual void DoPopupClosed();
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void actionEvent(QActionEvent* AEvent) override;

private:
    Possede<QStyle> FStyle;
    TMenuAnimation FMenuAnimation = TMenuAnimationKind::maNone;
    QPointer<QWidget> FControle;
};

} // namespace orv

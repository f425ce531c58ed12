#pragma once
// The multi-line text field of the skinned screens: no native frame and no native scroll bars,
// clipped to a rounded outline with a thin grey border, and scrolled through a skinned scroll bar
// the form places beside it and links to it. The memo shows that bar while the text has more
// lines than fit and hides it otherwise (and while the memo itself is hidden), keeps its range
// and position in step with the text, follows it when it is moved, and scrolls one line per
// wheel step.
//
// The link to the bar is guarded: a bar destroyed before the memo leaves it without a link.

#include "controls/formes/SXArrondi.h"
#include "controls/socle/ScrollStyle.h"
#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;

namespace orv {

class TSXbsSkinScrollBar;
class TSXSkinPopupMenu;

class TSXSkinMemo : public QPlainTextEdit, public IArrondissable, public TSkinnableParLien
{
public:
    explicit TSXSkinMemo(QWidget* AParent = nullptr);
    ~TSXSkinMemo() override;

    TSXCustomArrondi& Arrondi() override { return *FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return *FArrondi; }
    TLienSkin& SXSkinInformations() override { return *FSXSkinnable; }
    const TLienSkin& SXSkinInformations() const override { return *FSXSkinnable; }

    // The bars the form asks for: kept, never shown (the linked bar scrolls the memo).
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle AStyle);

    TSXbsSkinScrollBar* VScrollBar() const;
    // Links the bar: its range and position start at 0, its moves scroll the memo (in place of
    // any other handler of its moves), and it is brought in step with the text at once. Nothing
    // only clears the link.
    void SetVScrollBar(TSXbsSkinScrollBar* ABarre);

    // The menu shown by a right click instead of the memo's own, when set.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* AMenu);
    // Fired with the memo's own menu once it is built, before it is shown.
    std::function<void(TSXSkinPopupMenu*)> OnPopup;
    // The memo's own menu built last, or nothing.
    TSXSkinPopupMenu* MenuSysteme() const { return FSysPopupMenu.get(); }

    // The lines that fit: the client height divided by the text height (1 when that is 0).
    static int NombreLignesVisibles(int AHauteurClient, int AHauteurTexte);
    int LignesVisibles() const;
    // The lines of the text as laid out, and the first line shown.
    int NombreLignes() const;
    int PremiereLigneVisible() const;
    // Brings the linked bar in step with the text.
    void MettreAJourBarre();

protected:
    bool event(QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    // Shown unless hidden explicitly (a memo on a form not shown yet counts as visible).
    bool EstVisible() const;
    void Defiler(int APosition);

    Possede<TSXCustomArrondi> FArrondi;
    Possede<TSXCustomSkinnable> FSXSkinnable;
    QPointer<TSXbsSkinScrollBar> FVScrollBar;
    QPointer<QMenu> FPopupMenu;
    Possede<TSXSkinPopupMenu> FSysPopupMenu;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    // While the bar is set by the memo, its moves are not followed.
    bool FMiseAJourBarre = false;
};

} // namespace orv

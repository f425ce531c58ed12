#pragma once
// The part every skinned one-line edit shares: its skin link, the height 17 it is created with,
// the rounded outline (corners of 5 by 5 pixels) while it has a skin, the French context menu
// built afresh at each request, the return to the beginning of the text when the field is left,
// and an optional drop-down button at its right end for the edits that drop a window down.

#include "controls/boutons/ControleSkinPack.h"
#include "platform/rtl/Possede.h"

#include <QLineEdit>

#include <memory>

class QAction;
class QMenu;

namespace orv {

class TSXSkinPopupMenu;

class TSXbsCustomSkinEdit : public TControleSkinPack<QLineEdit>
{
public:
    explicit TSXbsCustomSkinEdit(QWidget* AParent = nullptr);
    ~TSXbsCustomSkinEdit() override;

    // The drop-down button at the right end of the field; hidden at creation. Clicking it, or
    // Alt+Down or F4 in the field, calls Derouler.
    bool AvecBoutonDeroulant() const;
    void SetAvecBoutonDeroulant(bool AValeur);

    // Builds the context menu as it would open now (the previous one is freed) and keeps it,
    // owned by the edit: Annuler, Couper, Copier, Coller, Supprimer, Sélectionner tout, each
    // enabled by the state of the field and the clipboard.
    QMenu* ConstruireMenuContextuel();
    // The menu built last, or nothing.
    QMenu* MenuContextuel() const;

protected:
    // Drops the field's window down; nothing by default.
    virtual void Derouler() {}
    // Whether the field is clipped to its rounded outline: while it has a skin, unless it shows
    // its drop-down button (whose corner the outline would cut).
    virtual bool AvecContourArrondi() const;
    // Reapplies the outline after a change of size, skin or button.
    void AppliquerContour();

    void ChangeSkinData() override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    QAction* FBoutonDeroulant = nullptr;
    Possede<TSXSkinPopupMenu> FMenu;
};

} // namespace orv

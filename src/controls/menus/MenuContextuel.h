#pragma once
// The model behind the context menus of the lists: commands are registered with a group and a
// rank, and each time the menu pops up it is rebuilt as copies of them, sorted by group, rank
// and caption, with a separator between groups, each copy visible and enabled as its command
// is at that moment (a command whose parent entry is hidden or disabled is hidden).

#include "controls/menus/ListeMenuContextuelItem.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QList>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QObject;

namespace orv {

class TSXPopupMenu;

class TMenuContextuel : public TObjetInterfacable
{
public:
    // Drives the menu (not owned): rebuilds it before each pop-up; items of 20 pixels,
    // separators of 10.
    explicit TMenuContextuel(TSXPopupMenu* APopupMenu);
    ~TMenuContextuel() override;

    TListeMenuContextuelItem& ItemListe() { return FItemListe; }
    // Out of line: the guarded pointer converts only where the menu class is complete.
    TSXPopupMenu* PopupMenu() const;

    // Fired with the model once the entries are sorted, before the copies are made.
    std::function<void(TMenuContextuel*)> OnBeforePopup;
    // Fired with the menu once it is rebuilt.
    std::function<void(TSXPopupMenu*)> SurInitPopup;

    // Registers a command; a rank of 0 becomes the number of entries registered so far (the
    // entry comes after them).
    TMenuContextuelItem& AjouterMenuItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang);
    // Creates a command owned by the menu and registers it; nothing when that fails.
    QAction* AjouterMenuItem(uint32_t AGroupe, uint32_t ARang);
    // Copies the entries of the general list whose group is one of those given; takes the
    // list's pictures when this model has none yet.
    void AjouterMenuGeneral(const QList<uint32_t>& AGroupes, const TListeMenuContextuelItem& AListe);
    // Empties the menu and the entries.
    void Vider();
    // Rebuilds the menu from the entries (done before each pop-up).
    void Reconstruire();

    // The command's caption, handler, visibility, enabling, picture and tag, and its sub-entries.
    virtual void RecopierMenuItem(QAction* ASource, QAction* ACible);
    // Visible, with every parent entry up the chain visible and enabled.
    virtual bool EstMenuItemVisible(const QAction* ASource) const;
    virtual QAction* CreerMenuItem(QObject* AOwner);

    // The entry a command sits under (the entry of its sub-menu), or nothing at the top.
    static QAction* ItemParent(const QAction* AMenuItem);

private:
    void ViderCopies();

    QPointer<TSXPopupMenu> FPopupMenu;
    TListeMenuContextuelItem FItemListe;
    // The sub-menus made for the copies of the last pop-up.
    std::vector<Possede<QMenu>> FSousMenus;
};

} // namespace orv

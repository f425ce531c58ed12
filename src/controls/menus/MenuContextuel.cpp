/*
 * Rebuilds a pop-up menu from registered commands each time it is about to open. The menu's
 * OnInitBeforePopup calls back into the model, which clears the old copies, sorts the entries,
 * lets a handler adjust them, then makes fresh copies that trigger the original commands. The
 * original actions are not put in the menu themselves, so clearing it leaves them alone. The menu
 * is watched through a guarded pointer, and either it or the model may be destroyed first.
 */
#include "controls/menus/MenuContextuel.h"

#include "controls/menus/SXPopupMenu.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orv {

TMenuContextuel::TMenuContextuel(TSXPopupMenu* APopupMenu) : FPopupMenu(APopupMenu)
{
    if (FPopupMenu) {
        FPopupMenu->OnInitBeforePopup = [this](TSXPopupMenu*) { Reconstruire(); };
        FPopupMenu->MenuItemHeight = 20;
        FPopupMenu->SeparatorHeight = 10;
    }
}

// The hook captures this model, so it must be removed while the menu lives on; otherwise the next
// pop-up would call into a destroyed object.
TMenuContextuel::~TMenuContextuel()
{
    if (FPopupMenu) {
        FPopupMenu->OnInitBeforePopup = nullptr;
        ViderCopies();
    }
}

TSXPopupMenu* TMenuContextuel::PopupMenu() const
{
    return FPopupMenu;
}

TMenuContextuelItem& TMenuContextuel::AjouterMenuItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang)
{
    // The count covers all groups: with three entries registered, a rank of 0 becomes 3.
    const uint32_t rang = ARang == 0 ? uint32_t(FItemListe.Count()) : ARang;
    return FItemListe.Ajouter(AMenuItem, AGroupe, rang);
}

QAction* TMenuContextuel::AjouterMenuItem(uint32_t AGroupe, uint32_t ARang)
{
    if (!FPopupMenu)
        return nullptr;
    // The menu owns this command but does not show it: only its copy is added at each rebuild, so
    // clearing the menu does not delete it.
    QAction* item = CreerMenuItem(FPopupMenu);
    if (item == nullptr)
        return nullptr;
    AjouterMenuItem(item, AGroupe, ARang);
    return item;
}

// Entries are copied, so later changes to AListe do not follow. The pictures are only pointed to,
// and must outlive their use here.
void TMenuContextuel::AjouterMenuGeneral(const QList<uint32_t>& AGroupes, const TListeMenuContextuelItem& AListe)
{
    for (int i = 0; i < AListe.Count(); ++i) {
        const TMenuContextuelItem& e = AListe.Item(i);
        if (AGroupes.contains(e.FGroupe))
            FItemListe.Ajouter(e.FMenuItem, e.FGroupe, e.FRang, e.FCaption, e.FImageInd, e.FImageEna);
    }
    if (FItemListe.ImageList == nullptr)
        FItemListe.ImageList = AListe.ImageList;
}

// Callers must have checked that the menu still exists.
void TMenuContextuel::ViderCopies()
{
    // The menu frees the copies it owns; then the sub-menus made for them go.
    FPopupMenu->clear();
    FSousMenus.clear();
}

void TMenuContextuel::Vider()
{
    if (FPopupMenu)
        ViderCopies();
    FItemListe.Vider();
}

QAction* TMenuContextuel::CreerMenuItem(QObject* AOwner)
{
    return new QAction(AOwner);
}

// A QAction does not know its parent entry, so this looks through the menus that contain it and
// takes the entry of the first one that itself sits in a menu or bar.
QAction* TMenuContextuel::ItemParent(const QAction* AMenuItem)
{
    for (QObject* objet : AMenuItem->associatedObjects()) {
        const auto* menu = qobject_cast<QMenu*>(objet);
        if (menu == nullptr)
            continue;
        QAction* entree = menu->menuAction();
        // The entry of a menu that sits in no other menu or bar is no entry of the chain.
        for (QObject* hote : entree->associatedObjects())
            if (qobject_cast<QMenu*>(hote) != nullptr || qobject_cast<QMenuBar*>(hote) != nullptr)
                return entree;
    }
    return nullptr;
}

// A disabled command is still shown, greyed, but a disabled parent hides it: the user could not
// have reached it through the original menu.
bool TMenuContextuel::EstMenuItemVisible(const QAction* ASource) const
{
    if (ASource == nullptr || !ASource->isVisible())
        return false;
    // Bounded walk: a menu placed inside itself cannot loop.
    int profondeur = 0;
    for (const QAction* parent = ItemParent(ASource); parent != nullptr && profondeur < 64;
         parent = ItemParent(parent), ++profondeur)
        if (!parent->isVisible() || !parent->isEnabled())
            return false;
    return true;
}

void TMenuContextuel::RecopierMenuItem(QAction* ASource, QAction* ACible)
{
    ACible->setText(ASource->text());
    // The command may be destroyed while its copy still exists; the guarded pointer then makes the
    // click do nothing. The connection itself ends with the copy.
    QPointer<QAction> source(ASource);
    QObject::connect(ACible, &QAction::triggered, ACible, [source] {
        if (source)
            source->trigger();
    });
    ACible->setVisible(EstMenuItemVisible(ASource));
    ACible->setEnabled(ASource->isEnabled());
    ACible->setIcon(ASource->icon());
    ACible->setData(ASource->data());
    ACible->setCheckable(ASource->isCheckable());
    ACible->setChecked(ASource->isChecked());
    ACible->setSeparator(ASource->isSeparator());
    if (QMenu* sousMenuSource = ASource->menu(); sousMenuSource != nullptr && FPopupMenu) {
        // Without a parent: the model alone owns the sub-menus, whichever of it and the menu
        // goes first.
        FSousMenus.push_back(FairePossede<TSXPopupMenu>());
        // Taken as a plain pointer because the recursive call may add to FSousMenus and move its
        // elements, which would break a reference into the vector; the menu itself does not move.
        QMenu* sousMenu = FSousMenus.back().get();
        for (QAction* sousSource : sousMenuSource->actions()) {
            QAction* copie = CreerMenuItem(sousMenu);
            RecopierMenuItem(sousSource, copie);
            sousMenu->addAction(copie);
        }
        // setMenu does not take ownership, which is why FSousMenus has to keep the sub-menu alive.
        ACible->setMenu(sousMenu);
    }
}

void TMenuContextuel::Reconstruire()
{
    if (!FPopupMenu)
        return;
    TSXPopupMenu& menu = *FPopupMenu;
    ViderCopies();
    FItemListe.Trier();
    // Entries added by this handler come after the sort, so they stay at the end for this pop-up
    // and are sorted at the next one.
    if (OnBeforePopup)
        OnBeforePopup(this);
    // Read after the handler, which may have changed the pictures.
    const QList<QIcon>* images = FItemListe.ImageList;
    // An index of -1, or one past the end, gives nothing, and the copy keeps its command's
    // picture.
    auto image = [images](int AIndex) -> const QIcon* {
        return images != nullptr && AIndex >= 0 && AIndex < images->size() ? &images->at(AIndex) : nullptr;
    };
    bool premier = true;
    uint32_t groupePrecedent = 0;
    for (int i = 0; i < FItemListe.Count(); ++i) {
        const TMenuContextuelItem& entree = FItemListe.Item(i);
        // Skipped before the separator test, so a group whose commands are all destroyed adds no
        // separator.
        if (entree.FMenuItem.isNull())
            continue;
        // Groups 1, 1, 3 give one separator, before the 3. The separate flag is needed because 0
        // may be a real group and cannot mean "no previous group".
        if (!premier && entree.FGroupe != groupePrecedent) {
            QAction* separateur = CreerMenuItem(&menu);
            separateur->setSeparator(true);
            menu.addAction(separateur);
        }
        premier = false;
        groupePrecedent = entree.FGroupe;
        QAction* copie = CreerMenuItem(&menu);
        RecopierMenuItem(entree.FMenuItem, copie);
        // Must follow RecopierMenuItem, which sets the command's own text.
        copie->setText(entree.CaptionAffichee());
        if (const QIcon* propre = image(entree.FImageInd))
            copie->setIcon(*propre);
        // The disabled picture only replaces an existing one; a copy with no picture stays
        // without.
        if (!copie->icon().isNull() && !entree.FMenuItem->isEnabled())
            if (const QIcon* inactive = image(entree.FImageEna))
                copie->setIcon(*inactive);
        menu.addAction(copie);
    }
    if (SurInitPopup)
        SurInitPopup(&menu);
    TSXbsSkinData* skin = nullptr;
    // Applied after SurInitPopup, so the skin's colours replace those a handler has set. With no
    // control or no skin data, the menu keeps its colours.
    if (QWidget* controle = menu.Controle(); controle != nullptr && TOutilSkinnable::ChercherSkinData(controle, skin)) {
        int32_t debut = 0;
        int32_t fin = 0;
        const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
        TSXSkinPopupMenu::CouleursDegrade(jeu, debut, fin);
        menu.Degrade = true;
        menu.Color = QColorDeCouleur(debut);
        menu.EndGradientColor = QColorDeCouleur(fin);
        menu.BarWidth = 10;
        menu.BarColor = QColorDeCouleur(jeu.CouleurMoyen1);
        menu.SelectedColor = QColorDeCouleur(jeu.CouleurFoncee);
        menu.SelectedBorderColor = QColorDeCouleur(jeu.CouleurMoyen1);
        menu.SeparatorColor = QColorDeCouleur(jeu.CouleurFoncee);
    }
}

} // namespace orv

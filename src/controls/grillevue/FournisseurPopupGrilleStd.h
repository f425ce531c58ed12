#pragma once
// TFournisseurPopupGrille: the base supplier of a grid's context menus. Each menu it builds
// holds one item that writes what was clicked to the tracer it was given; a tab group's menu
// also offers to open the group's expanded grid in a modal tool window. The supplier owns the
// menu it built last and frees it when it builds the next one. The course grids' supplier
// derives from it and builds the real menus.
//
//   auto f = CreerPartage<TFournisseurPopupGrille>(&traceur, fabriqueGrilleDeveloppee);
//   grille->SetFournisseurPopup(IPtr<IFournisseurPopupGrille>(f.get()));

#include "controls/grillevue/FournisseurPopupGrille.h"

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace orv {

class TCustomTraceur;

// Makes the expanded grid of a tab group inside a window; raises EOngletNonDeveloppable when
// the group's model cannot be expanded.
using TFabriqueGrilleDeveloppee = std::function<TSXGrille*(TSXGroupeOnglets* AGroupe, QWidget* AParent)>;

class TFournisseurPopupGrille : public TObjetInterfacable, public virtual IFournisseurPopupGrille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFournisseurPopupGrille)

    // ATraceur receives the trace items' texts (none: nothing is written); without a factory the
    // expanding item opens the group's expanded grid (CreerGrilleVueOnglets).
    explicit TFournisseurPopupGrille(TCustomTraceur* ATraceur = nullptr, TFabriqueGrilleDeveloppee AFabrique = {});
    ~TFournisseurPopupGrille() override;

    TSXPopupMenu* GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule) override;
    TSXPopupMenu* GetPopupOnglets(TSXGroupeOnglets* ASender) override;
    TSXPopupMenu* GetPopupBlocs(TSXControleGrille* ASender, const TypeInfosBlocs& ASelection) override;
    TSXPopupMenu* GetPopupGabaritDeplacement(TSXControleGrille* ASender) override;

    TSXPopupMenu* MenuEnCours() const { return FMenuEnCours.get(); }
    const QString& MessageDebug() const { return FMessageDebug; }
    // Opens the expanded grid of a group in a modal window, freed when it closes; a group that
    // cannot be expanded shows nothing.
    void DevelopperOnglets(TSXGroupeOnglets* AGroupe);
    // Shown in place of an expanded grid asked to rebuild: a course changed under it.
    static void FermerSurModification(TSXGrille* AGrille);

protected:
    virtual Possede<TSXPopupMenu> CreerMenu();
    virtual void LibererMenu();
    virtual Possede<QDialog> CreerFicheDeveloppement();
    // Frees the current menu and makes a new one, kept as the current menu.
    TSXPopupMenu* NouveauMenu();
    // A new menu with the trace item, which writes AMessage and the sender's class.
    TSXPopupMenu* MenuTrace(const QString& AClasseSender, const QString& AMessage);
    // An item that opens the group's expanded grid. The item names the group by its grid and
    // serial number, so that a group freed while the menu is open is simply not found.
    void AjouterItemDevelopperOnglets(TSXPopupMenu* AMenu, const QString& ATitre, TSXGroupeOnglets* AGroupe);

private:
    TCustomTraceur* FTraceur;
    TFabriqueGrilleDeveloppee FFabrique;
    QString FMessageDebug;
    Possede<TSXPopupMenu> FMenuEnCours;
};

} // namespace orv

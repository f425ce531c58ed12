#pragma once
// TFournisseurPopupGrilleCours: the pop-up menus of every course grid: an empty cell (select
// all, the resource's unplaced courses, configuration), a tab group (the detail of its courses),
// a block (the general items of the lists and the swap search, only general items for a course
// tied to a booking request) and the move template (its general items and "Placer...").
// The items are TMenuItemGrilleOV, which remember the cell, block, resource or template the menu
// was opened on, so that the frame's handlers know what they act on.
//
// The grid frames are not on this floor: the frame's handlers and the state they read come
// through IFrameGrillePopup, which each frame answers for its view.
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/FramePopupGrille.h"

// The menus' own header first: the menu machinery below keeps pointers to complete menus.
#include "controls/menus/SXPopupMenu.h"

#include "controls/grillevue/FournisseurPopupGrilleStd.h"
#include "controls/menus/MenuContextuel.h"

#include "controls/grillemodele/CelluleGrille.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QAction>

#include <memory>

namespace orv {

class TInfoBloc;
class TSXGabaritDeplacement;

// An item of a course grid's menu: what the menu was opened on.
class TMenuItemGrilleOV : public QAction
{
public:
    explicit TMenuItemGrilleOV(QObject* AOwner) : QAction(AOwner) {}
    // The four grid fields of the source item.
    void Copier(const TMenuItemGrilleOV& ASource);

    TypeRessourceEx FRessourceEx = CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    TypeCelluleMaster FCellule{};
    TInfoBloc* FInfoBloc = nullptr;
    TSXGabaritDeplacement* FGabaritDeplacement = nullptr;
};

// The context-menu model whose copies are grid items carrying their grid fields.
class TMenuContextuelOV : public TMenuContextuel
{
public:
    using TMenuContextuel::TMenuContextuel;
    void RecopierMenuItem(QAction* ASource, QAction* ACible) override;
    QAction* CreerMenuItem(QObject* AOwner) override;
};

// Every copied item is visible, whatever the visibility of its source.
class TMenuContextuelOVVisible : public TMenuContextuelOV
{
public:
    using TMenuContextuelOV::TMenuContextuelOV;
    bool EstMenuItemVisible(const QAction* ASource) const override;
};

class TFournisseurPopupGrilleCours : public TFournisseurPopupGrille
{
public:
    // AFrame outlives the provider.
    explicit TFournisseurPopupGrilleCours(IFrameGrillePopup* AFrame);
    ~TFournisseurPopupGrilleCours() override;

    TSXPopupMenu* GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule) override;
    TSXPopupMenu* GetPopupOnglets(TSXGroupeOnglets* ASender) override;
    TSXPopupMenu* GetPopupBlocs(TSXControleGrille* ASender, const TypeInfosBlocs& ASelection) override;
    TSXPopupMenu* GetPopupGabaritDeplacement(TSXControleGrille* ASender) override;

    // The model of the last block or template menu; none.
    TMenuContextuelOV* MenuContextuel() const { return FMenuContextuel.get(); }

protected:
    void LibererMenu() override;

private:
    TMenuItemGrilleOV* NouvelItem(TSXPopupMenu* AMenu, const QString& ATitre);
    void AjouterSeparateur(TSXPopupMenu* AMenu);

    Possede<TMenuContextuelOV> FMenuContextuel;
    IFrameGrillePopup* FFrameGrille;
};

} // namespace orv

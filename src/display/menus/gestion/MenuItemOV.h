#pragma once
// TMenuItemOV: a menu item that carries the resource and the place of the grid it was made for,
// and the kind of grid it belongs to; the grid screens set them, the planning configuration
// command reads them.
//
//   auto* item = new TMenuItemOV(menu);     // owned by its Qt parent
//   item->FRessourceEx.Initialiser(TypeGenreRessourceEx::SalleEx, 12);
//   item->FFonctionnementGrille = TypeFonctionnementGrille::fg_PlanningParJour;

#include "display/menus/gestion/FonctionnementGrille.h"
#include "values/conteneurs/RessourceEx.h"

#include <QAction>

#include <cstdint>

namespace orv {

class TMenuItemOV : public QAction
{
public:
    // No resource, place 0, the timetable grid.
    explicit TMenuItemOV(QObject* AOwner);

    TypeRessourceEx FRessourceEx;
    uint32_t FPlace = 0;
    TypeFonctionnementGrille FFonctionnementGrille = TypeFonctionnementGrille::fg_Ozm;
};

} // namespace orv

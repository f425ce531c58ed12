#pragma once
// TObjetSelectionGrille: the timetable grid's selection detail handed to the print catalogue as
// the generic object of the attendance-sheet dialog (the detail is not owned: the grid frees it
// after the dialog closes).
//
//   TObjetSelectionGrille objet{&detail};
//   catalogue.Imprimer({"SPECIAL", "FEUILLEPRESENCE"}, &objet);

#include "core/objet/Interface.h"

namespace orv {

class TDetailSelectionGrille;

class TObjetSelectionGrille : public TObject
{
public:
    explicit TObjetSelectionGrille(const TDetailSelectionGrille* ADetail) : Detail(ADetail) {}
    const TDetailSelectionGrille* Detail = nullptr;
};

} // namespace orv

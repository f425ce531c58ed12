#pragma once
// TActionneurGrilleSelec: selection of blocks and marking of courses. In mode cSelecCours a
// click selects every block of the course, in cSelecBloc only the block clicked (that slice of
// the course); cSelecEtPlacerBloc selects like cSelecBloc and places a dropped course in the
// slice of the template it is dropped on. Every marking notifies the subscribers of the blocks
// that changed, once per mark.

#include "controls/grillemodele/ActionneurGrille.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/MajGrille.h"
#include "controls/grillemodele/MarquesBloc.h"

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeModeSelection : uint8_t { cSelecCours, cSelecBloc, cSelecEtPlacerBloc };

class TActionneurGrilleSelec : public TActionneurGrille
{
public:
    TActionneurGrilleSelec(TInfoGrille* AInfoGrille, TypeModeSelection AModeSelection);

    // Unmarks every block and tells the subscribers of a complete deselection.
    virtual TypeMajGrille _Deselectionner();
    TypeMajGrille SelectionnerBloc(TInfoBloc* AInfoBloc, bool AForcerSelecCours);
    TypeMajGrille ToggleSelection(const TypeInfosBlocs& ABlocs, bool AForcerCours);
    TypeMajGrille MarquerCours(const std::vector<uint32_t>& ANumerosCours, TypeMarqueBloc AMarque,
                               const std::vector<int32_t>& ATranches);
    TypeMajGrille MarquerCours(const std::vector<uint32_t>& ANumerosCours, TypeMarqueBloc AMarque);
    TypeMajGrille MarquerTousCours(TypeMarqueBloc AMarque);
    TypeMajGrille MarquerCoursInfoGrille(TypeMarqueBloc AMarque);
    // No course number: every course; slice -1: every slice.
    TypeMajGrille MarquerCoursTranches(const std::vector<uint32_t>& ANumerosCours, TypeMarqueBloc AMarque,
                                       const std::vector<int32_t>& ATranches);

    TypeModeSelection ModeSelection() const { return FModeSelection; }

protected:
    // Marks the block, or every block of its course in mode cSelecCours; appends those changed.
    static void MarquerBlocSelonMode(TInfoBloc* ABloc, TypeMarqueBloc AMarque, TypeInfosBlocs& AChanges,
                                     TypeModeSelection AMode);
    void NotifierChanges(const TypeInfosBlocs& AChanges, TypeMarqueBloc AMarque) const;

    TypeModeSelection FModeSelection;
};

} // namespace orv

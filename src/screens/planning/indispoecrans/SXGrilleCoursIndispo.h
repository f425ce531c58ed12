#pragma once
// TSXGrilleCoursIndispo: the view of every unavailability grid. Its blocks are occupation blocks
// (TSXBlocOccupationIndispo): they show, over the painted colours, how many of the resource's
// courses take the place, as a number (a room group alone) or as the course-sheet picture. Cells
// give no hint. Over a cell the cursor is the brush's (Curseur, set by the brush panel) when the
// cell may be painted, the no-entry cursor (15) when the grid's resources may not be changed or
// the grid has no controller, the closed-period cursor (31) when the cell's weeks are all locked.
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/SXGrilleCours.h"

#include "controls/grillemodele/CurseursApplication.h"
#include "platform/rtl/Possede.h"

#include <QImage>

#include <cstdint>

namespace orv {

// How an occupation block shows its content.
enum class TypeAffichageIndispo : uint8_t { ai_IconeFicheT, ai_Nombre };

// The brushes: the zone code each paints and the cursor each shows.
inline constexpr int32_t cCodeZoneIndispo = 0;
inline constexpr int32_t cCodeZoneVoeu = 2;
inline constexpr TypeCurseur cCurseurPinceauIndispo = 22;
inline constexpr TypeCurseur cCurseurPinceauVoeu = 23;

class TSXGrilleCoursIndispo : public TSXGrilleCours
{
public:
    // Loads the course-sheet pictures of the blocks.
    TSXGrilleCoursIndispo(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                          Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                          Possede<TInfoGrille> AInfoGrille);
    ~TSXGrilleCoursIndispo() override;

    Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override;
    QString ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const override;
    // The inherited notification, then the cursor of the cell (none: the default cursor).
    void NotifierSurvolCellule(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) override;

    // The cursor over that cell (see above); the default one over no cell.
    TypeCurseur CurseurCellule(const TypeCelluleMaster& ACellule) const;
    // The cursor number shown last over the cells.
    TypeCurseur CurseurAffiche() const { return FCurseurAffiche; }

    TypeAffichageIndispo AffichageIndispo = TypeAffichageIndispo::ai_IconeFicheT;
    QImage GrosseIconeOccup;
    QImage PetiteIconeOccup;
    // The cursor of the current brush.
    TypeCurseur Curseur = cCurseurPinceauIndispo;

protected:
    // The grid unsets the cursor at each move over bare cells; the cell's cursor is shown again.
    void mouseMoveEvent(QMouseEvent* AEvenement) override;

private:
    void AppliquerCurseur(TypeCurseur ACurseur);

    TypeCurseur FCurseurAffiche = crDefaut;
};

} // namespace orv

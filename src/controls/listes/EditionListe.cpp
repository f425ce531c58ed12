// The two editing runs of the multi-column list: a new row in the creation row, and the cells of
// an existing row, walking from cell to cell by the key that ended each input and asking the
// owner where to go.

#include "controls/listes/OzMCustomAbstractList.h"

#include "controls/socle/Canevas.h"

#include <QPainter>

#include <algorithm>

namespace orv {

// Opens an editor on one cell after another, for a row being created or an existing one, until the
// editor stops the run or no further cell is left. EditerCreation and EditerModification first ask
// for permission, then set ModeState and the editing options and loop: EditerCellule edits one
// cell and brings back its ending key, which ContinuerEdition turns into an offset. The creation
// run applies that offset to a position in the creation order, the modification run to a grid
// column and row. Both reset ModeState and the options after their loop.
void TOzMCustomAbstractList::EditerCellule(int32_t ACol, int32_t ARow, bool ACreation, TypeToucheDeValidation& ATouche,
                                           bool& AContinuer)
{
    MoveCurrent(ACol, ARow, true, false);
    if (ACreation)
        ClampInView({ACol, ARow});
    EnEdition = true;
    // The editor opens over a blank cell.
    if (EffacerSurEdition) {
        FCelluleEffacee = {ACol, ARow};
        viewport()->update(CellRect(ACol, ARow));
    }
    // CellEnEdition and the hints are touched for an existing row only; the creation row leaves
    // both as they were.
    if (!ACreation) {
        SuspendreHints();
        CellEnEdition = {ACol, ARow};
    }
    // An edit procedure may throw; the editing state is undone before passing the exception on, or
    // the list would stay in edition with its hints suspended.
    try {
        AppliquerProcedureEdition(NumeroColonneAGrille(ACol), ACol, ARow, ATouche, AContinuer);
    } catch (...) {
        EnEdition = false;
        FCelluleEffacee = {};
        if (!ACreation) {
            CellEnEdition = {};
            RestaurerHints();
        }
        throw;
    }
    EnEdition = false;
    // Tests the recorded cell and not EffacerSurEdition, so the content is repainted even if the
    // option changed while the editor was open.
    if (FCelluleEffacee.X >= 0) {
        FCelluleEffacee = {};
        viewport()->update(CellRect(ACol, ARow));
    }
    if (!ACreation) {
        CellEnEdition = {};
        RestaurerHints();
    }
    // The runs set this before their loop, so it is true for their first cell and false for the
    // following ones.
    FEnEditionDirecte = false;
}

void TOzMCustomAbstractList::EditerCreation(const TListCoord& ACellule)
{
    if (!RequeteCreation(ACellule)) {
        if (OnClick)
            OnClick(this);
        return;
    }
    // Without column definitions there is no cell to walk: the mode and goEditing are set, the
    // click is reported, and both are left on at return.
    if (NombreDefinitions() == 0) {
        DeselectionnerTout();
        ModeState = AvecCreation;
        FOptions = (FOptions & ~goRangeSelect) | goEditing;
        MoveCurrent(ACellule.X, ACellule.Y, true, false);
        if (OnClick)
            OnClick(this);
        return;
    }
    // Where the current cell returns after each created row, bounded to the last column and row.
    const TListCoord sauve{std::min(FCurrent.X, FColCount - 1), std::min(FCurrent.Y, FRowCount - 1)};
    ModeState = AvecCreation;
    FOptions = (FOptions & ~goRangeSelect) | goEditing;
    FEnEditionDirecte = true;
    bool continuer = true;
    // One pass of this loop is one created row; the inner loop walks its cells.
    while (continuer) {
        DeselectionnerTout();
        int32_t position = 1;
        bool aucuneEditable = true;
        while (continuer) {
            // Reset for each cell, so an editor that leaves the key alone counts as ended by
            // tvRetour.
            TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
            if (position < 1 || position > NombreDefinitions())
                break;
            const int32_t numero = EntreeOrdreCreation(position);
            const int32_t col = ColonneGrilleDuNumero(numero);
            if (numero < 1)
                break;
            if (col >= 0 && ColonneEditable(numero)) {
                aucuneEditable = false;
                // The creation row is the last of the fixed rows.
                EditerCellule(col, FFixedRows - 1, true, touche, continuer);
            }
            if (continuer) {
                TListCoord offset{0, 0};
                ContinuerEdition({std::max(col, 0), FFixedRows - 1}, touche, offset);
                // An offset of 0 on an editable cell keeps the position, so the same cell opens
                // again. A negative one walks back, and reaching position 0 ends the row.
                position += offset.X;
                // A cell that cannot be edited is passed over.
                if (!(col >= 0 && ColonneEditable(numero)) && offset.X == 0)
                    ++position;
            }
        }
        // No editor could set continuer to false in such a pass, so accepting the row would start
        // the same empty walk again.
        if (aucuneEditable)
            break;
        // Skipped when an editor stopped the run; otherwise the answer decides whether another row
        // begins.
        if (continuer)
            continuer = TerminerCreation();
        MoveCurrent(std::clamp(sauve.X, 0, FColCount - 1), std::clamp(sauve.Y, 0, FRowCount - 1), true, false);
        ClampInView(FCurrent);
    }
    TerminerEdition();
    ModeState = 0;
    ReinitialiserOptionsEdition();
    InvalidateRow(FFixedRows - 1);
}

void TOzMCustomAbstractList::EditerModification(const TListCoord& ACellule)
{
    if (!RequeteModification(ACellule)) {
        if (OnDblClick)
            OnDblClick(this);
        return;
    }
    DeclencherModification();
    if (NombreDefinitions() == 0) {
        ModeState = AvecModification;
        FOptions = (FOptions & ~goRangeSelect) | goEditing;
        // The selection counts data lines from 1: with one fixed row, grid row 5 gives 5 - 1 + 1 =
        // 5.
        FSelection = {uint32_t(ACellule.Y - FFixedRows + 1)};
        MoveCurrent(ACellule.X, ACellule.Y, true, false);
        AfficherLigneSelectionnee();
        NotifierSelection();
        if (OnDblClick)
            OnDblClick(this);
        return;
    }
    ModeState = AvecModification;
    FOptions = (FOptions & ~goRangeSelect) | goEditing;
    auto editable = [this](int32_t ACol) { return ACol >= 0 && ACol < FColCount && ColonneEditable(NumeroColonneAGrille(ACol)); };
    int32_t col = ACellule.X;
    bool continuer = true;
    if (!editable(col)) {
        continuer = false;
        if (EditerAuPlusProche) {
            // The right side is searched to its end before the left: from column 2, with 1 and 4
            // editable, column 4 is taken.
            for (int32_t c = col + 1; c < FColCount && !continuer; ++c)
                if (editable(c)) {
                    col = c;
                    continuer = true;
                }
            for (int32_t c = ACellule.X - 1; c >= 0 && !continuer; --c)
                if (editable(c)) {
                    col = c;
                    continuer = true;
                }
        }
    }
    int32_t row = ACellule.Y;
    FEnEditionDirecte = true;
    // Declared outside the loop, so an editor that leaves the key alone ends with the key of the
    // previous cell.
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    while (continuer) {
        EditerCellule(col, row, false, touche, continuer);
        if (!continuer)
            break;
        TListCoord offset{0, 0};
        ContinuerEdition({col, row}, touche, offset);
        int32_t cibleC = col + offset.X;
        const int32_t cibleL = row + offset.Y;
        // Fixed rows are not valid targets, so going above the first data row ends the run just as
        // leaving the grid does.
        continuer = cibleC >= 0 && cibleC < FColCount && cibleL >= FFixedRows && cibleL < FRowCount;
        // A step of one column goes on in its direction past columns that cannot be edited: from 0
        // with offset 1, if 1 is not editable, 2 is tried. Running off the edge ends the run.
        if (continuer && (offset.X == 1 || offset.X == -1)) {
            while (cibleC >= 0 && cibleC < FColCount && !editable(cibleC))
                cibleC += offset.X;
            continuer = cibleC >= 0 && cibleC < FColCount;
        } else if (continuer && offset.X != 0) {
            // A longer jump must land on an editable column; no neighbour is tried.
            continuer = editable(cibleC);
        }
        if (continuer) {
            col = cibleC;
            row = cibleL;
            // The selection follows the edited row, so the owner is notified at each move, even
            // within one row.
            FSelection = {uint32_t(row - FFixedRows + 1)};
            MoveCurrent(col, row, true, false);
            AfficherLigneSelectionnee();
            viewport()->update();
            NotifierSelection();
        } else {
            TerminerEdition();
        }
    }
    ModeState = 0;
    ReinitialiserOptionsEdition();
    if (OnDblClick)
        OnDblClick(this);
}

} // namespace orv

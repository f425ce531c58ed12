#pragma once
// The grid of the list screens: columns and rows of given sizes, the first rows fixed (the
// header), a current row and a creation mode; each cell is drawn by the painter the list is
// given, on a canvas, with the cell's state.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TCanevas;

// State of a drawn cell, as bits of a set.
enum TEtatCellule : uint8_t {
    gdSelected = 1u << 0,
    gdFocused = 1u << 1,
    gdFixed = 1u << 2,
};
using TEtatsCellule = uint8_t;

// The cell being drawn; a painter may change Rect for its caller.
struct TypeInfosCellule
{
    int32_t Col = 0;
    int32_t Row = 0;
    QRect Rect;
    TEtatsCellule State = 0;
};

// Options of the grid, as bits of a set (the second bit: the last fixed row is a filter row).
inline constexpr uint32_t OptionGrilleLigneFiltre = 1u << 1;

class TListeGrille : public QWidget
{
public:
    using TPeintreCellule = std::function<void(TCanevas& ACanevas, TypeInfosCellule& ACellule)>;

    explicit TListeGrille(QWidget* AParent = nullptr);
    ~TListeGrille() override;

    int NombreColonnes() const { return int(FLargeurs.size()); }
    int NombreLignes() const { return int(FHauteurs.size()); }
    // Columns of 64 pixels and rows of 24 by default.
    void SetNombreColonnes(int ANombre);
    void SetNombreLignes(int ANombre);
    void SetLargeurColonne(int ACol, int ALargeur);
    void SetHauteurLigne(int ARow, int AHauteur);
    int LargeurColonne(int ACol) const;
    int HauteurLigne(int ARow) const;

    int FixedRows = 1;
    uint32_t Options = 0;
    // A row being created is edited.
    bool AvecCreation = false;
    // The current row (its rank), −1 when none.
    int RangLigneCourante = -1;
    // The colour of the cells that cannot be edited (0x00BBGGRR).
    int32_t CouleurNonEditable = 0x00F0F0F0;
    int32_t GetCouleurNonEditable() const { return CouleurNonEditable; }

    // The cell's rectangle; empty outside the grid.
    QRect CellRect(int ACol, int ARow) const;
    // The rectangle covering the cells from (ACol1, ARow1) to (ACol2, ARow2).
    QRect BoxRect(int ACol1, int ARow1, int ACol2, int ARow2) const;

    void SetPeintreCellule(TPeintreCellule APeintre) { FPeintre = std::move(APeintre); }
    // Draws every cell on the canvas, selected rows with gdSelected and fixed rows with gdFixed.
    void DessinerCellules(TCanevas& ACanevas);

protected:
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    std::vector<int> FLargeurs;
    std::vector<int> FHauteurs;
    TPeintreCellule FPeintre;
};

} // namespace orv

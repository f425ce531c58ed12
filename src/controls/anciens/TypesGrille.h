#pragma once
// The value types of the cell grid: cell coordinates, options and the styles of its lines
// and title separators.

#include <cstdint>

namespace orv {

// A cell, column and row from 0.
struct TCoordonneeGrille
{
    int Colonne = 0;
    int Ligne = 0;
    friend bool operator==(const TCoordonneeGrille&, const TCoordonneeGrille&) = default;
};

// The top-left corner of the view: its column (X) and row (Y).
struct TGrilleCoord
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGrilleCoord&, const TGrilleCoord&) = default;
};

// A rectangle of cells from its top-left to its bottom-right cell.
struct TRectangleGrille
{
    TCoordonneeGrille HautGauche;
    TCoordonneeGrille BasDroite;
};

enum class TGrilleOption : uint8_t { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };

enum TEscapeOption : uint8_t {
    es_Clavier = 1u << 0,      // the Escape key
    es_ClickAilleurs = 1u << 1, // a click on the grid outside the cells
};
using TEscapeOptions = uint8_t;

enum class TScrollingOption : uint8_t {
    so_Continu,   // the thumb moves the view pixel by pixel
    so_Increments, // the thumb moves it by whole cells only
};

// Cells painted row by row or column by column.
enum class TPrioriteAffichage : uint8_t { paLignes, paColonnes };

enum class TDirectionStyle : uint8_t { dsHorizontal, dsVertical };

// Placement of the title labels; caBarre centres them on the lines between cells, with one
// label more than cells.
enum class TCadreAdjust : uint8_t { caBarre, caLeft, caCenter, caRight };

// The style of one grid line.
enum class TSeparateurGrille : uint8_t {
    ssDefaut,     // the default rule of the grid's groups
    ssSeparateur, // thick line
    ssPlein,      // full line
    ssDemi,       // dashes half a cell long
    ssTiers,      // short dashes of a quarter of a cell, in black
};

// The style of the separators between title labels.
enum class TypeSeparateur : uint8_t { sp_Aucun, sp_SimpleTrait, sp_Onglet, sp_OngletEspace, sp_Aplat };

} // namespace orv

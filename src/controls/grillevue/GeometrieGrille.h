#pragma once
// TGeometrieGrille: where the legends, rows, slices and lanes of a grid view fall, computed in
// oriented terms (x along the slices, y along the hours) whatever the orientation; the view
// transposes at the canvas (oToggle) when slices are rows. It knows the sizes of the grid (days,
// rows of a day, slices, lanes), the first slice and row shown and the pixel size of each; it
// converts cells to pixels and pixels to cells. Laying out happens on resize, orientation change
// and rebuild only; scrolling changes the first slice and row, never the pixel sizes.
//
//   TGeometrieGrille g;
//   g.Disposer(entrees, options.Taille);
//   TypeRectPixels r = g.CelluleEnPixels(CelluleGrille(0, 1, 0, 3), true);

#include "controls/grillevue/RectPixels.h"

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/TypesInfoGrille.h"

#include <QPoint>
#include <QSize>
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <limits>

namespace orv {

struct TypeOptionsGrilleTaille;

// How far a point lies beyond the visible cells, in slices and rows; (0, 0) inside; both
// DebordementAucuneCellule when there is no cell at all.
struct TypeDebordement
{
    int32_t DeltaTranches = 0;
    int32_t DeltaHoraires = 0;
    bool MemeCellule = false;
    bool AucuneCellule() const;
    bool EstDedans() const { return DeltaTranches == 0 && DeltaHoraires == 0; }
};
inline constexpr int32_t DebordementAucuneCellule = std::numeric_limits<int32_t>::max();

// The sizes a layout needs of the model.
struct TypeDimensionsGrille
{
    int32_t NbPlages = 0;
    int32_t NbHoraires = 0; // rows of one day
    int32_t NbTranches = 0;
    int32_t NbCouloirs = 0;
};

// What the layout is given: the client size on screen and the extents the two legends ask for,
// already in oriented terms (width along the slices).
struct TypeEntreesDisposition
{
    QSize Client;
    QSize oLegendeTranche;
    QSize oLegendeHoraire;
    TypeDimensionsGrille Dimensions;
};

// One axis fitted into a length of pixels.
struct TypeAjustementAxe
{
    int32_t Taille = 1;
    int32_t NbVisibles = 0;
    int32_t Premier = 0;
    bool ScrollNecessaire = false;
};

// Fits ATotal items from APremier into APixels, each between AMin and AMax pixels (AMin lowered to
// AMax when above it): all of them stretched up to AMax when they fit at AMin, else AMin each and
// as many as fit from APremier, kept so that the last ones fill the length.
TypeAjustementAxe AjusterAxe(int32_t APixels, int32_t AMin, int32_t AMax, int32_t APremier, int32_t ATotal);

// The font size that makes a text of ATexte pixels fit a rectangle of ARect pixels: the current
// size when it fits (or nearly), else reduced in proportion, never below AMin in absolute value
// (a negative size is a pixel height and keeps its sign).
int32_t TaillePoliceAdaptee(QSize ARect, QSize ATexte, int32_t ATaille, int32_t AMin);

class TGeometrieGrille
{
public:
    // ---- orientation
    bool TranchesVerticales() const { return FTranchesVerticales; }
    void SetTranchesVerticales(bool AValeur) { FTranchesVerticales = AValeur; }
    TypeRectPixels oToggle(const TypeRectPixels& R) const { return FTranchesVerticales ? R : R.Transposer(); }
    QPoint oToggle(QPoint P) const { return FTranchesVerticales ? P : QPoint(P.y(), P.x()); }
    QSize oToggle(QSize S) const { return FTranchesVerticales ? S : S.transposed(); }
    // A horizontal alignment becomes the matching vertical one and the reverse when slices are rows.
    Qt::Alignment oToggleAlignement(Qt::Alignment AAlignement) const;
    // The oriented side of a screen side (Qt::LeftEdge ...).
    Qt::Edge oCote(Qt::Edge ACote) const;

    // ---- layout
    // Lays the legends and cells out in the client area; the first slice and row shown are kept
    // where they still can be. Answers through AScrollTranches / AScrollHoraires whether each axis
    // needs scrolling.
    void Disposer(const TypeEntreesDisposition& AEntrees, const TypeOptionsGrilleTaille& ATaille, bool& AScrollTranches,
                  bool& AScrollHoraires);

    const TypeDimensionsGrille& Dimensions() const { return FDim; }
    const TypeRectPixels& oRectGrille() const { return FoRectGrille; }
    const TypeRectPixels& oRectLegendeHoraire() const { return FoRectLegendeHoraire; }
    const TypeRectPixels& oRectLegendeTranche() const { return FoRectLegendeTranche; }
    int32_t PixelsParHoraire() const { return FPixelsParHoraire; }
    int32_t PixelsParTranche() const { return FPixelsParTranche; }
    int32_t PixelsParPlage() const { return FPixelsParPlage; }
    int32_t TrancheScroll() const { return FTrancheScroll; }
    int32_t PlageScroll() const { return FPlageScroll; }
    int32_t HoraireScroll() const { return FHoraireScroll; }
    int32_t NbTranchesScroll() const { return FNbTranchesScroll; }
    int32_t NbHorairesEtendusVisiblesScroll() const { return FNbHorairesEtendusVisiblesScroll; }
    int32_t MargeScrollSeparateurs() const { return FMargeScrollSeparateurs; }
    int32_t EpaisseurSeparateur() const { return FEpaisseurSeparateur; }
    // Rows shown, the separator allowance taken off.
    int32_t NbHorairesVisibles() const { return FNbHorairesEtendusVisiblesScroll - FMargeScrollSeparateurs; }
    // The last slice drawn: the first plus those shown, within the model's slices.
    int32_t DerniereTrancheVisible() const;
    // The last visible row; true when it is the grid's very last row.
    bool DernierHoraireVisible(int32_t& APlage, int32_t& AHoraire) const;

    // ---- conversions (oriented)
    int32_t HoraireEnPixels(int32_t APlage, int32_t AHoraire) const;
    int32_t TrancheEnPixels(int32_t ATranche) const;
    // A display cell; lane 31 is the whole width; APleine false leaves the cell's top line and,
    // for lane 0, its left line out. Clipped to the cell area.
    TypeRectPixels CelluleEnPixels(const TypeCelluleGrille& ACellule, bool APleine) const;
    // A block's rectangle from the model's answer; empty when excluded or on invalid lanes.
    TypeRectPixels oBlocEnPixels(const TypeRectGrille& ARect, TypePresenceBlocGrille APresence) const;
    // One row and one lane of a block's rectangle.
    TypeRectPixels oSousRectBloc(const TypeRectPixels& AoRect, int32_t AHoraireRelatif, int32_t ACouloir) const;
    // The display cell under an oriented point (ADuree rows from it must fit when above 0: the
    // point is then clamped into the cells, the overflow kept for scrolling).
    TypeDebordement PixelsEnCellule(QPoint AoPoint, TypeCelluleGrille& ACellule, int32_t ADuree) const;

    int32_t EpaisseurCadre(const TypeOptionsGrilleTaille& ATaille) const;
    int32_t MargeDiagnostic() const;

    // ---- scrolling
    // Makes the slice and row the first ones shown, within bounds; false when nothing changed.
    bool DefilerVers(int32_t ATranche, int32_t APlage, int32_t AHoraire);
    bool DefilerDe(int32_t ADeltaTranches, int32_t ADeltaHoraires);

private:
    TypeDebordement Debordement(int32_t ATranche, int32_t APlage, int32_t AHoraire, int32_t ADuree) const;
    void CelluleSansDebordement(QPoint AoPoint, TypeCelluleGrille& ACellule) const;

    bool FTranchesVerticales = true;
    TypeDimensionsGrille FDim;
    TypeRectPixels FoRectGrille;
    TypeRectPixels FoRectLegendeHoraire;
    TypeRectPixels FoRectLegendeTranche;
    int32_t FPixelsParHoraire = 1;
    int32_t FPixelsParTranche = 0;
    int32_t FPixelsParPlage = 1;
    int32_t FTrancheScroll = 0;
    int32_t FPlageScroll = 0;
    int32_t FHoraireScroll = 0;
    int32_t FNbTranchesScroll = 0;
    int32_t FNbHorairesEtendusVisiblesScroll = 0;
    int32_t FMargeScrollSeparateurs = 0;
    int32_t FEpaisseurSeparateur = 0;
};

} // namespace orv

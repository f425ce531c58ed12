#pragma once
// The rectangle of a page lent to a printable to draw in. Inside it the printable works in rows
// of cells: a reference line moves down as rows are printed, a reserve can be kept at the
// bottom, and optional columns cut the width. All positions are device pixels of the page.
//
//   bloc.Reset(canevas, rect);
//   bloc.SetHauteurCellule(hauteurLigne);
//   bloc.EncadrerRect(bloc.GetLignes(0, 2), impTraitCadre);
//   bloc.AvancerLigneRef(2, true);

#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/Rect.h"

#include <QSize>

#include <cstdint>

namespace orv {

class TCanevasImp;

// A layout of columns across a block; grid and list columns derive from it.
class TColonnesImprimable
{
public:
    virtual ~TColonnesImprimable() = default;

    int32_t LargeurVisible() const { return FLargeurVisible; }
    int32_t NbColonnes() const { return GetNbColonnes(); }

    virtual int32_t GetNbColonnes() const = 0;
    // The left edge of a column, in pixels from the block's left edge (the right edge of the
    // column before it).
    virtual int32_t GetPositionColonne(int32_t ANumero) const = 0;
    virtual int32_t GetLargeurColonne(int32_t ANumero) const = 0;
    // The width the columns share; layouts recompute their widths from it.
    virtual void SetLargeurVisible(int32_t AValeur) { FLargeurVisible = AValeur; }

private:
    int32_t FLargeurVisible = 0;
};

class TBlocImpression
{
public:
    TCanevasImp* Canvas() const { return FCanvas; }
    const TRect& Rect() const { return FRect; }
    QSize Taille() const { return FTaille; }
    int32_t Reserve() const { return FReserve; }
    void SetReserve(int32_t AValeur) { FReserve = AValeur; }
    int32_t HauteurCellule() const { return FHauteurCellule; }
    int32_t NumLigneRef() const { return FNumLigneRef; }
    void SetNumLigneRef(int32_t AValeur) { FNumLigneRef = AValeur; }
    int32_t PosLigneRef() const { return FPosLigneRef; }
    void SetPosLigneRef(int32_t AValeur) { FPosLigneRef = AValeur; }
    TColonnesImprimable* Colonnes() const { return FColonnes; }

    // Takes the canvas and the rectangle, one row of the whole height, no columns.
    void Reset(TCanevasImp& ACanvas, const TRect& ARect);
    // Reference row 0, reference line 0, no reserve.
    void InitPositions();
    // The columns (not owned), given the block's width.
    void SetColonnes(TColonnesImprimable* AColonnes);
    // -1: the whole height still free.
    void SetHauteurCellule(int32_t AValeur);
    // Cuts the free height into that many rows; raises EExceptionImpression for 0 or less.
    void SetNbLignesLibres(int32_t AValeur);
    int32_t NbLignesLibres() const;
    // Down by whole rows; the reference row number follows when ANumeroSuit.
    void AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit);
    // Down by a fraction of a row (truncated); the row number stays.
    void AvancerLigneRef(double ADeltaLignes);
    // The reserve becomes one row under the reference line.
    void AvancerALaReserve();

    // ANbLignes rows from row ANumLigne, ANbCols columns from column ANumCol (a negative count:
    // to the right edge). Without columns only column 0 and the count -1 are possible
    // (EExceptionImpression otherwise).
    TRect GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbLignes, int32_t ANbCols) const;
    // From the first cell to the last, both included.
    TRect GetCellulesParRange(int32_t ANumLigne1, int32_t ANumCol1, int32_t ANumLigne2, int32_t ANumCol2) const;
    TRect GetCellule(int32_t ANumLigne, int32_t ANumCol) const;
    // Whole rows.
    TRect GetLignes(int32_t ANumLigne, int32_t ANbLignes) const;

    // The chosen sides; raises EExceptionImpressionAnnoncee when the rectangle leaves the block.
    void EncadrerRect(const TRect& ARect, TypeTraitsCellule ATraits) const;
    void PeindreRect(const TRect& ARect, TColor AColor) const;
    int32_t PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }
    // Every edge within the block's, edges included.
    bool ContientRect(const TRect& ARect) const;

private:
    TCanevasImp& CanvasExige() const;

    TCanevasImp* FCanvas = nullptr;
    TRect FRect;
    QSize FTaille;
    int32_t FReserve = 0;
    int32_t FHauteurCellule = 0;
    int32_t FNumLigneRef = 0;
    int32_t FPosLigneRef = 0;
    TColonnesImprimable* FColonnes = nullptr;
};

} // namespace orv

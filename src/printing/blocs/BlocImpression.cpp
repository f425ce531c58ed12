/*
 * Converts row and column numbers into page rectangles inside the block, and draws through the
 * canvas it was lent. Reset comes first, since it supplies the canvas and rectangle and drops the
 * columns; SetColonnes therefore follows it. The cell height, reserve and reference line then
 * decide where rows fall, and GetCellulesParNombre does the arithmetic for the other cell and row
 * queries.
 */
#include "printing/blocs/BlocImpression.h"

#include "printing/blocs/Messages.h"
#include "printing/dessin/ExceptionsImpression.h"

#include <cmath>

namespace orv {

void TBlocImpression::Reset(TCanevasImp& ACanvas, const TRect& ARect)
{
    FCanvas = &ACanvas;
    FRect = ARect;
    FTaille = QSize(ARect.Largeur(), ARect.Hauteur());
    InitPositions();
    FHauteurCellule = FTaille.height();
    FColonnes = nullptr;
}

void TBlocImpression::InitPositions()
{
    FNumLigneRef = 0;
    FPosLigneRef = 0;
    FReserve = 0;
}

void TBlocImpression::SetColonnes(TColonnesImprimable* AColonnes)
{
    FColonnes = AColonnes;
    if (FColonnes)
        FColonnes->SetLargeurVisible(FTaille.width());
}

void TBlocImpression::SetHauteurCellule(int32_t AValeur)
{
    // With a height of 300, a reserve of 60 and the line at 60, -1 gives 180.
    FHauteurCellule = AValeur == -1 ? FTaille.height() - FReserve - FPosLigneRef : AValeur;
}

void TBlocImpression::SetNbLignesLibres(int32_t AValeur)
{
    if (AValeur <= 0)
        throw EExceptionImpression(QString::fromUtf8(KMsgBlocNombreLignesNul));
    // Integer division leaves the remainder unused at the bottom: 238 free pixels in 4 rows give
    // 59 each, with 2 left over.
    FHauteurCellule = (FTaille.height() - FReserve - FPosLigneRef) / AValeur;
}

int32_t TBlocImpression::NbLignesLibres() const
{
    // A height of 0 or less yields 0 rows, which also avoids dividing by zero.
    return FHauteurCellule <= 0 ? 0 : (FTaille.height() - FReserve - FPosLigneRef) / FHauteurCellule;
}

void TBlocImpression::AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit)
{
    FPosLigneRef += ADeltaLignes * FHauteurCellule;
    if (ANumeroSuit)
        FNumLigneRef += ADeltaLignes;
}

void TBlocImpression::AvancerLigneRef(double ADeltaLignes)
{
    FPosLigneRef += static_cast<int32_t>(std::trunc(FHauteurCellule * ADeltaLignes));
}

void TBlocImpression::AvancerALaReserve()
{
    // FReserve itself is kept, so no free height remains afterwards and NbLignesLibres returns 0.
    FPosLigneRef = FTaille.height() - FReserve;
    FNumLigneRef = 0;
    FHauteurCellule = FReserve;
}

TRect TBlocImpression::GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbLignes,
                                            int32_t ANbCols) const
{
    TRect r;
    // Rows count from the reference row: with the line at 40, height 20 and reference row 2, row 2
    // starts 40 below the top and row 3 starts 60 below.
    r.Top = FRect.Top + FPosLigneRef + (ANumLigne - FNumLigneRef) * FHauteurCellule;
    r.Bottom = r.Top + ANbLignes * FHauteurCellule;
    if (!FColonnes) {
        if (ANumCol != 0 || ANbCols != -1)
            throw EExceptionImpression(QString::fromUtf8(KMsgBlocSansColonnes));
        r.Left = FRect.Left;
        r.Right = FRect.Right;
        return r;
    }
    r.Left = FRect.Left + FColonnes->GetPositionColonne(ANumCol);
    // The right edge is the position of the column after the last one, so a layout must also
    // answer for a number equal to its column count.
    r.Right = ANbCols < 0 ? FRect.Right : FRect.Left + FColonnes->GetPositionColonne(ANumCol + ANbCols);
    return r;
}

TRect TBlocImpression::GetCellulesParRange(int32_t ANumLigne1, int32_t ANumCol1, int32_t ANumLigne2,
                                           int32_t ANumCol2) const
{
    return GetCellulesParNombre(ANumLigne1, ANumCol1, ANumLigne2 - ANumLigne1 + 1, ANumCol2 - ANumCol1 + 1);
}

TRect TBlocImpression::GetCellule(int32_t ANumLigne, int32_t ANumCol) const
{
    // Without columns this raises even for column 0, because the count passed is 1 and not -1.
    return GetCellulesParNombre(ANumLigne, ANumCol, 1, 1);
}

TRect TBlocImpression::GetLignes(int32_t ANumLigne, int32_t ANbLignes) const
{
    return GetCellulesParNombre(ANumLigne, 0, ANbLignes, -1);
}

void TBlocImpression::EncadrerRect(const TRect& ARect, TypeTraitsCellule ATraits) const
{
    // With no side chosen, the bounds are not tested, so a rectangle outside the block is
    // accepted.
    if (ATraits == 0)
        return;
    if (!ContientRect(ARect))
        throw EExceptionImpressionAnnoncee(LoadResString(ImpressionBloc_RS_ZoneTropPetite));
    TDessinImp::EncadrerRect(CanvasExige(), ARect, ATraits);
}

void TBlocImpression::PeindreRect(const TRect& ARect, TColor AColor) const
{
    TDessinImp::PeindreRect(CanvasExige(), ARect, AColor);
}

bool TBlocImpression::ContientRect(const TRect& ARect) const
{
    return ARect.Left >= FRect.Left && ARect.Top >= FRect.Top && ARect.Right <= FRect.Right &&
           ARect.Bottom <= FRect.Bottom;
}

TCanevasImp& TBlocImpression::CanvasExige() const
{
    // FCanvas is null until Reset.
    if (!FCanvas)
        throw EExceptionImpression(QString::fromUtf8(KMsgBlocSansCanevas));
    return *FCanvas;
}

} // namespace orv

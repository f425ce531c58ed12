/*
 * Keeps a control's bounds and repaints them, with two coordinate systems: the grid's for bounds
 * and clipping, the control's own for painting and points. Moving or raising a control ends in
 * Invalidate, which hands the grid only the visible part. Updates of data go through the grid's
 * queue instead, under the control's number.
 */
#include "controls/grillevue/ControleGrille.h"

#include "controls/grillevue/SXGrille.h"

#include <QPainter>

namespace orv {

TSXControleGrille::TSXControleGrille(TSXGrille* AGrille, int32_t ATranche)
    : FGrille(AGrille), FTranche(ATranche), FNumero(TSXGrille::NumeroSuivant())
{
}

TSXControleGrille::~TSXControleGrille() = default;

void TSXControleGrille::SetRect(const QRect& ARect)
{
    if (ARect == FRect)
        return;
    // Invalidated before and after FRect changes, so that both the place left and the place taken
    // are repainted.
    Invalidate();
    FRect = ARect;
    Invalidate();
}

QRect TSXControleGrille::RectVisible() const
{
    QRect zone = FGrille->RectGrilleEcran();
    zone.setRight(zone.right() - 1);
    zone.setBottom(zone.bottom() - 1);
    return FRect.intersected(zone);
}

void TSXControleGrille::Invalidate() const
{
    const QRect r = RectVisible();
    if (!r.isEmpty())
        FGrille->update(r);
}

void TSXControleGrille::AmenerDevant() const
{
    FGrille->AmenerDevant(this);
    Invalidate();
}

void TSXControleGrille::Peindre(QPainter& APainter)
{
    if (FRect.isEmpty())
        return;
    APainter.save();
    // The clip is in grid coordinates, so it must be set before the painter moves to the control's
    // origin.
    APainter.setClipRect(FGrille->RectGrilleEcran());
    APainter.translate(FRect.topLeft());
    PeindreControle(APainter);
    APainter.restore();
}

QString TSXControleGrille::ProposerHint(TypeEtatShift, QPoint) const
{
    return {};
}

bool TSXControleGrille::SourisEnfoncee(Qt::MouseButton, TypeEtatShift, QPoint)
{
    return false;
}

void TSXControleGrille::PostActualiser(TypeMajGrille AMaj) const
{
    if (AMaj == TypeMajGrille::cMajAucune)
        return;
    FGrille->PosterActualiser(AMaj, FNumero);
}

// Opposite sides can both be returned on a narrow control: with width 6 and margin 4, x = 3 passes
// 3 <= 4 and 3 >= 2.
Qt::Edges TSXControleGrille::CotesProches(int32_t AX, int32_t AY, int32_t AMarge) const
{
    const TGeometrieGrille& g = FGrille->Geometrie();
    Qt::Edges r;
    if (AX <= AMarge)
        r |= g.oCote(Qt::LeftEdge);
    if (AX >= FRect.width() - AMarge)
        r |= g.oCote(Qt::RightEdge);
    if (AY <= AMarge)
        r |= g.oCote(Qt::TopEdge);
    if (AY >= FRect.height() - AMarge)
        r |= g.oCote(Qt::BottomEdge);
    return r;
}

} // namespace orv

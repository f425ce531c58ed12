#pragma once
// TSXControleGrille: the base of what lies on a grid's cells (course blocks, break lines). These
// are light objects, not widgets: the grid owns them, lays them out, paints them in its own paint
// pass in their order and hit-tests them from the last one, so that thousands of blocks cost no
// window each. Each has a serial number; a message posted on its behalf names it by that number,
// so that a control freed before the message arrives is simply not found.

#include "controls/grillemodele/ActionneurGrille.h"
#include "controls/grillemodele/CurseursApplication.h"
#include "controls/grillemodele/MajGrille.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace orv {

class TSXGrille;
class TSXPopupMenu;

class TSXControleGrille
{
public:
    TSXControleGrille(TSXGrille* AGrille, int32_t ATranche);
    virtual ~TSXControleGrille();
    TSXControleGrille(const TSXControleGrille&) = delete;
    TSXControleGrille& operator=(const TSXControleGrille&) = delete;

    TSXGrille* GrilleParente() const { return FGrille; }
    int32_t Tranche() const { return FTranche; }
    uint64_t Numero() const { return FNumero; }
    // Bounds in the grid's client coordinates.
    const QRect& Rect() const { return FRect; }
    void SetRect(const QRect& ARect);
    // The bounds within the cell area (shrunk by one pixel right and bottom).
    QRect RectVisible() const;
    // Repaints only the visible part.
    void Invalidate() const;

    // Recomputes the bounds from the grid's geometry.
    virtual void Retailler() = 0;
    // Paints the control at its place; the painter is clipped to the cell area.
    void Peindre(QPainter& APainter);
    // The hint at a point of the control; empty lets the grid give the cell's hint.
    virtual QString ProposerHint(TypeEtatShift AShift, QPoint APoint) const;
    // The context menu of the control, none by default; the grid pops it up.
    virtual TSXPopupMenu* GetPopupMenu() { return nullptr; }
    // A press at a point of the control; false passes it on to the grid.
    virtual bool SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint);
    // The pointer moved over the control, no button held; the control may choose its cursor.
    virtual void SourisDeplacee(TypeEtatShift, QPoint) {}
    // The cursor the grid shows over the control.
    virtual TypeCurseur Curseur() const { return crDefaut; }
    // Puts the control on top of the others, repainting only its visible part.
    void AmenerDevant() const;
    // Another control asked for an update of shared data.
    virtual void ActualiserSiPartage(const TSXControleGrille* ASender) = 0;
    // Posts the update code to the grid on behalf of this control (nothing for cMajAucune).
    void PostActualiser(TypeMajGrille AMaj) const;
    // The oriented sides near which a point of the control lies.
    Qt::Edges CotesProches(int32_t AX, int32_t AY, int32_t AMarge) const;

protected:
    // The control now stands in another slice (a template dragged across slices).
    void SetTranche(int32_t ATranche) { FTranche = ATranche; }
    // Paints in the control's own coordinates (0, 0 at its top left).
    virtual void PeindreControle(QPainter& APainter) = 0;

private:
    TSXGrille* FGrille;
    int32_t FTranche;
    uint64_t FNumero;
    QRect FRect;
};

} // namespace orv

#pragma once
// TSXGabaritDeplacement: the place a moved course is tried at, in one slice: a frame in the
// active colour while its slice is selected and in the passive one otherwise. A click selects
// or deselects its slice, or grabs it (by MethodeChoixGabarits); the pointer near an edge that
// the course may stretch shows a stretch cursor, and a drag then stretches that edge instead of
// moving the template; a double-click places the course, on every selected slice with Shift.

#include "controls/grillevue/Gabarit.h"

#include "controls/grillemodele/CurseursApplication.h"
#include "controls/grillemodele/OptionsGrille.h"

#include <QRect>

namespace orv {

class TSXGabaritDeplacement : public TSXGabarit
{
public:
    TSXGabaritDeplacement(TSXGrille* AGrille, TypeCouleurGrille ACouleurPassif, TypeCouleurGrille ACouleurActif, int32_t ATranche);

    TMarqueur* GetMarqueur() const override;
    // Lays the template over the marker's fixed position and works out which edges may stretch.
    void Retailler() override;
    bool SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint) override;
    // The pointer over the template: the edge under it, when it may stretch, gives the cursor.
    void SourisDeplacee(TypeEtatShift AShift, QPoint APoint) override;
    TypeCurseur Curseur() const override { return FCurseur; }
    TSXPopupMenu* GetPopupMenu() override;
    // Asks the grid to place the course on this slice, or on every selected slice; nothing
    // without a diagnosis controller, nor when the marker keeps to another single slice.
    void Placer(bool AForcerToutesTranches, bool AConfirmationObligatoire);
    // The cursor away from the edges: the double-click cursor once the marker left the course's
    // own place, the default one before.
    TypeCurseur CurseurSurGabarit() const;
    // Takes the oriented side as the edge to stretch when it may grow or shrink, with the cursor
    // that says which; false leaves everything as it was.
    bool ChoisirBordRetaille(Qt::Edge AoCote);

    // ---- the drag, driven by the grid
    // The drag starts: removed controls wait until it ends.
    void CommencerGlisser();
    // The drag ends: a stretch dropped with RetaillerSurDrop places the course at once, anything
    // else refreshes the templates.
    void FinirGlisser();
    // The template follows the marker's selection into another slice, on top of the others.
    void ChangerTranche(int32_t ATranche);
    // The last pointer position a drag step handled; false when it is the same as this one,
    // which is then kept.
    bool NouvellePosition(QPoint APoint);

    // The grab offset along the hours axis, in pixels rounded to rows.
    int32_t DeltaX() const { return FDeltaX; }
    int32_t DeltaY() const { return FDeltaY; }
    Qt::Edges oAugmentables() const { return FoAugmentables; }
    Qt::Edges oDiminuables() const { return FoDiminuables; }
    Qt::Edge oBordRetaille() const { return FoBordRetaille; }
    // The bounds when the stretch began; empty when none.
    const QRect& RectReferenceCurseur() const { return FRectReferenceCurseur; }
    // Whether a cursor is one of the six stretch cursors.
    static bool EstCurseurRetaillage(TypeCurseur ACurseur);

protected:
    void PeindreControle(QPainter& APainter) override;

private:
    TypeCouleurGrille FCouleurActif;
    TypeCouleurGrille FCouleurPassif;
    int32_t FDeltaX = 0;
    int32_t FDeltaY = 0;
    QPoint FOld{-1, -1};
    Qt::Edges FoAugmentables;
    Qt::Edges FoDiminuables;
    Qt::Edge FoBordRetaille = Qt::LeftEdge;
    QRect FRectReferenceCurseur;
    TypeCurseur FCurseur = crDefaut;
};

} // namespace orv

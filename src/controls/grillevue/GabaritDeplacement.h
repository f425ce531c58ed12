#pragma once
// TSXGabaritDeplacement: the place a moved course is tried at, in one slice: a frame in the
// active colour while its slice is selected and in the passive one otherwise. A click selects
// or deselects its slice (or grabs it, by MethodeChoixGabarits); a double-click places the
// course, on every selected slice with Shift.

#include "controls/grillevue/Gabarit.h"

#include "controls/grillemodele/OptionsGrille.h"

namespace orv {

class TSXGabaritDeplacement : public TSXGabarit
{
public:
    TSXGabaritDeplacement(TSXGrille* AGrille, TypeCouleurGrille ACouleurPassif, TypeCouleurGrille ACouleurActif, int32_t ATranche);

    TMarqueur* GetMarqueur() const override;
    void Retailler() override;
    bool SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint) override;
    TSXPopupMenu* GetPopupMenu() override;
    // Asks the grid to place the course on this slice, or on every selected slice; nothing
    // without a diagnosis controller, nor when the marker keeps to another single slice.
    void Placer(bool AForcerToutesTranches, bool AConfirmationObligatoire);
    // The grab offset along the hours axis, in pixels rounded to rows.
    int32_t DeltaX() const { return FDeltaX; }
    int32_t DeltaY() const { return FDeltaY; }

protected:
    void PeindreControle(QPainter& APainter) override;

private:
    TypeCouleurGrille FCouleurActif;
    TypeCouleurGrille FCouleurPassif;
    int32_t FDeltaX = 0;
    int32_t FDeltaY = 0;
};

} // namespace orv

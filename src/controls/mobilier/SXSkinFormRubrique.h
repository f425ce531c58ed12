#pragma once
// The form with the outline of a rubric card: a full-width title band over a narrower body,
// concave notches between them and rounded bottom corners, optionally framed in black. Its
// background takes the skin's second lightest colour.

#include "controls/mobilier/SXSkinForm.h"

#include <QRegion>

namespace orv {

class TSXSkinFormRubrique : public TSXSkinForm
{
public:
    explicit TSXSkinFormRubrique(QWidget* AParent = nullptr);

    bool AvecContour = false;
    int RayonCourbure() const { return FRayonCourbure; }
    int PlatArrondi() const { return FPlatArrondi; }
    int HauteurTitre() const { return FHauteurTitre; }

    // The outline of a W x H card with notch radius R, step P and title height T.
    static QRegion RegionRubrique(int W, int H, int R, int P, int T);

    // Translucency as a fraction of opacity; the blending value kept is the fraction times 255,
    // truncated.
    void ChangerTransparence(bool ARendreTransparente, double AValeurPercentTransp);
    bool AlphaBlend() const { return FAlphaBlend; }
    int AlphaBlendValue() const { return FAlphaBlendValue; }

protected:
    int32_t CouleurDeFond(const TJeuxCouleurs& AJeu) const override;
    virtual void AppliquerRegion();
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    int FRayonCourbure = 14;
    int FPlatArrondi = 3;
    int FHauteurTitre = 60;
    bool FAlphaBlend = false;
    int FAlphaBlendValue = 255;
};

} // namespace orv

/*
 * Draws layout marks on a page: dash-dot rectangles and lines, with a label in the same colour.
 * The pen is changed under a guard for the outline, then the label goes to TraceTexte, which
 * guards the font in the same way.
 */
#include "printing/dessin/TraceDebug.h"

#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/CanevasImp.h"

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t TaillePoliceTrace = 60;
constexpr int32_t TailleMinTrace = 5;

} // namespace

namespace TTraceDebug {

void TraceTexte(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor, const QString& ATexte)
{
    if (ATexte.isEmpty())
        return;
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Couleur = AColor;
    ACanvas.Police.SetTaille(TaillePoliceTrace);
    TDessinImp::EcrireTexteAjuste(ACanvas, ARect, ATexte, TailleMinTrace, taCenter, taCenter, true,
                                  QStringLiteral("."));
}

void TraceZone(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor, const QString& ATexte)
{
    TracerRectDebug(ACanvas, ARect, AColor);
    TraceTexte(ACanvas, ARect, AColor, ATexte);
}

void TraceTrait(TCanevasImp& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2, TColor AColor,
                const QString& ATexte, bool ATexteDessous)
{
    {
        // The inner scope ends this guard early, so the pen is back before the label is measured
        // and drawn.
        TStyloSauvegarde sauvegarde(ACanvas.Stylo);
        ACanvas.Stylo.Style = TPenStyle::psDashDot;
        ACanvas.Stylo.Couleur = AColor;
        TDessinImp::TracerTrait(ACanvas, AX1, AY1, AX2, AY2);
    }
    if (ATexte.isEmpty())
        return;
    // Measured with the canvas's own font, before TraceTexte raises it to 60, so the label is
    // fitted into a band of the caller's text height.
    const int32_t h = ACanvas.TextHeight(ATexte);
    const int32_t gauche = std::min(AX1, AX2);
    const int32_t droite = std::max(AX1, AX2);
    // For a line from (200, 50) to (100, 50) and a height of 12, the band runs from 100 to 200
    // across, and from 50 to 62 down when below or 38 to 50 when above.
    const TRect r = ATexteDessous ? TRect{gauche, AY1, droite, AY1 + h} : TRect{gauche, AY1 - h, droite, AY1};
    TraceTexte(ACanvas, r, AColor, ATexte);
}

} // namespace TTraceDebug

void TracerRectDebug(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor)
{
    TStyloSauvegarde sauvegarde(ACanvas.Stylo);
    ACanvas.Stylo.Style = TPenStyle::psDashDot;
    ACanvas.Stylo.Couleur = AColor;
    ACanvas.Rectangle(ARect);
}

void TracerRectDebugCoord(TCanevasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor AColor)
{
    TracerRectDebug(ACanvas, TRect{X1, Y1, X2, Y2}, AColor);
}

} // namespace orv

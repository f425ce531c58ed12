#pragma once
// The layout trace: when a report's trace option is on, zones and lines of the pages are
// outlined with dash-dot pens and labelled, to check a layout on paper. Every routine puts the
// canvas's pen (and font) back, also when drawing fails.

#include "printing/plateforme/CouleursImpression.h"
#include "printing/plateforme/Rect.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCanevasImp;

namespace TTraceDebug {

// The text centred in the rectangle in the colour, from a 60-point font reduced to fit (not
// below 5 pixels), cut with "." when it still does not fit. Nothing for an empty text.
void TraceTexte(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor, const QString& ATexte);
// The rectangle with a dash-dot pen of the colour (the brush as it is), then its text.
void TraceZone(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor, const QString& ATexte);
// The line with a dash-dot pen of the colour, its text one text height high just below the
// first point's ordinate when ATexteDessous, else just above it.
void TraceTrait(TCanevasImp& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2, TColor AColor,
                const QString& ATexte, bool ATexteDessous);

} // namespace TTraceDebug

// A rectangle with a dash-dot pen of the colour, the brush as it is.
void TracerRectDebug(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor);
void TracerRectDebugCoord(TCanevasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor AColor);

} // namespace orv

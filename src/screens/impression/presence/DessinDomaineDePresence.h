#pragma once
// The weeks band of the presence prints, drawn on a printed page: the months of the school year
// as alternating backgrounds (their names on the heading), and over them one box a week, filled
// in the weeks of presence. The band is the cell narrowed to the largest multiple of the number
// of weeks in pixels, so that every week gets the same width.
//
//   const TRect bande = RectangleBandeDomaineDePresence(cellule, 52);
//   PanelMois(imprimable, canvas, bande, premiereDate, 52, false, noirEtBlanc, fond1, fond2);
//   PanelDomaineRessourceCourante(imprimable, canvas, bande, 52, noirEtBlanc, presence, semaines);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/plateforme/Rect.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TCanevasImp;
class TImprimableOldListe;

// The cell from its left side, as wide as the largest multiple of ANombreSemaines it holds.
TRect RectangleBandeDomaineDePresence(const TRect& ACellule, int32_t ANombreSemaines);

// The months from the month of APremiereDate over ANombreSemaines weeks: each month a band of
// the rectangle (x of a day: its days from APremiereDate at the scale of the weeks, in
// thousandths of a pixel), filled alternately with the two colours (nothing in black and white),
// its long name centred when it fits, else its short name, shortened with "." when needed
// (AAfficheMois), a separator at each month's start inside the rectangle.
void PanelMois(const TImprimableOldListe& ABande, TCanevasImp& ACanvas, const TRect& ARect, TDateTime APremiereDate,
               int32_t ANombreSemaines, bool AAfficheMois, bool ANoirEtBlanc, TColor ACouleurAlternance1,
               TColor ACouleurAlternance2);

// One box a week over the middle half of the rectangle's height, framed in black; a week of
// APresence filled with the colour (grey in black and white), another left white.
void PanelDomaineRessourceCourante(const TImprimableOldListe& ABande, TCanevasImp& ACanvas, const TRect& ARect,
                                   int32_t ANombreSemaines, bool ANoirEtBlanc, TColor ACouleurPresence,
                                   const TypeDomaine& APresence);

} // namespace orv

#pragma once
// TImpressionReglette: a ruler of the school year drawn inside one cell of a printed list,
// either a row of week cells with the weeks of a week set filled, or a row of month bands.
// The course-start print draws its period column with it: the heading holds the month bands
// with their names, each course line the bands without names and the course's weeks over
// them. The user sets the flags and colours it wants between two drawings.
//
//   TImpressionReglette reglette(parametresTemps.PremiereDate());
//   reglette.FAvecTexteMois = true;
//   reglette.ImprimeTableauDesMois(imprimable, canevas, celluleTitre);
//   reglette.FAvecTexteMois = false;
//   reglette.ImprimeTableauDesSemaines(imprimable, canevas, cours.Domaine, celluleLigne);

#include "platform/rtl/DateTime.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/plateforme/Rect.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TCanevasImp;
class TImprimable;

// The fixed shades of a black-and-white ruler.
inline constexpr TColor clArgentReglette = 0x00C0C0C0;
inline constexpr TColor clGrisReglette = 0x00808080;

class TImpressionReglette
{
public:
    // The ruler over the school year starting on APremiereDate (the Monday of week 1), up to its
    // last date 364 days later.
    explicit TImpressionReglette(TDateTime APremiereDate);

    // The week cells of ADomaine in ARect: FNombreSemainesMax cells of the same whole width
    // (the remainder stays empty at the right), over the middle half of the height.
    void ImprimeTableauDesSemaines(const TImprimable& AImprimable, TCanevasImp& ACanvas, const TypeDomaine& ADomaine,
                                   const TRect& ARect) const;
    // The month bands from FPremiereDate to FDerniereDate in ARect, on the scale of the days.
    void ImprimeTableauDesMois(const TImprimable& AImprimable, TCanevasImp& ACanvas, const TRect& ARect) const;

    // Fixed grey shades replace the colours.
    bool FEnNoirEtBlanc = false;
    // The first month band and every second one after it.
    TColor FCouleurFond = clWhite;
    TColor FCouleurAlternee = clArgentReglette;
    bool FAvecTexteMois = false;
    bool FAvecFondMois = true;
    bool FAvecCadreMois = true;
    // Kept with the settings; painted bands always alternate.
    bool FAvecFondAlterne = true;
    TColor FCouleurPresence = clGrisReglette;
    bool FAvecTexteSemaine = false;
    bool FAvecFondSemaine = true;
    bool FAvecCadreSemaine = true;
    // Week numbers are calendar (ISO) week numbers rather than weeks of the school year.
    bool FSemaineCalendaire = false;
    TDateTime FPremiereDate;
    TDateTime FDerniereDate;
    int32_t FNombreSemainesMax = 52;
};

} // namespace orv

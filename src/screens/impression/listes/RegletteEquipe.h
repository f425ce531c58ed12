#pragma once
// TRegletteEquipe: the ruler of the school year above a teaching team printed over the user's
// weeks: a line of 52 numbered week cells, those of the period in red (grey in black and white),
// the others in the button-face colour, and under it a line of the months over the same 52
// weeks, each named by its long name, or its short one, when that fits, between vertical lines.
// The cells are (width of the line) / 52 pixels wide from its left edge; the months follow the
// days from the year's first date over 52 weeks.
//
//   TRegletteEquipe reglette(premiereDate, semainesCalendaires, periode, noirEtBlanc);
//   reglette.ImprimerSemaines(canevas, ligne2);
//   reglette.ImprimerMois(canevas, ligne3);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "printing/plateforme/Rect.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TCanevasImp;

class TRegletteEquipe
{
public:
    static constexpr int32_t NombreSemaines = 52;

    TRegletteEquipe(TDateTime APremiereDate, bool ASemainesCalendaires, const TypeDomaine& APeriode, bool ANoirEtBlanc);

    // The width of a week cell in a line of that width.
    static int32_t LargeurSemaine(int32_t ALargeurLigne) { return ALargeurLigne / NombreSemaines; }

    void ImprimerSemaines(TCanevasImp& ACanvas, const TRect& ALigne) const;
    // The vertical lines drawn with the canvas's pen; the names in its font, plain.
    void ImprimerMois(TCanevasImp& ACanvas, const TRect& ALigne) const;

private:
    TDateTime FPremiereDate;
    bool FSemainesCalendaires;
    TypeDomaine FPeriode;
    bool FNoirEtBlanc;
};

} // namespace orv

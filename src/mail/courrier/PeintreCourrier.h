#pragma once
// What is painted over a letter's page besides its text: the dashed outline of the envelope
// window on the first page while the letter is edited (never on paper), and the establishment
// header in its 67 × 22 mm box at 18 mm from the left and 19 mm from the top of the first page.
// Positions are in pixels of the canvas's resolution from the paper's top-left corner.

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCanevasImp;
class TParametresEtablissementEntete;
struct TRect;

// A window of 78 × 35 mm at 109 mm from the left and 44 mm from the top, silver, dashed, one
// pixel: on page 0 and only when not printing.
void DessineCadreAdresse(TCanevasImp& ACanvas, int APage, int AXRes, int AYRes, bool AImpression);
TRect RectCadreAdresse(int AXRes, int AYRes);

// The header box on page 0 (APage other than 0 draws nothing).
TRect RectEnteteEtablissement(int AXRes, int AYRes);
void DessinerEnteteSurCanevas(TCanevasImp& ACanvas, const TParametresEtablissementEntete& AEntete, int APage,
                              int AXRes, int AYRes);

// The text in the rectangle narrowed on each side by the width of "i" in the canvas's font, on a
// transparent background, placed by the text routines' flags (DT_CENTER, DT_RIGHT, DT_VCENTER,
// DT_BOTTOM): on one line unless AFormat asks for word breaking (DT_WORDBREAK), then on as many
// lines, cut at blanks, as the width needs and the height holds. The brush is put back.
void DessinerChaine(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, uint32_t AFormat);

} // namespace orv

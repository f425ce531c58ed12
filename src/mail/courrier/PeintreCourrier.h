#pragma once
// What is painted over a letter's page besides its text: the dashed outline of the envelope
// window on the first page while the letter is edited (never on paper), and the establishment
// header in its 67 × 22 mm box at 18 mm from the left and 19 mm from the top of the first page.
// Positions are in pixels of the canvas's resolution from the paper's top-left corner.

#include "platform/rtl/Possede.h"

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

} // namespace orv

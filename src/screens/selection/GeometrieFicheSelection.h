#pragma once
// Where the selection dialog opens and how tall it gets, as plain arithmetic on rectangles: the
// form applies it, the tests check it without a window.
//
//   TMesuresFicheSelection m;
//   m.HauteurLigne = 17; m.NombreLignes = 40; m.HauteurFixe = 120;
//   const int32_t h = HauteurFicheSelection(m, principale, top);
//   const QPoint p = PlacerFicheSelection(rectControle, principale, QSize(largeur, h), top);

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace orv {

// The measures the height depends on. The list always counts at least 8 rows.
struct TMesuresFicheSelection
{
    int32_t NombreLignes = 0;  // the list's rows, fixed rows included
    int32_t HauteurLigne = 17; // default row height; a grid line of 1 pixel follows each row
    int32_t HauteurFixe = 0;   // filters, sort strip, buttons, "Nouveau" strip, plus 1
};

// The smallest client height: three rows, the fixed panels and 3 pixels.
int32_t HauteurMinimaleFicheSelection(const TMesuresFicheSelection& AMesures);

// The client height for the rows, kept within the main window: a list that would overflow it and
// is taller than two thirds of it gets two thirds, or the room left below ATop minus 10 (when
// more than 150), or the smallest height.
int32_t HauteurFicheSelection(const TMesuresFicheSelection& AMesures, const QRect& APrincipale, int32_t ATop);

// The top-left corner next to the control that asked (screen coordinates): to its right and 12
// pixels above its top, kept inside the main window; to its left when the right side overflows,
// 50 pixels inside the main window when neither fits. An empty control rectangle keeps ATop.
QPoint PlacerFicheSelection(const QRect& AControle, const QRect& APrincipale, const QSize& ATaille, int32_t ATop);

} // namespace orv

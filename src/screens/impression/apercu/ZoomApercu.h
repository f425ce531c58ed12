#pragma once
// The rules of the print preview's zoom and page fields, apart from the window so that they
// can be checked on their own: the zoom is a percentage from 20 to 240 in steps of 20; fitting
// the page (or its width) in the view takes the largest whole percentage, less one, at which
// the page and its non-printable margins fit; the fields read what the user typed with or
// without their "%" or "Page" and give nothing for a text that is not a whole number.
//
//   ZoomPlus(220);                                   // 240
//   LireZoomSaisi(QStringLiteral("250 %"));          // 240
//   LirePageSaisie(QStringLiteral("Page 7"), 5);     // 5
//
// Threads: any.

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

// The zoom in percent, TypeZoom's range.
inline constexpr int32_t ZoomMinimum = 20;
inline constexpr int32_t ZoomMaximum = 240;
inline constexpr int32_t PasZoom = 20;
inline constexpr int32_t ZoomTailleReelle = 100;

int32_t BornerZoom(int64_t AZoom);
// +20, 240 above 220.
int32_t ZoomPlus(int32_t AZoom);
// -20, 20 below 40.
int32_t ZoomMoins(int32_t AZoom);
bool ZoomPlusPossible(int32_t AZoom);
bool ZoomMoinsPossible(int32_t AZoom);

// The zoom at which a page of APageMm (millimetres) fits in a view of ADisponibleMm; with
// ALargeurSeule only the widths count. A page without size gives the real size.
int32_t ZoomAjuste(QSizeF ADisponibleMm, QSizeF APageMm, bool ALargeurSeule);

// The zoom field's text up to its first "%", trimmed, read as a whole number and brought into
// 20..240; nothing when it is not a whole number.
std::optional<int32_t> LireZoomSaisi(const QString& ATexte);
// The page field's text after a leading word "Page" (else whole), read as a whole number and
// brought into 1..ANombrePages; nothing when it is not a whole number.
std::optional<int32_t> LirePageSaisie(const QString& ATexte, int32_t ANombrePages);
// What the fields show: "Page 3" and "100%".
QString TextePage(int32_t APage);
QString TexteZoom(int32_t AZoom);

} // namespace orv

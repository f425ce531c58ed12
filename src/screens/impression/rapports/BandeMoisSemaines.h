#pragma once
// The band of months over the week columns of a printed block (the weekly reports' first title
// line): walking the week columns from left to right, a month's cell runs until the week column
// where the month ends. A week that starts in the open month and ends in the next one closes it
// inside the column, after its last day still in the month, each day a sixth of the column
// (the edge rounded to the pixel); a week that already starts in a new month closes it at the column's left edge. The
// last week column closes the last month at its right edge.
//
//   const std::vector<TBandeMois> bandes = BandesMoisSemaines({{cellule1, 36}, {cellule2, 37}}, premiereDate);
//   ImprimerBandeMoisSemaines(imprimable, canvas, colonnes, premiereDate, clSilver);
//
// Threads: any for the bands; the drawing on the thread of the canvas.

#include "printing/plateforme/CouleursImpression.h"
#include "printing/plateforme/Rect.h"

#include <QDate>

#include <cstdint>
#include <vector>

namespace orv {

class TCanevasImp;
class TImprimableListe;

// One week column of the block: its cell on the band's line and its week number (from 1, the
// week of the year's first date).
struct TColonneSemaineMois
{
    TRect Cellule{};
    uint32_t Semaine = 0;
};

struct TBandeMois
{
    TRect Cellule{};
    // 1 to 12.
    int32_t Mois = 0;
};

// The cells of the months, left to right; none without week column. A cell that would be empty
// (a month that ends on the first day of a week column already closed) is left out.
std::vector<TBandeMois> BandesMoisSemaines(const std::vector<TColonneSemaineMois>& AColonnes, const QDate& APremiereDate);

// The bands drawn as title cells of the printable (long month names, the background given, framed).
void ImprimerBandeMoisSemaines(const TImprimableListe& AImprimable, TCanevasImp& ACanvas,
                               const std::vector<TColonneSemaineMois>& AColonnes, const QDate& APremiereDate,
                               TColor AFond);

} // namespace orv

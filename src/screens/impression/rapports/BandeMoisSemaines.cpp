/*
 * Cuts a line of week columns into one cell a month and draws these as title cells.
 * BandesMoisSemaines walks the columns once, carrying the open month and its left edge from one
 * column to the next, so the columns must come in left to right order. The drawing function adds
 * nothing to the geometry.
 */
#include "screens/impression/rapports/BandeMoisSemaines.h"

#include "printing/listesimprimables/ImprimableDeListes.h"
#include "values/temps/MethodesCalendrier.h"

#include <cmath>

namespace orv {

std::vector<TBandeMois> BandesMoisSemaines(const std::vector<TColonneSemaineMois>& AColonnes, const QDate& APremiereDate)
{
    std::vector<TBandeMois> bandes;
    // 0 means that no month is open yet, which holds until the first column.
    int32_t mois = 0;
    int32_t debut = 0;
    const auto fermer = [&](int32_t AFin, const TRect& AColonne) {
        // Skips a cell without width: if the last column, 100 to 160, has six days in the old
        // month, the new month opens at 160 and would also close there.
        if (mois != 0 && AFin > debut)
            bandes.push_back({TRect{debut, AColonne.Top, AFin, AColonne.Bottom}, mois});
    };
    for (const TColonneSemaineMois& c : AColonnes) {
        const TRect& col = c.Cellule;
        const QDate premier = APremiereDate.addDays(7 * (int64_t(c.Semaine) - 1));
        if (mois == 0) {
            mois = premier.month();
            debut = col.Left;
        } else if (premier.month() != mois) {
            // The week already starts in a new month (a week after a gap in the period).
            fermer(col.Left, col);
            mois = premier.month();
            debut = col.Left;
        }
        const QDate septieme = premier.addDays(6);
        if (septieme.month() != mois) {
            // The month ends inside the week: after its last day in the week.
            int32_t k = 6;
            // The week's first day is in the open month here, so the search ends at 0 at the
            // latest. For the week of 28 September it stops at k = 2, which puts the edge at 3/6
            // of the column.
            while (k > 0 && premier.addDays(k).month() != mois)
                --k;
            const int32_t x = col.Left + int32_t(std::lround(double(col.Right - col.Left) * (k + 1) / 6.0));
            fermer(x, col);
            mois = septieme.month();
            debut = x;
        }
    }
    if (!AColonnes.empty())
        fermer(AColonnes.back().Cellule.Right, AColonnes.back().Cellule);
    return bandes;
}

void ImprimerBandeMoisSemaines(const TImprimableListe& AImprimable, TCanevasImp& ACanvas,
                               const std::vector<TColonneSemaineMois>& AColonnes, const QDate& APremiereDate,
                               TColor AFond)
{
    for (const TBandeMois& b : BandesMoisSemaines(AColonnes, APremiereDate))
        AImprimable.EcrireCelluleTitre(ACanvas, b.Cellule, TMethodesCalendrier::StrNumeroMoisEnFrancais(uint8_t(b.Mois), true, true),
                                       AFond, true);
}

} // namespace orv

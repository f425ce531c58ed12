/*
 * Turns a teacher's apprenticeship figures into the eight texts of a recap row.
 * FiguresRecapitulatifCFA loads the inputs, computes the figures and keeps the weekly
 * contributions beside them; TextesRecapitulatifCFA then sums these over any set of weeks, so one
 * loading serves several rows.
 */
#include "printing/grillesimprimees/RecapitulatifCFA.h"

#include "rules/ressources/ChargementControleCFA.h"

#include <cmath>

namespace orv {

namespace {

// Centi-hours rounded to the minute (halves to even).
int32_t MinutesDeCentiemes(int64_t ACentiemes)
{
    return int32_t(std::nearbyint(double(ACentiemes) * 60.0 / 100.0));
}

} // namespace

std::array<QString, 8> TextesRecapitulatifCFA(const TFiguresRecapitulatifCFA& AFigures, const TypeDomaine& ASemaines)
{
    const TFiguresControleCFA& f = AFigures.Figures;
    // Summed in centi-hours and rounded once at the end: three weeks of 33 make 99, so 59 minutes,
    // where rounding each week to 20 would give 60. Week s is bit s of the mask but index s - 1 of
    // the array.
    int64_t apport = 0;
    for (uint32_t s = 1; s <= 52; ++s)
        if ((ASemaines.Masquee() >> s) & 1u)
            apport += AFigures.Apports[size_t(s - 1)];
    return {TexteMinutesPositives(MinutesDeCentiemes(apport)),
            TexteMinutesPositives(f.HebdoT1.SommeSurDomaine(ASemaines)),
            TexteMinutesPositives(f.HebdoT2Th.SommeSurDomaine(ASemaines)),
            TexteMinutesPositives(f.HebdoT2.SommeSurDomaine(ASemaines)),
            TexteMinutesPositives(f.HebdoDisponible.SommeSurDomaine(ASemaines)),
            TexteMinutesPositives(f.HebdoT3.SommeSurDomaine(ASemaines)),
            TexteMinutesPositives(f.HebdoA1.SommeSurDomaine(ASemaines)),
            TexteMinutesPositives(f.HebdoA2.SommeSurDomaine(ASemaines))};
}

std::optional<TFiguresRecapitulatifCFA> FiguresRecapitulatifCFA(TBaseXiOV& ABase, uint32_t AProfesseur,
                                                                const IParametresUtilisateurClient& AParametres,
                                                                TDateTime AAujourdhui)
{
    TEntreesControleCFA entrees;
    if (!ChargerEntreesControleCFA(ABase, AProfesseur, AParametres, AAujourdhui, entrees))
        return std::nullopt;
    TFiguresRecapitulatifCFA r;
    r.Figures = CalculerControleCFA(entrees);
    r.Apports = entrees.QuotitesHebdomadaires;
    return r;
}

} // namespace orv

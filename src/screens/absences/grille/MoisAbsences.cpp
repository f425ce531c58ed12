/*
 * Splits a school year into month tabs by calendar arithmetic, without keeping any state; tab 0 is
 * the month of the first date in each function.
 */
#include "screens/absences/grille/MoisAbsences.h"

#include <algorithm>

namespace orv {

namespace {

// The school year is 52 weeks from its first date.
constexpr double JoursAnnee = 364.0;

TDateTime PremierDuMois(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return EncodeDate(a, m, 1);
}

} // namespace

int32_t NombreMoisDansLaBase(TDateTime APremiereDate, TDateTime ADerniereDateCorrecte)
{
    int a1 = 0, m1 = 0, j1 = 0, a2 = 0, m2 = 0, j2 = 0;
    DecodeDate(APremiereDate, a1, m1, j1);
    DecodeDate(ADerniereDateCorrecte, a2, m2, j2);
    return m1 == m2 ? 13 : 12;
}

std::vector<TypeMoisOnglet> MoisOnglets(TDateTime APremiereDate, int32_t AMois)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(APremiereDate, a, m, j);
    std::vector<TypeMoisOnglet> r;
    for (int32_t i = 0; i < AMois; ++i) {
        // From September, tab 3 gives 9 + 3 = 12, the same year; tab 4 gives 13, hence month 1 of
        // the next. One carry is enough for 13 tabs.
        const int mois = m + i;
        r.push_back(mois > 12 ? TypeMoisOnglet{uint16_t(a + 1), uint16_t(mois - 12)}
                              : TypeMoisOnglet{uint16_t(a), uint16_t(mois)});
    }
    return r;
}

TBornesMois BornesMois(TDateTime APremiereDate, int32_t AOnglet)
{
    // IncMonth shortens the day when the month lacks it (31 August gives 30 September); returning
    // to the first of the month removes that effect.
    const TDateTime debutMois = PremierDuMois(IncMonth(APremiereDate, AOnglet));
    TBornesMois b;
    b.Debut = TDateTime(std::max(debutMois.Valeur(), APremiereDate.Valeur()));
    const TDateTime dernierJour(APremiereDate.Valeur() + JoursAnnee - 1.0);
    b.Fin = TDateTime(std::min(IncMonth(debutMois, 1).Valeur(), dernierJour.Valeur()));
    return b;
}

int32_t OngletMoisInitial(TDateTime APremiereDate, TDateTime AAujourdhui, int32_t ANombreMois)
{
    int a1 = 0, m1 = 0, j1 = 0, a = 0, m = 0, j = 0;
    DecodeDate(APremiereDate, a1, m1, j1);
    DecodeDate(AAujourdhui, a, m, j);
    // For a first date in September 2026, March 2027 gives 3 + 12 * 1 - 9 = 6.
    const int32_t onglet = m + 12 * (a - a1) - m1;
    return std::max(0, std::min(onglet, ANombreMois - 1));
}

} // namespace orv

#pragma once
// The months of the school year as the monthly absence entry shows them: one tab per month from
// the month of the year's first date (13 when the first and the last valid dates fall in the same
// month, 12 otherwise), the dates a tab's list covers, and the tab opened the first time.
//
//   const int32_t mois = NombreMoisDansLaBase(premiere, derniereCorrecte);
//   const TBornesMois bornes = BornesMois(premiere, 3);
//
// Threads: any.

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TypeMoisOnglet
{
    uint16_t Annee = 0;
    uint16_t Mois = 0;
    bool operator==(const TypeMoisOnglet&) const = default;
};

// The dates a month tab covers: from Debut (the first of the month, never before the year's
// first date) to the day before Fin (the first of the next month, never after the year's last
// day), that is up to the last place of the day before Fin.
struct TBornesMois
{
    TDateTime Debut;
    TDateTime Fin;
};

int32_t NombreMoisDansLaBase(TDateTime APremiereDate, TDateTime ADerniereDateCorrecte);
// The year and month of each tab, AMois tabs from the first date's month.
std::vector<TypeMoisOnglet> MoisOnglets(TDateTime APremiereDate, int32_t AMois);
TBornesMois BornesMois(TDateTime APremiereDate, int32_t AOnglet);
// The tab of today's month, the last tab after the year, the first before it.
int32_t OngletMoisInitial(TDateTime APremiereDate, TDateTime AAujourdhui, int32_t ANombreMois);

} // namespace orv

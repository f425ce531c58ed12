#pragma once
// TCalendrierFeries: the arithmetic of the holidays page over the school year that starts on a
// first Monday and covers 364 days (52 weeks): the month tabs, the 42 days a tab shows, the days
// inside the year, the holidays a rectangle of painted days adds or removes (one period per week
// row), and what a new first Monday would cut off. Days are whole day numbers (from 30/12/1899).
//
// The year is the first Monday and the 363 days after it: the day 364 days after the first
// Monday is the first day of the next year, outside for drawing, painting and clamping alike.
//
//   TCalendrierFeries annee(premierLundi);
//   annee.NombreOnglets();                       // 12 from January, 13 otherwise
//   annee.PeriodesRectangle(onglet, {0, 1}, {2, 2});   // two periods, one a week row
//
// Threads: any; a value.

#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeJourFerie;

// A range of whole days, both included.
struct TPeriodeJours
{
    int64_t Debut = 0;
    int64_t Fin = 0;
    friend bool operator==(const TPeriodeJours&, const TPeriodeJours&) = default;
};

class TCalendrierFeries
{
public:
    static constexpr int JoursAnnee = 364;
    static constexpr int Colonnes = 7;
    static constexpr int Lignes = 6;
    static constexpr int Cellules = Colonnes * Lignes;

    explicit TCalendrierFeries(int64_t APremierLundi = 0) : FPremierLundi(APremierLundi) {}

    int64_t PremierLundi() const { return FPremierLundi; }
    int64_t DernierJour() const { return FPremierLundi + JoursAnnee - 1; }
    bool DansAnnee(int64_t AJour) const { return AJour >= FPremierLundi && AJour <= DernierJour(); }

    // ---- month tabs: from the first Monday's month to December, then January up to and
    // including that month again when it is not January.
    int NombreOnglets() const;
    // The first day of the tab's month.
    QDate MoisOnglet(int AOnglet) const;
    // The month names of the tabs (ANomsMois: January first).
    QStringList TitresOnglets(const QStringList& ANomsMois) const;
    // The tab that shows the month of the day: 0 before the first Monday's month, the last tab
    // after it.
    int OngletDuJour(int64_t AJour) const;

    // ---- the 42 cells of a tab (column c, row r)
    // The Monday on or before the 1st of the tab's month.
    int64_t PremierJourAffiche(int AOnglet) const;
    int64_t JourCellule(int AOnglet, int AColonne, int ALigne) const
    {
        return PremierJourAffiche(AOnglet) + 7 * ALigne + AColonne;
    }
    // The periods of the rectangle between two cells, one per week row, clamped to the year;
    // rows wholly outside it give none.
    std::vector<TPeriodeJours> PeriodesRectangle(int AOnglet, QPoint ACelluleA, QPoint ACelluleB) const;

    // ---- a new first Monday
    // Some holiday lies partly or wholly outside the year that would start on ANouveauLundi.
    static bool FeriesHorsAnnee(const std::vector<TypeJourFerie>& AFeries, int64_t ANouveauLundi);

private:
    int64_t FPremierLundi;
};

// The holiday flag of a day among holidays sorted by start date that never overlap.
bool EstJourFerieParmi(const std::vector<TypeJourFerie>& AFeries, int64_t AJour);
// Whole day number of a date, and back.
int64_t JourDeDate(TDateTime ADate);
inline TDateTime DateDeJour(int64_t AJour) { return TDateTime(double(AJour)); }

} // namespace orv

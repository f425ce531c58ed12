#pragma once
// The periods the page of SMS sent may show over a school year: the whole year, then one entry
// per calendar month the year touches (the last month left out when the year ends on its 1st),
// each clipped to the year; the entry a pair of dates matches, and the order kept between a
// start and an end date the user changes one at a time.
//
//   TPeriodesSMSEnvoyes p(QDate(2026, 9, 3), QDate(2027, 7, 15));
//   p.Periode(1);                               // 3 to 30 September 2026
//   p.EntreeDesDates(QDate(2026, 10, 1), QDate(2026, 10, 31));   // 2: October
//
// Threads: any; the texts read the fixed French settings.

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

namespace orv {

class TPeriodesSMSEnvoyes
{
public:
    // The school year's first and last dates.
    TPeriodesSMSEnvoyes(const QDate& APremiere, const QDate& ADerniere);

    // Entry 0 is the whole year; then the months.
    int32_t NombreEntrees() const { return 1 + FNombreMois; }
    // "Année en cours", then "Septembre 2026"...
    QStringList Textes() const;
    // The dates of an entry (the whole year out of range).
    std::pair<QDate, QDate> Periode(int32_t AEntree) const;
    // The entry whose dates are exactly those; -1 when none.
    int32_t EntreeDesDates(const QDate& ADebut, const QDate& AFin) const;

    const QDate& Premiere() const { return FPremiere; }
    const QDate& Derniere() const { return FDerniere; }

private:
    QDate FPremiere;
    QDate FDerniere;
    int32_t FNombreMois = 0;
};

} // namespace orv

/*
 * Derives the month tabs, the day of each cell and the painted periods from a single stored
 * number, the first Monday. A tab index gives a month, the month gives the first day shown, and
 * every cell counts on from that day. The holiday checks at the end take their lists as arguments
 * and keep nothing.
 */
#include "screens/parametres/temps/CalendrierFeries.h"

#include "domain/matieres/JourFerie.h"

#include <algorithm>
#include <cmath>

namespace orv {

int64_t JourDeDate(TDateTime ADate)
{
    // The time of day is dropped: 45000.75 gives 45000.
    return int64_t(std::floor(ADate.Valeur()));
}

int TCalendrierFeries::NombreOnglets() const
{
    return JourEnQDate(FPremierLundi).month() == 1 ? 12 : 13;
}

QDate TCalendrierFeries::MoisOnglet(int AOnglet) const
{
    const QDate d = JourEnQDate(FPremierLundi);
    return QDate(d.year(), d.month(), 1).addMonths(AOnglet);
}

QStringList TCalendrierFeries::TitresOnglets(const QStringList& ANomsMois) const
{
    QStringList titres;
    for (int i = 0; i < NombreOnglets(); ++i) {
        const int mois = MoisOnglet(i).month();
        titres << (mois - 1 < ANomsMois.size() ? ANomsMois[mois - 1] : QString::number(mois));
    }
    return titres;
}

int TCalendrierFeries::OngletDuJour(int64_t AJour) const
{
    const QDate debut = JourEnQDate(FPremierLundi);
    const QDate jour = JourEnQDate(AJour);
    // From August 2026, a day in January 2027 gives 12 + 1 - 8 = 5, the sixth tab.
    const int ecart = (jour.year() - debut.year()) * 12 + jour.month() - debut.month();
    return std::clamp(ecart, 0, NombreOnglets() - 1);
}

int64_t TCalendrierFeries::PremierJourAffiche(int AOnglet) const
{
    const QDate premier = MoisOnglet(AOnglet);
    // Qt numbers Monday 1, so a month that starts on a Tuesday goes back one day and one that
    // starts on a Monday none.
    return QDateEnJour(premier) - (premier.dayOfWeek() - 1);
}

std::vector<TPeriodeJours> TCalendrierFeries::PeriodesRectangle(int AOnglet, QPoint ACelluleA, QPoint ACelluleB) const
{
    std::vector<TPeriodeJours> periodes;
    const int gauche = std::min(ACelluleA.x(), ACelluleB.x());
    const int droite = std::max(ACelluleA.x(), ACelluleB.x());
    const int haut = std::min(ACelluleA.y(), ACelluleB.y());
    const int bas = std::max(ACelluleA.y(), ACelluleB.y());
    for (int ligne = haut; ligne <= bas; ++ligne) {
        const int64_t debut = std::max(JourCellule(AOnglet, gauche, ligne), FPremierLundi);
        const int64_t fin = std::min(JourCellule(AOnglet, droite, ligne), DernierJour());
        // Clamping a row wholly outside the year leaves its start after its end, which drops it
        // here.
        if (debut <= fin)
            periodes.push_back({debut, fin});
    }
    return periodes;
}

bool TCalendrierFeries::FeriesHorsAnnee(const std::vector<TypeJourFerie>& AFeries, int64_t ANouveauLundi)
{
    const TCalendrierFeries annee(ANouveauLundi);
    return std::any_of(AFeries.begin(), AFeries.end(), [&](const TypeJourFerie& AFerie) {
        return !annee.DansAnnee(JourDeDate(AFerie.DateDebut)) || !annee.DansAnnee(JourDeDate(AFerie.DateFin));
    });
}

bool EstJourFerieParmi(const std::vector<TypeJourFerie>& AFeries, int64_t AJour)
{
    // The last holiday that starts on or before the day.
    auto apres = std::upper_bound(AFeries.begin(), AFeries.end(), AJour, [](int64_t AValeur, const TypeJourFerie& AFerie) {
        return AValeur < JourDeDate(AFerie.DateDebut);
    });
    // Also covers an empty list; stepping back from the beginning would be undefined.
    if (apres == AFeries.begin())
        return false;
    return JourDeDate(std::prev(apres)->DateFin) >= AJour;
}

} // namespace orv

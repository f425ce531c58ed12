/*
 * Keeps a resource's weekly texts and red flags in fixed arrays addressed by place from 1, cuts a
 * period to the weeks those arrays can hold, and words a week of the totals row. The setter and
 * the readers share one bounds check, so a place outside 1 to 52 gives a refusal or a blank and is
 * not used as an index. The stored text also carries state: "F" turns the value red and "I" the
 * background.
 */
#include "screens/impression/rapports/ValeursTauxOccupation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace orv {

namespace {

bool SemaineGardee(int32_t ANumSemaine)
{
    return ANumSemaine >= 1 && ANumSemaine <= NombreMaxSemainesTauxOccupation;
}

// Hours and minutes, the hours padded to four places: "  12h05".
QString DureeOccupation(int64_t AMinutes)
{
    // A negative duration prints as zero. Four is a minimum width: 10000 hours or more widen the
    // text instead of being cut.
    const int64_t m = std::max<int64_t>(AMinutes, 0);
    return QStringLiteral("%1h%2").arg(m / 60, 4, 10, QLatin1Char(' ')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TValeursTauxOccupation::TValeursTauxOccupation(uint32_t ARessource, QString ATotalDomaine)
    : FRessource(ARessource), FTotalDomaine(std::move(ATotalDomaine))
{
}

bool TValeursTauxOccupation::DefinirSemaine(int32_t ANumSemaine, QString ATexte, bool ACouleur)
{
    // The check comes before both writes, so a refused place leaves text and flag as they were.
    if (!SemaineGardee(ANumSemaine))
        return false;
    FValeursHebdo[size_t(ANumSemaine - 1)] = std::move(ATexte);
    FCouleurHebdo[size_t(ANumSemaine - 1)] = ACouleur;
    return true;
}

QString TValeursTauxOccupation::StrValeurHebdo(int32_t ANumSemaine) const
{
    return SemaineGardee(ANumSemaine) ? FValeursHebdo[size_t(ANumSemaine - 1)] : QString();
}

bool TValeursTauxOccupation::MettreValeurEnRouge(int32_t ANumSemaine) const
{
    return SemaineGardee(ANumSemaine) &&
           (FCouleurHebdo[size_t(ANumSemaine - 1)] || FValeursHebdo[size_t(ANumSemaine - 1)] == QLatin1String("F"));
}

bool TValeursTauxOccupation::MettreFondEnRouge(int32_t ANumSemaine) const
{
    return SemaineGardee(ANumSemaine) && FValeursHebdo[size_t(ANumSemaine - 1)] == QLatin1String("I");
}

TSemainesTauxOccupation SemainesTauxOccupation(const std::vector<uint32_t>& ASemainesPeriode)
{
    TSemainesTauxOccupation r;
    r.Tronquee = ASemainesPeriode.size() > size_t(NombreMaxSemainesTauxOccupation);
    // The smaller of the two lengths keeps the end iterator inside a period shorter than 52 weeks.
    r.Semaines.assign(ASemainesPeriode.begin(),
                      ASemainesPeriode.begin() + std::min<ptrdiff_t>(ptrdiff_t(ASemainesPeriode.size()),
                                                                      NombreMaxSemainesTauxOccupation));
    return r;
}

TSemainesTauxOccupation SemainesTauxOccupation(const TypeDomaine& APeriode)
{
    return SemainesTauxOccupation(APeriode.EnTableau());
}

QString TexteTotalHebdomadaire(const TTotalHebdomadaireOccupation& ATotal)
{
    // Tested before the availability, so an uncounted holiday week without available places still
    // reads "F", not "-".
    if (ATotal.SemaineFeriee && !ATotal.FeriesComptes)
        return QStringLiteral("F");
    // Also guards the division of the rate below.
    if (ATotal.Disponibilite == 0)
        return QStringLiteral("-");
    if (ATotal.EnTaux) {
        // Halves to even, as the display rounds.
        const double taux = std::nearbyint(double(ATotal.Numerateur) / double(ATotal.Disponibilite));
        return QString::asprintf("%3d", int(taux)) + QStringLiteral(" %");
    }
    QString texte = DureeOccupation(ATotal.Numerateur);
    if (!ATotal.DureeBrute) {
        // At least 1, as it divides. Multiplying by 60 first keeps the minutes: 7 places at 4 an
        // hour give 420 / 4 = 105, so 1h45.
        const int32_t parHeure = std::max(ATotal.PlacesParHeure, 1);
        texte += QStringLiteral(" / ") + DureeOccupation(ATotal.Disponibilite * 60 / parHeure);
    }
    return texte;
}

} // namespace orv

/*
 * Turns a teacher's weekly and monthly hours, quotas and thresholds into follow-up figures,
 * without touching anything but its arguments. DomaineRealiseCFA gives the realised weeks that go
 * into the entries, CalculerControleCFA fills the figures from those entries, and the remaining
 * volumes and texts are then read from the figures. Inside the computation the order matters: the
 * A1 and A2 totals reduce the quotas, the reduced service feeds the T3 minimum, and annual
 * overtime needs the weekly overtime first.
 */
#include "rules/ressources/ControleCFA.h"

#include "business/cumuls/MulDiv.h"
#include "values/temps/CustomTime.h"

#include <algorithm>
#include <cstdlib>

namespace orv {

namespace {

int32_t Minutes(int32_t ACentiemes)
{
    return TCustomTime::CentihourToMinute(ACentiemes);
}

// A quota reduced in the share of the service that A1 and A2 hours take; never negative (a
// service of 0 gives mulDiv's −1, so 0).
int32_t QuotiteReduite(int32_t AQuotite, int32_t AService, int32_t AReduction)
{
    // The ratio is in minutes and the quota in centi-hours, so the result stays in centi-hours:
    // 80000 with 6000 of 60000 minutes taken gives 72000. A reduction larger than the service also
    // ends at 0.
    return std::max(0, mulDiv(AQuotite, AService - AReduction, AService));
}

// The T1 limits: a cycle sums the plain T1 of CycleT1 weeks from its first one, a week compares
// its weighted T1. A cycle that would run past week 52 counts nothing.
void LimitesT1(const TEntreesControleCFA& E, TFiguresControleCFA& F)
{
    const int32_t cycle = E.Seuils.CycleT1;
    const int32_t maxCycle = Minutes(E.QuotiteT1MaxCycle);
    const int32_t maxHebdo = Minutes(E.QuotiteT1MaxHebdo);
    for (uint8_t w = 1; w <= 52; ++w) {
        // With a cycle of 3 the last start is week 50. Without a cycle limit HebdoT1Cycle is not
        // filled either.
        if (E.QuotiteT1MaxCycle > 0 && cycle > 0 && w + cycle - 1 <= 52) {
            int32_t somme = 0;
            for (int32_t k = 0; k < cycle; ++k)
                somme += E.HebdoT1.GetValeur(uint8_t(w + k));
            F.HebdoT1Cycle.SetValeur(w, somme);
            // Strictly above: a cycle exactly at the limit is not reported.
            if (somme > maxCycle)
                F.SemainesT1MaxCycleDepasse.Ajouter(w);
        }
        if (E.QuotiteT1MaxHebdo > 0 && E.HebdoT1Pondere.GetValeur(w) > maxHebdo)
            F.SemainesT1MaxHebdoDepasse.Ajouter(w);
    }
}

} // namespace

TFiguresControleCFA CalculerControleCFA(const TEntreesControleCFA& E)
{
    TFiguresControleCFA F;
    F.HebdoT1 = E.HebdoT1;
    F.HebdoT2 = E.HebdoT2;
    F.HebdoT3 = E.HebdoT3;
    F.HebdoA1 = E.HebdoA1;
    F.HebdoA2 = E.HebdoA2;
    F.HebdoT2Th = E.HebdoT2Th;
    F.DomaineRealise = E.DomaineRealise;
    F.CoefficientStatut = E.CoefficientStatut;
    F.QuotiteT1 = E.QuotiteT1;
    F.QuotiteT2 = E.QuotiteT2;
    F.QuotiteT3 = E.QuotiteT3;

    F.TotalT1 = F.HebdoT1.SommeSurDomaine(DomainePlein);
    F.TotalT3 = F.HebdoT3.SommeSurDomaine(DomainePlein);
    F.TotalA1 = F.HebdoA1.SommeSurDomaine(DomainePlein);
    F.TotalA2 = F.HebdoA2.SommeSurDomaine(DomainePlein);

    // Actualised quotas.
    const int32_t S = Minutes(E.QuotiteService);
    const int32_t R = F.TotalA1 + F.TotalA2;
    // With nothing to deduct, the stored T2 quota is kept as it is, not derived from T1, and a
    // service of 0 leaves the quotas intact.
    if (R == 0) {
        F.QuotiteT1Actualisee = E.QuotiteT1;
        F.QuotiteT2Actualisee = E.QuotiteT2;
        F.QuotiteT3Actualisee = E.QuotiteT3;
    } else {
        F.QuotiteT1Actualisee = QuotiteReduite(E.QuotiteT1, S, R);
        // Derived from the T1 quota just reduced, so it must come after it.
        F.QuotiteT2Actualisee = E.T2Theorique ? E.T2Theorique(F.QuotiteT1Actualisee) : 0;
        F.QuotiteT3Actualisee = QuotiteReduite(E.QuotiteT3, S, R);
    }
    // Not clamped, unlike the quotas: a service of 0 with 600 minutes of A1 gives -1000.
    F.QuotiteServiceActualisee = E.QuotiteService - TCustomTime::MinuteToCentihour(R);

    // T3 minimum: the full-time annual minimum for the months worked, in the share of the
    // annual threshold that the teacher's quota is.
    const int32_t x = mulDiv(Minutes(E.Seuils.T3MinParDefaut), E.NombreMoisDeTravail, 12);
    // A monthly quota replaces the yearly service here, which makes T3Min a monthly minimum: 11070
    // × 6000 / 86100 gives 771 minutes for 100 h a month.
    const int32_t Q = Minutes(E.QuotiteMensuelle != 0 ? E.QuotiteMensuelle : F.QuotiteServiceActualisee);
    F.T3Min = mulDiv(x, Q, Minutes(E.Seuils.SeuilHSA));
    // In the other mode T3Min is still reported, but a 0 here makes the later maxima keep the real
    // T3.
    const int32_t T3m = E.ModeCalculHS == TypeModeCalculHS::AvecT3Min ? F.T3Min : 0;

    // The weeks.
    const int32_t seuilHSS = Minutes(E.Seuils.SeuilHSS);
    const int32_t maxHSS = Minutes(E.Seuils.MaxHSS);
    for (uint8_t w = 1; w <= 52; ++w) {
        const int32_t t1 = F.HebdoT1.GetValeur(w), t2 = F.HebdoT2.GetValeur(w), t3 = F.HebdoT3.GetValeur(w);
        const int32_t a1 = F.HebdoA1.GetValeur(w), a2 = F.HebdoA2.GetValeur(w), t2th = F.HebdoT2Th.GetValeur(w);
        const int32_t s = t1 + t3 + a1;
        const int32_t q = Minutes(E.QuotitesHebdomadaires[w - 1]);
        int32_t disponible = 0;
        int32_t solde = 0;
        // T2 counts towards the threshold only: 34 h with 2 h of T2 passes 35 h, so both figures
        // stay 0 even if quota is left. The balance, unlike the available time, may go negative.
        if (t2 + s <= seuilHSS) {
            disponible = std::max(0, q - s - a2);
            solde = q - s - t2th - t2 - a2;
        }
        F.HebdoDisponible.SetValeur(w, disponible);
        F.HebdoSolde.SetValeur(w, solde);
        F.HebdoEcartT2Th.SetValeur(w, disponible - t2th);
        // Includes the time still available, so 30 h taught under a 35 h quota without A2 totals
        // 35 h.
        const int32_t total1 = disponible + s;
        F.HebdoTotal1.SetValeur(w, total1);
        F.HebdoTotal2.SetValeur(w, total1 + a2);
        // Excess is sought only when no time is available, since total1 would otherwise contain
        // hours not taught. 40 h against 35 h exceeds by 5 h, which the cap brings to 3 h.
        const int32_t exces = disponible <= 0 ? total1 - seuilHSS : 0;
        if (exces > 0 && E.QuotiteMensuelle == 0)
            F.HebdoHSS.SetValeur(w, std::min(exces, maxHSS));
    }
    LimitesT1(E, F);

    F.TotalT2Th = F.HebdoT2Th.SommeSurDomaine(DomainePlein);
    // The minimum raises only the overtime base; Total keeps the real T3.
    F.TotalT3PourHS = std::max(F.TotalT3, T3m);
    F.Total = F.TotalT1 + F.TotalT2Th + F.TotalT3 + F.TotalA1;
    F.TotalPourHS = F.TotalT1 + F.TotalT2Th + F.TotalT3PourHS + F.TotalA1;
    F.T1Disponible = Minutes(F.QuotiteT1Actualisee) - F.TotalT1;
    F.T3Disponible = Minutes(F.QuotiteT3Actualisee) - F.TotalT3;

    // Overtime.
    if (E.QuotiteMensuelle == 0) {
        const int32_t hss = F.HebdoHSS.SommeSurDomaine(DomainePlein);
        // Weekly overtime is taken out first so that no hour is paid twice; HC then takes what
        // remains above the service less A2. With S 60000, A2 1200, a base of 66000 and no HSS,
        // HSA is 0 and HC is 7200 minutes.
        F.HSA = std::max(0, F.TotalPourHS - hss - Minutes(E.Seuils.SeuilHSA));
        F.HC = std::max(0, F.TotalPourHS - hss - F.HSA - (S - F.TotalA2));
    } else {
        const int32_t QM = Minutes(E.QuotiteMensuelle);
        for (uint32_t m = 1; m <= TFixedArrayOfValeurMensuelle::NombreMois; ++m) {
            // A2 is added here, whereas the yearly branch deducts it from the service. The T3
            // minimum applies to each month separately.
            const int32_t mois = E.MoisT1.GetValeur(m) + E.MoisT2Th.GetValeur(m) + std::max(E.MoisT3.GetValeur(m), T3m)
                                 + E.MoisA1.GetValeur(m) + E.MoisA2.GetValeur(m);
            // A month under the quota gives 0 and does not offset another: 102 h and 110 h against
            // 100 h make 12 h.
            F.MensuelHCM.SetValeur(m, std::max(0, mois - QM));
            F.HC += F.MensuelHCM.GetValeur(m);
        }
        F.HSA = 0;
    }
    return F;
}

TypeDomaine DomaineRealiseCFA(TypeAffichageRealiseSemaineConcernee AMode, uint32_t ASemaineDuJour, const TypeDomaine& ADomaineAffichage)
{
    uint32_t derniere = 0;
    switch (AMode) {
    case TypeAffichageRealiseSemaineConcernee::SemainePrecedente:
        // The test for 0 keeps the unsigned subtraction from wrapping, which the cap below would
        // turn into a full year.
        derniere = ASemaineDuJour == 0 ? 0 : ASemaineDuJour - 1;
        break;
    case TypeAffichageRealiseSemaineConcernee::SemaineCourante:
        derniere = ASemaineDuJour;
        break;
    case TypeAffichageRealiseSemaineConcernee::SemaineFiltre:
        // Bit w stands for week w. Only the last shown week matters: weeks 3 to 20 shown give 1 to
        // 20 realised.
        for (uint32_t w = 52; w >= 1; --w)
            if ((ADomaineAffichage.Masquee() >> w) & 1u) {
                derniere = w;
                break;
            }
        break;
    }
    derniere = std::min<uint32_t>(derniere, 52);
    return derniere == 0 ? DomaineVide : TypeDomaine(TypeDomaine::BitsIntervalle(1, derniere));
}

TVolumesRestantsCFA VolumesRestantsCFA(const TFiguresControleCFA& F, TypeGenreAffichageVolumeRestant AGenre)
{
    // The weeks of the year outside the realised domain.
    const TypeDomaine apres = TypeDomaine(DomainePlein.Masquee() & ~F.DomaineRealise.Masquee());
    TVolumesRestantsCFA r;
    if (AGenre == TypeGenreAffichageVolumeRestant::VolumeRestantProgramme) {
        r.T1 = F.HebdoT1.SommeSurDomaine(apres);
        r.T2Th = F.HebdoT2Th.SommeSurDomaine(apres);
        r.T3 = F.HebdoT3.SommeSurDomaine(apres);
        r.A1 = F.HebdoA1.SommeSurDomaine(apres);
        r.A2 = F.HebdoA2.SommeSurDomaine(apres);
        return r;
    }
    const bool nonProgramme = AGenre == TypeGenreAffichageVolumeRestant::VolumeRestantTheoriqueNonProgramme;
    auto reste = [&](int32_t AQuotite, const TypeFixedArrayOfValeurHebdomadaire& ASerie) {
        // Starts from the stored quota, not the actualised one, and goes negative once the hours
        // exceed it. For 800 h with 20 h realised and 500 h programmed later, the result is 780 h,
        // or 280 h when nonProgramme is set.
        int32_t v = Minutes(AQuotite) - ASerie.SommeSurDomaine(F.DomaineRealise);
        if (nonProgramme)
            v -= ASerie.SommeSurDomaine(apres);
        return v;
    };
    // A1 and A2 stay 0 in these two kinds, as no quota is held for them.
    r.T1 = reste(F.QuotiteT1, F.HebdoT1);
    r.T2Th = reste(F.QuotiteT2, F.HebdoT2Th);
    r.T3 = reste(F.QuotiteT3, F.HebdoT3);
    return r;
}

QString TexteTempsDisponibleRealise(const TFiguresControleCFA& F)
{
    const int32_t v = F.TempsDisponibleRealise();
    if (v == 0)
        return {};
    // The sign is written here, so MinuteToString receives a positive value: -360 gives "- 6h00".
    if (v < 0)
        return QStringLiteral("- ") + TCustomTime::MinuteToString(std::abs(v));
    return TCustomTime::MinuteToString(v);
}

QString TexteMinutesPositives(int32_t AMinutes)
{
    return AMinutes <= 0 ? QString() : TCustomTime::MinuteToString(AMinutes);
}

} // namespace orv

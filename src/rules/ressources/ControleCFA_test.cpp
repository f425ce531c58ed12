#include "rules/ressources/ControleCFA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {
namespace {

constexpr int32_t Heures(int32_t h) { return h * 60; }

TEntreesControleCFA Entrees()
{
    TEntreesControleCFA e;
    e.QuotiteService = 143500; // 1435 h
    e.QuotiteT1 = 80000;
    e.QuotiteT2 = 40000;
    e.QuotiteT3 = 20000;
    e.NombreMoisDeTravail = 12;
    e.ModeCalculHS = TypeModeCalculHS::CalculReel;
    e.T2Theorique = [](int32_t AT1) { return AT1 / 2; };
    return e;
}

TEST(ControleCFA, SemaineAuDelaDuSeuilHebdomadaire)
{
    TEntreesControleCFA e = Entrees();
    e.QuotitesHebdomadaires.fill(3500);
    // Week 5: 36 h of T1 + T3 + A1 (1 h above the 35 h threshold); week 6: 40 h (5 h above,
    // capped at 3 h); week 7: 34 h of teaching and 2 h of T2 (T2 counts for the threshold, not
    // for the overtime); week 8: 30 h, the rest of the quota available.
    e.HebdoT1.SetValeur(5, Heures(30));
    e.HebdoT3.SetValeur(5, Heures(4));
    e.HebdoA1.SetValeur(5, Heures(2));
    e.HebdoT1.SetValeur(6, Heures(40));
    e.HebdoT1.SetValeur(7, Heures(34));
    e.HebdoT2.SetValeur(7, Heures(2));
    e.HebdoT1.SetValeur(8, Heures(30));
    e.HebdoT2Th.SetValeur(8, Heures(1));
    e.HebdoA2.SetValeur(8, Heures(0));
    e.HebdoA2.SetValeur(7, Heures(1));
    const TFiguresControleCFA f = CalculerControleCFA(e);
    // Total 2 is Total 1 and the week's A2.
    EXPECT_EQ(f.HebdoTotal2.GetValeur(7), f.HebdoTotal1.GetValeur(7) + Heures(1));
    EXPECT_EQ(f.HebdoTotal2.GetValeur(8), f.HebdoTotal1.GetValeur(8));

    struct Cas
    {
        uint8_t semaine;
        int32_t disponible, hss, total1, ecart;
    };
    const Cas cas[] = {
        {5, 0, Heures(1), Heures(36), 0},
        {6, 0, Heures(3), Heures(40), 0},
        {7, 0, 0, Heures(34), 0},
        {8, Heures(5), 0, Heures(35), Heures(4)},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(f.HebdoDisponible.GetValeur(c.semaine), c.disponible) << int(c.semaine);
        EXPECT_EQ(f.HebdoHSS.GetValeur(c.semaine), c.hss) << int(c.semaine);
        EXPECT_EQ(f.HebdoTotal1.GetValeur(c.semaine), c.total1) << int(c.semaine);
        EXPECT_EQ(f.HebdoEcartT2Th.GetValeur(c.semaine), c.ecart) << int(c.semaine);
    }
}

TEST(ControleCFA, QuotitesActualiseesParA1EtA2)
{
    struct Cas
    {
        const char* nom;
        int32_t service;
        int32_t a1, a2;
        int32_t t1, t2, t3, serviceActualise;
    };
    const Cas cas[] = {
        // No A1 nor A2: the stored quotas.
        {"sans A", 143500, 0, 0, 80000, 40000, 20000, 143500},
        // A tenth of the service in A1 + A2: each quota loses a tenth, T2 follows the status.
        {"un dixième", 100000, Heures(60), Heures(40), 72000, 36000, 18000, 90000},
        // No service: the reduced quotas are 0, the service goes negative.
        {"service nul", 0, Heures(10), 0, 0, 0, 0, -1000},
    };
    for (const Cas& c : cas) {
        TEntreesControleCFA e = Entrees();
        e.QuotiteService = c.service;
        e.HebdoA1.SetValeur(3, c.a1);
        e.HebdoA2.SetValeur(4, c.a2);
        const TFiguresControleCFA f = CalculerControleCFA(e);
        EXPECT_EQ(f.QuotiteT1Actualisee, c.t1) << c.nom;
        EXPECT_EQ(f.QuotiteT2Actualisee, c.t2) << c.nom;
        EXPECT_EQ(f.QuotiteT3Actualisee, c.t3) << c.nom;
        EXPECT_EQ(f.QuotiteServiceActualisee, c.serviceActualise) << c.nom;
    }
}

// 30 h of T1 every week of a 1435 h service: no weekly overtime (nothing above 35 h), the
// yearly T1 and the T3 minimum above the annual threshold are annual overtime; in real
// calculation the T3 minimum is not counted.
TEST(ControleCFA, MinimumT3EtHeuresSupplementairesAnnuelles)
{
    for (TypeModeCalculHS mode : {TypeModeCalculHS::AvecT3Min, TypeModeCalculHS::CalculReel}) {
        TEntreesControleCFA e = Entrees();
        e.ModeCalculHS = mode;
        for (uint8_t w = 1; w <= 52; ++w)
            e.HebdoT1.SetValeur(w, Heures(30));
        e.HebdoT3.SetValeur(1, Heures(2));
        const TFiguresControleCFA f = CalculerControleCFA(e);
        const bool avecMin = mode == TypeModeCalculHS::AvecT3Min;
        EXPECT_EQ(f.T3Min, 11070); // 184.5 h over twelve months at a full-time service
        EXPECT_EQ(f.TotalT3PourHS, avecMin ? 11070 : Heures(2));
        EXPECT_EQ(f.HebdoHSS.SommeSurDomaine(DomainePlein), 0);
        const int32_t pourHS = Heures(30 * 52) + (avecMin ? 11070 : Heures(2));
        EXPECT_EQ(f.TotalPourHS, pourHS);
        EXPECT_EQ(f.HSA, std::max(0, pourHS - Heures(1435)));
        EXPECT_EQ(f.HC, 0);
        EXPECT_EQ(f.T1Disponible, Heures(800) - Heures(30 * 52));
    }
}

TEST(ControleCFA, QuotiteMensuelleDonneLesHeuresComplementaires)
{
    TEntreesControleCFA e = Entrees();
    e.QuotiteMensuelle = 10000; // 100 h a month
    e.MoisT1.SetValeur(1, Heures(70));
    e.MoisT2Th.SetValeur(1, Heures(20));
    e.MoisT3.SetValeur(1, Heures(5));
    e.MoisA2.SetValeur(1, Heures(7)); // month 1: 2 h above
    e.MoisT1.SetValeur(2, Heures(110)); // month 2: 10 h above
    e.MoisT1.SetValeur(13, Heures(90)); // month 13: below
    e.HebdoT1.SetValeur(2, Heures(45)); // no weekly overtime with a monthly quota
    const TFiguresControleCFA f = CalculerControleCFA(e);
    EXPECT_EQ(f.HebdoHSS.SommeSurDomaine(DomainePlein), 0);
    EXPECT_EQ(f.HSA, 0);
    EXPECT_EQ(f.HC, Heures(12));
    // Each month's share is kept: the weekly follow-up shows it month by month.
    EXPECT_EQ(f.MensuelHCM.GetValeur(1), Heures(2));
    EXPECT_EQ(f.MensuelHCM.GetValeur(2), Heures(10));
    EXPECT_EQ(f.MensuelHCM.GetValeur(13), 0);
}

TEST(ControleCFA, SemainesRealisees)
{
    const TypeDomaine affichage(TypeDomaine::BitsIntervalle(3, 20));
    struct Cas
    {
        TypeAffichageRealiseSemaineConcernee mode;
        uint32_t semaineDuJour;
        TypeDomaine affichage;
        TypeDomaine attendu;
    };
    const auto semaines = [](uint32_t d, uint32_t f) { return TypeDomaine(TypeDomaine::BitsIntervalle(d, f)); };
    const Cas cas[] = {
        {TypeAffichageRealiseSemaineConcernee::SemainePrecedente, 10, affichage, semaines(1, 9)},
        {TypeAffichageRealiseSemaineConcernee::SemaineCourante, 10, affichage, semaines(1, 10)},
        {TypeAffichageRealiseSemaineConcernee::SemaineCourante, 0, affichage, DomaineVide},
        {TypeAffichageRealiseSemaineConcernee::SemainePrecedente, 1, affichage, DomaineVide},
        {TypeAffichageRealiseSemaineConcernee::SemaineCourante, 53, affichage, DomainePlein},
        {TypeAffichageRealiseSemaineConcernee::SemaineFiltre, 10, affichage, semaines(1, 20)},
        {TypeAffichageRealiseSemaineConcernee::SemaineFiltre, 10, DomaineVide, DomaineVide},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DomaineRealiseCFA(c.mode, c.semaineDuJour, c.affichage), c.attendu)
            << int(c.mode) << " " << c.semaineDuJour;
}

TEST(ControleCFA, RealiseEtRestant)
{
    TEntreesControleCFA e = Entrees();
    e.QuotitesHebdomadaires.fill(2000); // 20 h a week
    for (uint8_t w = 1; w <= 52; ++w)
        e.HebdoT1.SetValeur(w, Heures(10));
    e.HebdoT2Th.SetValeur(1, Heures(12)); // week 1: 10 h available, 12 h of T2 owed
    e.DomaineRealise = TypeDomaine(TypeDomaine::BitsIntervalle(1, 2));
    TFiguresControleCFA f = CalculerControleCFA(e);
    EXPECT_EQ(f.T1Realise(), Heures(20));
    EXPECT_EQ(f.TempsDisponibleRealise(), Heures(10 + 10 - 12));
    EXPECT_EQ(TexteTempsDisponibleRealise(f), QStringLiteral("8h00"));

    e.HebdoT2Th.SetValeur(2, Heures(14));
    f = CalculerControleCFA(e);
    EXPECT_EQ(f.TempsDisponibleRealise(), Heures(-6));
    EXPECT_EQ(TexteTempsDisponibleRealise(f), QStringLiteral("- 6h00"));

    e.HebdoT2Th.SetValeur(2, Heures(8));
    f = CalculerControleCFA(e);
    EXPECT_EQ(TexteTempsDisponibleRealise(f), QString());

    struct Cas
    {
        TypeGenreAffichageVolumeRestant genre;
        int32_t t1;
    };
    const Cas cas[] = {
        {TypeGenreAffichageVolumeRestant::VolumeRestantProgramme, Heures(500)},
        {TypeGenreAffichageVolumeRestant::VolumeRestantTheorique, Heures(800 - 20)},
        {TypeGenreAffichageVolumeRestant::VolumeRestantTheoriqueNonProgramme, Heures(800 - 20 - 500)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(VolumesRestantsCFA(f, c.genre).T1, c.t1) << int(c.genre);
}

// The T1 limits, one case a row: the weeks over the weekly limit (weighted T1) and the weeks
// whose cycle (plain T1 of CycleT1 weeks from there) is over the cycle limit.
TEST(ControleCFA, SemainesAuDelaDesLimitesT1)
{
    struct Cas
    {
        const char* nom;
        int32_t maxHebdo, maxCycle, cycle;
        std::vector<std::pair<uint8_t, int32_t>> t1, t1Pondere;
        std::vector<uint32_t> hebdo, parCycle;
    };
    const std::vector<Cas> cas = {
        {"over in week 3 only", 2000, 0, 3, {{3, Heures(25)}}, {{3, Heures(25)}}, {3}, {}},
        {"exactly at the limit", 2000, 0, 3, {{3, Heures(20)}}, {{3, Heures(20)}}, {}, {}},
        {"weighted, not plain, hours count for the week", 2000, 0, 3, {{3, Heures(25)}}, {{3, Heures(18)}}, {}, {}},
        {"no weekly limit", 0, 0, 3, {{3, Heures(60)}}, {{3, Heures(60)}}, {}, {}},
        {"within per cycle", 0, 6000, 3, {{1, Heures(20)}, {2, Heures(20)}, {3, Heures(20)}}, {}, {}, {}},
        {"over per cycle: each cycle that holds the weeks", 0, 6000, 3,
         {{4, Heures(20)}, {5, Heures(20)}, {6, Heures(21)}}, {}, {}, {4}},
        {"a cycle of two weeks", 0, 5000, 2, {{10, Heures(30)}, {11, Heures(30)}}, {}, {}, {10}},
        {"cycle beyond week 52 counts nothing", 0, 1000, 3, {{51, Heures(20)}, {52, Heures(20)}}, {}, {}, {49, 50}},
        {"a cycle of 0 weeks checks nothing", 0, 1000, 0, {{5, Heures(20)}}, {}, {}, {}},
    };
    for (const Cas& c : cas) {
        TEntreesControleCFA e = Entrees();
        e.QuotiteT1MaxHebdo = c.maxHebdo;
        e.QuotiteT1MaxCycle = c.maxCycle;
        e.Seuils.CycleT1 = c.cycle;
        for (const auto& [w, v] : c.t1)
            e.HebdoT1.SetValeur(w, v);
        for (const auto& [w, v] : c.t1Pondere)
            e.HebdoT1Pondere.SetValeur(w, v);
        const TFiguresControleCFA f = CalculerControleCFA(e);
        EXPECT_EQ(f.SemainesT1MaxHebdoDepasse.EnTableau(), c.hebdo) << c.nom;
        EXPECT_EQ(f.SemainesT1MaxCycleDepasse.EnTableau(), c.parCycle) << c.nom;
    }
}

} // namespace
} // namespace orv

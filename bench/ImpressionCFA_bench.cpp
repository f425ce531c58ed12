// The prints of the apprenticeship-centre teachers over the test world's base grown to n teachers
// (50 and 400), each with figures of his own over the 52 weeks:
//   ApercuRecapitulatif/n:   the annual recap's preview of every teacher (rows built, each
//                            teacher's figures computed, every page laid out and freed);
//   ApercuBaseStatutaire/n:  the statutory base's preview the same way;
//   ApercuTempsNonUtilise/n: the unused-time print's preview the same way, through the test
//                            dialog that drives its rows and printable;
//   ApercuSuiviHebdomadaire/n: the weekly follow-up's preview of n teachers of the follow-up's
//                            model (52 week lines and the cumul lines each, a fresh page each);
//   AffichageRecapitulatif/n: beside them, the annual-recap display's own preparation of the same
//                            teachers (the list filled, every recap cell of every row computed).
// Reported: the time per teacher ("par_enseignant") and, after the runs, each size's time as a
// multiple of the previous one's: near linear is aimed at, at most 12 times the time for 8
// times the teachers.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_cfa.

#include "ExecutionBancs.h"
#include "ImpressionListeBancs.h"

#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"
#include "screens/impression/cfa/FicheImpEnseignantRealiseParSemaine.h"
#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"
#include "screens/impression/cfa/FicheImpEnseignantVisualisationTempsNonUtilise.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"
#include "screens/cfa/testing/MondeSuiviHebdomadaireCFAEssai.h"
#include "screens/impression/cfa/testing/MondeImpressionCFAEssai.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "users/parametres/InfosListes.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

using namespace orv;

// n teachers, listed in creation order, each with his own weeks.
Possede<test::TMondeImpressionCFAEssai> MondeImpressionCFABanc(uint32_t AProfs)
{
    test::ChargerPolicesImpressionEssai();
    auto m = FairePossede<test::TMondeImpressionCFAEssai>();
    m->Listes_.Affichage = QStringLiteral("CFARECAPANNUEL");
    std::vector<uint32_t> tous;
    for (uint32_t i = 0; i < AProfs; ++i) {
        const uint32_t p = m->Listes_.Prof(QStringLiteral("Prof %1").arg(i * 7919 % AProfs), QStringLiteral("P"));
        TEntreesControleCFA& e = m->Listes_.Entrees[p];
        e.QuotiteService = 100000 + int32_t(i % 7) * 1000;
        e.QuotiteT1 = 60000;
        e.QuotiteT3 = 10000;
        e.QuotitesHebdomadaires.fill(3500);
        for (uint8_t s = 1; s <= 52; ++s) {
            e.HebdoT1.SetValeur(s, int32_t((i + s) % 20) * 60);
            e.HebdoT3.SetValeur(s, int32_t((i * s) % 5) * 60);
        }
        e.HebdoA1.SetValeur(3, int32_t(i % 3) * 600);
        e.DomaineRealise = TypeDomaine(TypeDomaine::BitsIntervalle(1, 20));
        m->Listes_.Modifier(p, [&e](TypeRessource& R) {
            R.QuotiteService = e.QuotiteService;
            R.QuotiteT1 = e.QuotiteT1;
            R.QuotiteT3 = e.QuotiteT3;
        });
        tous.push_back(p);
    }
    m->Tous = tous;
    return m;
}

template <class TFiche>
void BM_Apercu(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    auto monde = MondeImpressionCFABanc(n);
    TFiche fiche(*monde);
    fiche.Init({QStringLiteral("PROFESSEURS"), QStringLiteral("CFARECAPANNUEL")}, nullptr, nullptr, QStringLiteral("Banc"));
    bench::MesurerApercuListe(AEtat, fiche, n, "par_enseignant");
}

void BM_ApercuRecapitulatif(benchmark::State& AEtat)
{
    BM_Apercu<TFicheImpEnseignantRecapitulatifAnnuel>(AEtat);
}

void BM_ApercuBaseStatutaire(benchmark::State& AEtat)
{
    BM_Apercu<TFicheImpEnseignantBaseAnnuStat>(AEtat);
}

void BM_ApercuTempsNonUtilise(benchmark::State& AEtat)
{
    BM_Apercu<TFicheImpEnseignantVisualisationTempsNonUtilise>(AEtat);
}

// The weekly follow-up of n teachers: 52 week lines and three cumul lines each, from the
// follow-up's model, every page laid out.
void BM_ApercuSuiviHebdomadaire(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    auto monde = MondeImpressionCFABanc(0);
    test::TMondeSuiviHebdomadaireCFAEssai suivis;
    std::vector<uint32_t> profs;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t p = suivis.Ajouter(QStringLiteral("Prof %1").arg(i), 3000 + int32_t(i % 5) * 100);
        for (uint8_t s = 1; s <= 52; ++s)
            suivis.Entrees[p].HebdoT1.SetValeur(s, int32_t((i + s) % 20) * 60);
        if (i % 2)
            suivis.Profs[p].QuotiteMensuelle = 5000;
        profs.push_back(p);
    }
    suivis.Selection = {profs.front()};
    TSuiviHebdomadaireCFA suivi(suivis);
    suivi.InitialiserListes();
    suivi.PreparerAffichageSuivi(false);
    suivi.InitialiserLignesTotauxSuivi({});
    suivi.CalculerTotauxPremierEnseignant();
    monde->Suivi = &suivi;
    monde->Tous = profs;
    TFicheImpEnseignantRealiseParSemaine fiche(*monde);
    fiche.Init({QStringLiteral("PROFESSEURS"), QStringLiteral("CFASUIVIHEBDO")}, nullptr, nullptr, QStringLiteral("Banc"));
    bench::MesurerApercuListe(AEtat, fiche, n, "par_enseignant");
}

void BM_AffichageRecapitulatif(benchmark::State& AEtat)
{
    using CP = TypeColonneProf;
    const uint32_t n = uint32_t(AEtat.range(0));
    ReinitialiserInfosListes();
    auto monde = MondeImpressionCFABanc(n);
    Possede<TFicheListeProfesseursCFA> e(TImplFrameAffichage::Construire<TFicheListeProfesseursCFA>(nullptr, monde->Listes_));
    e->InitialiserListe();
    const std::vector<CP> colonnes{CP::ColProfApportAnnuel, CP::ColProfT1,          CP::ColProfT2Th,
                                   CP::ColProfT3,           CP::ColProfT1Annuel,    CP::ColProfT2ThAnnuel,
                                   CP::ColProfT3AnnuelPourHS, CP::ColProfA1,        CP::ColProfT1Disponible,
                                   CP::ColProfT3Disponible, CP::ColProfHSS,         CP::ColProfHSA,
                                   CP::ColProfA2,           CP::ColProfHC};
    for (auto _ : AEtat) {
        e->ActualiserListe();
        const uint32_t lignes = e->TableAffichage()->NombreArticlesVisibles();
        for (uint32_t r = 1; r <= lignes; ++r)
            for (const CP c : colonnes)
                benchmark::DoNotOptimize(e->Cellule(c, r).Texte.size());
    }
    AEtat.counters["par_enseignant"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    e.reset();
    ReinitialiserInfosListes();
}

BENCHMARK(BM_ApercuRecapitulatif)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApercuBaseStatutaire)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApercuTempsNonUtilise)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApercuSuiviHebdomadaire)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AffichageRecapitulatif)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ApercuRecapitulatif", 12, 8},
                                      {"BM_ApercuBaseStatutaire", 12, 8},
                                      {"BM_ApercuTempsNonUtilise", 12, 8},
                                      {"BM_ApercuSuiviHebdomadaire", 12, 8},
                                      {"BM_AffichageRecapitulatif", 12, 8}});
}

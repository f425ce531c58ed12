// The annual recap of the apprenticeship teacher list, offscreen, over the test world's base
// grown to n teachers (30 and 300), each with figures of his own:
//   PagesRecap/n:  the list scrolled page by page from the top to the bottom, each page painted
//                  (QWidget::grab of the list control).
// Reported per page: the time (flat in n is aimed at: a page paints its own rows only) and the
// number of figure computations a page costs ("calculs_par_page"; one per figure cell of the
// page's rows, none for the names).
// Each run starts from the top: it once took its page size from the grid as the run before left
// it, scrolled to the bottom, where it shows only the rows left there (two at 300 teachers, four
// at 30), and so painted 146 pages a run for 300 teachers instead of 22: x15.4 to x18.8 for x10
// (bound x12) at 0.33 ms a page either way. From the top: 3 and 22 pages, x8.1 (Release, one core
// beside eleven busy ones).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_liste_professeurs_cfa.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/testing/MondeListesProfesseursCFAEssai.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <memory>

namespace {

using namespace orv;

Possede<test::TMondeListesProfesseursCFAEssai> MondeRecapCFA(uint32_t AProfs)
{
    auto m = FairePossede<test::TMondeListesProfesseursCFAEssai>();
    m->Affichage = QStringLiteral("CFARECAPANNUEL");
    for (uint32_t i = 0; i < AProfs; ++i) {
        const uint32_t p = m->Prof(QStringLiteral("Prof %1").arg(i * 7919 % AProfs), QStringLiteral("P"));
        TEntreesControleCFA& e = m->Entrees[p];
        e.QuotiteService = 100000 + int32_t(i % 7) * 1000;
        e.QuotiteT1 = 60000;
        e.QuotiteT3 = 10000;
        e.QuotitesHebdomadaires.fill(3500);
        for (uint8_t s = 1; s <= 52; ++s) {
            e.HebdoT1.SetValeur(s, int32_t((i + s) % 20) * 60);
            e.HebdoT3.SetValeur(s, int32_t((i * s) % 5) * 60);
        }
        e.HebdoA1.SetValeur(3, int32_t(i % 3) * 600);
    }
    return m;
}

void BM_PagesRecap(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeRecapCFA(uint32_t(AEtat.range(0)));
    Possede<TFicheListeProfesseursCFA> e(
        TImplFrameAffichage::Construire<TFicheListeProfesseursCFA>(nullptr, *monde));
    e->InitialiserListe();
    e->ActualiserListe();
    TypeInfoRetaillage info;
    info.IndiceLargeur = 4;
    QRect r(0, 0, 1200, 400);
    e->RetaillerAffichage(&info, r);
    e->show();
    TOzMStringList& grille = *e->Liste()->Liste();
    int64_t pages = 0;
    const int calculsAvant = monde->Calculs;
    QImage derniere;
    for (auto _ : AEtat) {
        // The rows a page shows, counted from the top: left at the bottom by the last run, the
        // grid shows only the rows left there, and the pages would be counted on those.
        grille.SetTopRow(grille.FixedRows());
        const int32_t parPage = std::max(1, grille.VisibleRowCount());
        for (int32_t haut = grille.FixedRows(); haut < grille.RowCount(); haut += parPage) {
            grille.SetTopRow(haut);
            derniere = e->Liste()->grab().toImage();
            benchmark::DoNotOptimize(derniere.constBits());
            ++pages;
        }
    }
    bench::ExigerPeinture(AEtat, derniere);
    AEtat.counters["pages"] = benchmark::Counter(double(pages));
    AEtat.counters["temps_par_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AEtat.counters["calculs_par_page"] = benchmark::Counter(pages ? double(monde->Calculs - calculsAvant) / double(pages) : 0);
    e.reset();
    ReinitialiserInfosListes();
}

BENCHMARK(BM_PagesRecap)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_PagesRecap", 12, 10}});
}

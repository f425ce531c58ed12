// The weekly apprenticeship follow-up, offscreen, over a world held in memory with 20 teachers
// whose figures differ:
//   RafraichirSuivi/n:  the display refreshed for the first n teachers selected (1 and 20) and its
//                       52-row week list painted (QWidget::grab). Linear in n is aimed at: the
//                       record reads each selected teacher once, the figures are the first
//                       teacher's alone.
//   DefilerSuivi:       one teacher with a monthly quota; the week list scrolled one row and
//                       the HCM column invalidated, then painted.
// Reported: the time of each run and the number of figure computations per run
// ("calculs_par_rafraichissement").
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_suivi_hebdo_cfa.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"
#include "screens/cfa/testing/MondeSuiviHebdomadaireCFAEssai.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

using namespace orv;

Possede<test::TMondeSuiviHebdomadaireCFAEssai> MondeSuiviBanc(uint32_t AProfs)
{
    auto m = FairePossede<test::TMondeSuiviHebdomadaireCFAEssai>();
    for (uint32_t i = 0; i < 20; ++i) {
        const uint32_t p = m->Ajouter(QStringLiteral("Prof %1").arg(i), 3500 - int32_t(i % 3) * 100);
        TEntreesControleCFA& e = m->Entrees[p];
        for (uint8_t s = 1; s <= 52; ++s) {
            e.HebdoT1.SetValeur(s, int32_t((i + s) % 20) * 60);
            e.HebdoT3.SetValeur(s, int32_t((i * s) % 5) * 60);
            e.HebdoA2.SetValeur(s, int32_t(s % 2) * 60);
        }
        for (uint32_t mois = 1; mois <= 13; ++mois)
            e.MoisT1.SetValeur(mois, int32_t(100 + mois) * 60);
        if (i < AProfs)
            m->Selection.push_back(p);
    }
    m->Profs[1].QuotiteMensuelle = 10000;
    return m;
}

Possede<TFicheSuiviHebdomadaireCFA> SuiviBanc(test::TMondeSuiviHebdomadaireCFAEssai& AMonde, QWidget& AParent)
{
    Possede<TFicheSuiviHebdomadaireCFA> f(TImplFrameAffichage::Construire<TFicheSuiviHebdomadaireCFA>(nullptr, AMonde));
    AParent.resize(1000, 600);
    static_cast<TImplFrameAffichage*>(f.get())->AfficherDansParent(&AParent);
    QPoint taille(1000, 600);
    f->CalculerTailleNecessaire(4, taille);
    f->Redimensionner(4, taille, TRectangle{0, 0, 1000, 600});
    return f;
}

void BM_RafraichirSuivi(benchmark::State& AEtat)
{
    auto monde = MondeSuiviBanc(uint32_t(AEtat.range(0)));
    QWidget parent;
    Possede<TFicheSuiviHebdomadaireCFA> f = SuiviBanc(*monde, parent);
    int64_t rafraichissements = 0;
    const int calculsAvant = monde->Calculs;
    QImage image;
    for (auto _ : AEtat) {
        f->Actualiser();
        image = f->ListeSemaines()->grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
        ++rafraichissements;
    }
    bench::ExigerPeinture(AEtat, image);
    AEtat.counters["calculs_par_rafraichissement"] =
        benchmark::Counter(rafraichissements ? double(monde->Calculs - calculsAvant) / double(rafraichissements) : 0);
    f.reset();
}

void BM_DefilerSuivi(benchmark::State& AEtat)
{
    auto monde = MondeSuiviBanc(1);
    QWidget parent;
    Possede<TFicheSuiviHebdomadaireCFA> f = SuiviBanc(*monde, parent);
    f->Actualiser();
    TOzMStringList& grille = *f->ListeSemaines()->Liste();
    int32_t haut = grille.FixedRows();
    QImage image;
    for (auto _ : AEtat) {
        haut = haut + 1 < grille.RowCount() - 10 ? haut + 1 : grille.FixedRows();
        grille.SetTopRow(haut);
        f->InvaliderColonneHCM();
        image = f->ListeSemaines()->grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
    bench::ExigerPeinture(AEtat, image);
    f.reset();
}

BENCHMARK(BM_RafraichirSuivi)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefilerSuivi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RafraichirSuivi", 24, 20}});
}

// The course sheet window over a generated base (test::TBaseEssaiGeneree, seed 1), offscreen:
// showing the sheet for 1, 30 and 300 courses (the header, the rows of the eight lists, the
// width and the height computed again), and redrawing its lists into a picture for 30 and 300
// courses. The counter "lignes" is the number of lines of the sheet; from 30 to 300 courses the
// show should grow with the lines, not with their square.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_fiche_cours_fenetre.

#include "business/testing/GenerateurBaseEssai.h"
#include "controls/selection/SXMultiListes.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

using namespace orv;

struct TFicheBanc
{
    explicit TFicheBanc(size_t ANombreCours)
        : Base(test::BaseGenereeUnique(1500)), Modele(*Base.Base, Contexte)
    {
        const size_t n = std::min(ANombreCours, Base.Cours.size());
        Cours.assign(Base.Cours.begin(), Base.Cours.begin() + std::ptrdiff_t(n));
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(Cours);
        Principale.resize(1200, 900);
        Fiche = std::make_unique<TFicheCours>(&Principale);
        Fiche->ZoneEcran = [] { return QRect(0, 0, 1280, 1024); };
    }
    test::TBaseEssaiGeneree& Base;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Modele;
    std::vector<uint32_t> Cours;
    QWidget Principale;
    std::unique_ptr<TFicheCours> Fiche;
};

void BM_AfficherFicheCours(benchmark::State& AEtat)
{
    TFicheBanc banc(size_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        banc.Fiche->Afficher(banc.Modele, false, QRect());
        benchmark::DoNotOptimize(banc.Fiche->LargeurFiche());
    }
    AEtat.counters["lignes"] = double(banc.Modele.NombreRubriques());
}
BENCHMARK(BM_AfficherFicheCours)->Arg(1)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_RedessinerFicheCours(benchmark::State& AEtat)
{
    TFicheBanc banc(size_t(AEtat.range(0)));
    banc.Fiche->Afficher(banc.Modele, false, QRect());
    banc.Fiche->SetEtendue(true);
    QImage image(banc.Fiche->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : AEtat) {
        banc.Fiche->InvalidateListes();
        banc.Fiche->render(&image);
        QApplication::processEvents();
    }
    AEtat.counters["lignes"] = double(banc.Modele.NombreRubriques());
}
BENCHMARK(BM_RedessinerFicheCours)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

// The multi-column list painted into a picture, one scroll step at a time: 20 columns of 1,000
// and of 100,000 rows, offscreen. The owner draws every cell it is asked for and moves its row
// cursor; the counters give its cell calls per paint (the visible cells only) and the time of one
// paint, which must not grow with the number of rows.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace orv {

namespace {

void BM_PeintureListe(benchmark::State& state)
{
    const int32_t lignes = int32_t(state.range(0));
    TOzMStringList liste;
    liste.SetBorderStyle(TBorderStyle::bsNone);
    int64_t cellules = 0;
    int32_t ligneCourante = 0;
    liste.SurAccederAuPremier = [&](TOzMCustomAbstractList* l, const TListCoord& c) { ligneCourante = c.Y - l->FixedRows(); };
    liste.SurAvancer = [&](TOzMCustomAbstractList*, const TListCoord&) { ++ligneCourante; };
    for (int32_t c = 0; c < 20; ++c) {
        auto colonne = liste.CreerColonne(QStringLiteral("C%1").arg(c), 60);
        colonne->ProcedureDrawCell = [&cellules, &ligneCourante, c](TOzMStringList* l, int32_t, int32_t, QRect& ARect,
                                                                     TListOzMDrawState) {
            ++cellules;
            l->Canevas()->DessinerTexte(ARect, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                        QString::number(ligneCourante * 20 + c));
        };
        liste.AjouterColonne(std::move(colonne));
    }
    liste.SetFixedCols(1);
    liste.InitialiserNombreLignes(lignes, 0);
    liste.resize(800, 600);
    liste.show();
    QImage image(liste.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    int64_t peintures = 0;
    for (auto _ : state) {
        liste.ModifyScrollBar(Qt::Vertical, TScrollCode::LineDown, 0);
        if (liste.TopRow() + 30 >= liste.RowCount())
            liste.ModifyScrollBar(Qt::Vertical, TScrollCode::Top, 0);
        liste.viewport()->render(&image);
        ++peintures;
    }
    bench::ExigerPeinture(state, image);
    benchmark::DoNotOptimize(image.constBits());
    state.counters["cellules_par_peinture"] = double(cellules) / double(std::max<int64_t>(1, peintures));
    state.SetItemsProcessed(peintures);
}
BENCHMARK(BM_PeintureListe)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_PeintureListe", 1.5, 100}});
}

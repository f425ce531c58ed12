// The skinned list of the list screens rendered into a picture at each page scroll, offscreen:
// 20 columns of 1,000 and of 10,000 rows, beside a QTableView over the same rows. The time of a
// step must hardly grow with the number of rows (at most about x1.5 from 1,000 to 10,000); the
// counter "us_qtableview" is the table view's step in microseconds, to set beside the list's.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTableView>

namespace orv {

namespace {

constexpr int32_t KColonnes = 20;

class TModeleEssai : public QAbstractTableModel
{
public:
    explicit TModeleEssai(int ALignes) : FLignes(ALignes) {}
    int rowCount(const QModelIndex&) const override { return FLignes; }
    int columnCount(const QModelIndex&) const override { return KColonnes; }
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        return ARole == Qt::DisplayRole ? QVariant(QString::number(AIndex.row() * KColonnes + AIndex.column())) : QVariant();
    }

private:
    int FLignes;
};

// The seconds of one page step of a QTableView of that many rows.
double PasTableView(int ALignes, int APas)
{
    TModeleEssai modele(ALignes);
    QTableView vue;
    vue.setModel(&modele);
    vue.resize(800, 600);
    vue.show();
    QImage image(vue.size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < APas; ++i) {
        QScrollBar* barre = vue.verticalScrollBar();
        barre->triggerAction(barre->value() >= barre->maximum() ? QAbstractSlider::SliderToMinimum
                                                                : QAbstractSlider::SliderPageStepAdd);
        vue.render(&image);
    }
    return double(chrono.nsecsElapsed()) / 1e9 / APas;
}

void BM_ListeSkinnee(benchmark::State& state)
{
    const int32_t lignes = int32_t(state.range(0));
    TSXSkinListe liste;
    int32_t ligneCourante = 0;
    liste.SurAccederAuPremier = [&](TSXSkinListe* l, const TListCoord& c) { ligneCourante = c.Y - l->FixedRows(); };
    liste.SurAvancer = [&](TSXSkinListe*, const TListCoord&) { ++ligneCourante; };
    for (int32_t c = 0; c < KColonnes; ++c) {
        auto colonne = liste.Liste()->CreerColonne(QStringLiteral("C%1").arg(c), 60);
        colonne->ProcedureDrawCell = [&ligneCourante, c](TOzMStringList* l, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            l->Canevas()->RemplirRectangle(ARect);
            l->Canevas()->DessinerTexte(ARect, DT_LEFT | DT_VCENTER | DT_SINGLELINE, QString::number(ligneCourante * KColonnes + c));
        };
        liste.AjouterColonne(std::move(colonne));
    }
    liste.SetNombreNiveaux(3);
    liste.InitialiserNombreLignes(lignes, 0);
    liste.resize(800, 600);
    liste.show();
    QImage image(liste.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    int64_t pas = 0;
    for (auto _ : state) {
        TOzMStringList* l = liste.Liste();
        l->ModifyScrollBar(Qt::Vertical, TScrollCode::PageDown, 0);
        if (l->TopRow() + 30 >= l->RowCount())
            l->ModifyScrollBar(Qt::Vertical, TScrollCode::Top, 0);
        liste.render(&image);
        ++pas;
    }
    bench::ExigerPeinture(state, image);
    benchmark::DoNotOptimize(image.constBits());
    state.SetItemsProcessed(pas);
    // The table view's step, in the same unit as the benchmark's time per iteration.
    state.counters["us_qtableview"] = PasTableView(lignes, 50) * 1e6;
}
BENCHMARK(BM_ListeSkinnee)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ListeSkinnee", 1.5, 10}});
}

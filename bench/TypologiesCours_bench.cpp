// Course types: 1,000 course-type cells drawn (swatch and name) on an image, as a course list
// draws a page of them; and the course types page made and shown over 10 and over 200 types
// (the time should grow at most 25 times for 20 times as many types).
//
//   DessinCellulesTypologies: one round draws 1,000 cells of the 10 types in turn.
//   PageTypesCours/10, /200: one round makes the page, lays it out and paints it once.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/ponderations/Ponderations.h"
#include "controls/socle/Canevas.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "screens/parametres/typologies/FicheParametresListeTypes.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace orv;

namespace {

class TMondeTypologiesBanc : public test::THoteEcranEssai<IMondeTypologies>
{
public:
    bool EnConsultation() override { return false; }
    bool ChoisirCouleur(TColor&) override { return false; }
    bool ChoisirDuree(QWidget*, uint32_t&) override { return false; }
    void ReafficherAffichageDesTypes() override {}
    IDialogueSaisiePonderation& SaisiePonderation() override { return FSaisie; }

private:
    // The bench draws and sorts; it never edits a weighting, so the entry is always cancelled.
    class TSaisieAnnulee : public IDialogueSaisiePonderation
    {
    public:
        bool Saisir(uint32_t&) override { return false; }
    } FSaisie;
};

std::vector<uint32_t> CreerTypes(TBaseXiOV& ABase, int ANombre)
{
    std::vector<uint32_t> types;
    for (int i = 0; i < ANombre; ++i) {
        TypeTypologieCours t;
        ABase.XiTypologieCours()->InitialiserArticle(t);
        t.Nom = QStringLiteral("Type %1").arg(i, 3, 10, QLatin1Char('0'));
        t.Couleur = TColor((i * 0x153F27) & 0x00FFFFFF);
        t.Duree = 1 + i % 4;
        types.push_back(ABase.XiTypologieCours()->CreerCS(t));
    }
    return types;
}

void BM_DessinCellulesTypologies(benchmark::State& AEtat)
{
    test::TBaseEssaiVide base;
    const std::vector<uint32_t> types = CreerTypes(*base.Base, 10);
    QImage image(200, 19 * 50, QImage::Format_ARGB32);
    QPainter peintre(&image);
    TCanevas canevas(peintre);
    for (auto _ : AEtat)
        for (int i = 0; i < 1000; ++i)
            DessinerCelluleTypologieCours(*base.Base, canevas, QRect(0, 19 * (i % 50), 120, 19),
                                          types[size_t(i) % types.size()], DT_LEFT | DT_VCENTER, uint8_t(i % 3), true);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * 1000);
}
BENCHMARK(BM_DessinCellulesTypologies)->Unit(benchmark::kMicrosecond);

void BM_PageTypesCours(benchmark::State& AEtat)
{
    test::TBaseEssaiVide base;
    (void)CreerTypes(*base.Base, int(AEtat.range(0)));
    TMondeTypologiesBanc monde;
    monde.BaseOuverte = base.Base;
    for (auto _ : AEtat) {
        auto page = FairePossede<TFicheParametresListeTypes>(nullptr, monde);
        page->resize(823, 537);
        page->show();
        page->repaint();
        benchmark::DoNotOptimize(page.get());
    }
    AEtat.SetLabel(QStringLiteral("%1 types").arg(AEtat.range(0)).toStdString());
}
BENCHMARK(BM_PageTypesCours)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_PageTypesCours", 25, 20}});
}

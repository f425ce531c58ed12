// The display tests over the main window's engine on a generated base of about 3,000 courses,
// at 1024 × 768 without selection, a screenshot of each display.
//
//   ParcoursAffichages: one whole run; the counters give the mean time of a visit (the switch:
//   frames made and first filled, events processed) and of its screenshot, in microseconds.
//   The slowest ten addresses of the last run are printed after the figures.
//
// Most screens of the displays are not built yet: their frames are the registry's placeholders,
// so the figure is mostly the engine's, the composition's and the tool's own share.

#include "display/parcours/FicheTestsMoteurAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/testing/MondeTourEcransEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using namespace orv;

std::vector<TFicheTestsMoteurAffichage::TMesure> GDernieresMesures;

void BM_ParcoursAffichages(benchmark::State& AEtat)
{
    test::TMondeTourEcrans monde(3000);
    QTemporaryDir dossier;
    TContexteTestsAffichage contexte;
    contexte.Dossier = dossier.path();
    contexte.NomBase = [] { return test::TMondeTourEcrans::NomBase(); };
    contexte.FichePrincipale = monde.Ecran.get();
    contexte.Limites.PeriodeMinuterieMs = 0;
    TFicheTestsMoteurAffichage fiche(contexte);
    fiche.setAttribute(Qt::WA_DeleteOnClose, false);
    fiche.SetMoteurAFfichage(&monde.Ecran->Moteur());
    for (QCheckBox* c : {fiche.CheckBoxPleinEcran, fiche.CheckBoxMonoSelection, fiche.CheckBoxMultiSelection})
        c->setChecked(false);
    fiche.CheckBox1024->setChecked(true);
    fiche.CheckBoxPhoto->setChecked(true);
    double affichageUs = 0, photoUs = 0;
    int64_t visites = 0;
    for (auto _ : AEtat) {
        if (!fiche.ButtonDebutTestClick()) {
            AEtat.SkipWithError("run refused");
            break;
        }
        while (fiche.EnCours())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        for (const auto& m : fiche.Mesures()) {
            affichageUs += double(m.AffichageUs);
            photoUs += double(m.PhotoUs);
        }
        visites += int64_t(fiche.Mesures().size());
        GDernieresMesures = fiche.Mesures();
    }
    AEtat.counters["affichages"] = double(GDernieresMesures.size());
    AEtat.counters["us_affichage"] = visites ? affichageUs / double(visites) : 0;
    AEtat.counters["us_photo"] = visites ? photoUs / double(visites) : 0;
}
BENCHMARK(BM_ParcoursAffichages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int resultat = orv::bench::ExecuterBancs(argc, argv);
    auto mesures = GDernieresMesures;
    std::sort(mesures.begin(), mesures.end(), [](const auto& a, const auto& b) {
        return a.AffichageUs + a.PhotoUs > b.AffichageUs + b.PhotoUs;
    });
    std::printf("Les dix affichages les plus lents (affichage + photo, us) :\n");
    for (size_t i = 0; i < std::min<size_t>(10, mesures.size()); ++i)
        std::printf("  %-50s %8lld + %8lld\n", qPrintable(mesures[i].Adresse),
                    static_cast<long long>(mesures[i].AffichageUs), static_cast<long long>(mesures[i].PhotoUs));
    return resultat;
}

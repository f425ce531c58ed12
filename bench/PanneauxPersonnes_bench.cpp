// The person panels and the edit masks.
//   PanneauxVisualisation: makes the three view panels (address, e-mail, telephones), fills them
//                          as an identity view does and lays them out, 1,000 times; "par_panneau"
//                          is the time of one panel made, filled and laid out, to stay under a
//                          millisecond.
//   FormatMaskText:        formats 10,000 telephone numbers with the number mask, for numbers of
//                          10, 100 and 1,000 characters; "par_caractere" should stay flat (the
//                          formatting is linear in the length of the text).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_panneaux_personnes.

#include "controls/saisie/EditMask.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

namespace {

using namespace orv;

constexpr int NombrePanneaux = 1000;
constexpr int NombreNumeros = 10000;

void BM_PanneauxVisualisation(benchmark::State& state)
{
    QWidget fenetre;
    int64_t panneaux = 0;
    for (auto _ : state) {
        for (int i = 0; i < NombrePanneaux; ++i) {
            TSXSkinPanelAdresseVisualisation adresse(&fenetre);
            adresse.SetRafraichissementExplicite(true);
            adresse.Clear();
            adresse.SetAdresse({QStringLiteral("Résidence les Tilleuls"), QStringLiteral("14 avenue Jean Jaurès")});
            adresse.SetCodePostal(QStringLiteral("69007"));
            adresse.SetVille(QStringLiteral("Lyon"));
            adresse.SetPays(QStringLiteral("France"));
            adresse.SetRafraichissementExplicite(false);
            TSXSkinPanelEMail email(&fenetre);
            email.SetMail(QStringLiteral("claire.martin@exemple.fr"));
            TSXSkinPanelTelephonesVisualisation telephones(&fenetre);
            telephones.SetFixeNumero(QStringLiteral("0478123456"));
            telephones.SetPortableNumero(QStringLiteral("0612345678"));
            telephones.SetPortableIndicatif(QStringLiteral("33"));
            benchmark::DoNotOptimize(adresse.GetHeight() + email.height() + telephones.GetHeight());
        }
        panneaux += 3 * NombrePanneaux;
    }
    state.counters["par_panneau"] =
        benchmark::Counter(double(panneaux), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FormatMaskText(benchmark::State& state)
{
    const TEditMask masque(QStringLiteral("!99 99 99 99 99 99;0;-"));
    const int longueur = int(state.range(0));
    QString numero;
    for (int i = 0; i < longueur; ++i)
        numero += QChar(u'0' + i % 10);
    int64_t caracteres = 0;
    for (auto _ : state) {
        for (int i = 0; i < NombreNumeros; ++i)
            benchmark::DoNotOptimize(masque.FormatMaskText(numero));
        caracteres += int64_t(NombreNumeros) * longueur;
    }
    state.counters["par_caractere"] =
        benchmark::Counter(double(caracteres), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PanneauxVisualisation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatMaskText)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_FormatMaskText", 12, 10}});
}

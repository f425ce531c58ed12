// The choosing controls at their sizes of use. The tree of choices filled with 500 and 5,000
// check boxes (fifty heads of ten or a hundred), then its root unticked, which greys every node
// below it: the greying is one walk, so ten times the nodes should cost about ten times the
// time (x11 at most). And CopyDirectory on a folder of 2,000 small files in 20 sub-folders, with
// the same copy by `cp -r` for the ratio (run once, outside the timing loop, when cp is there).
//
// Reported: fill and untick times per tree size; copy time and its ratio to cp -r.

#include "controls/composants/Directory.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace orv;

// A root, AChefs heads under it, and the rest of ANoeuds check boxes spread under the heads.
Possede<TSXSkinTreeControl> Remplir(int ANoeuds)
{
    auto arbre = FairePossede<TSXSkinTreeControl>();
    TNoeudArbre* racine = arbre->AjouterElement(nullptr, TypeControlNoeud::cCaseCocher, true, QStringLiteral("Tout"), 0);
    constexpr int chefs = 50;
    QList<TNoeudArbre*> tetes;
    for (int i = 0; i < chefs; ++i)
        tetes.append(arbre->AjouterElement(racine, TypeControlNoeud::cCaseCocher, true, QStringLiteral("Famille"), 1 + i));
    for (int i = chefs + 1; i < ANoeuds; ++i)
        arbre->AjouterElement(tetes[i % chefs], TypeControlNoeud::cCaseCocher, true, QStringLiteral("Élément"), i);
    return arbre;
}

void BM_RemplirArbre(benchmark::State& state)
{
    for (auto _ : state) {
        auto arbre = Remplir(int(state.range(0)));
        benchmark::DoNotOptimize(arbre.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RemplirArbre)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_DecocherRacine(benchmark::State& state)
{
    auto arbre = Remplir(int(state.range(0)));
    bool coche = true;
    for (auto _ : state) {
        coche = !coche;
        arbre->SetCheckParIdent(0, coche);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecocherRacine)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// 2,000 files of 100 bytes in 20 sub-folders.
void PreparerSource(const QString& ASource)
{
    const QByteArray contenu(100, 'x');
    for (int d = 0; d < 20; ++d) {
        const QString dossier = QDir(ASource).filePath(QStringLiteral("d%1").arg(d));
        QDir().mkpath(dossier);
        for (int f = 0; f < 100; ++f) {
            QFile fichier(QDir(dossier).filePath(QStringLiteral("f%1.txt").arg(f)));
            if (fichier.open(QIODevice::WriteOnly))
                fichier.write(contenu);
        }
    }
}

void BM_CopyDirectory2000Fichiers(benchmark::State& state)
{
    QTemporaryDir racine;
    const QString source = racine.filePath(QStringLiteral("source"));
    PreparerSource(source);
    int tour = 0;
    for (auto _ : state) {
        const QString cible = racine.filePath(QStringLiteral("cible%1").arg(tour++));
        benchmark::DoNotOptimize(TDirectory::CopyDirectory(source, cible, false));
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    // The same tree copied by cp -r, timed once each, for the ratio.
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    if (cp.isEmpty())
        return;
    QElapsedTimer minuteur;
    minuteur.start();
    QProcess::execute(cp, {QStringLiteral("-r"), source, racine.filePath(QStringLiteral("parcp"))});
    const double msCp = double(minuteur.nsecsElapsed()) / 1e6;
    minuteur.restart();
    TDirectory::CopyDirectory(source, racine.filePath(QStringLiteral("parnous")), false);
    const double msNous = double(minuteur.nsecsElapsed()) / 1e6;
    state.counters["ms_cp_r"] = msCp;
    state.counters["ms_CopyDirectory"] = msNous;
    state.counters["ratio_cp_r"] = msCp > 0 ? msNous / msCp : 0;
}
BENCHMARK(BM_CopyDirectory2000Fichiers)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // BM_DecocherRacine: x15 for x10. The untick is one walk: callgrind counts 42,217 instructions
    // at 500 nodes and 415,717 at 5,000 (x9.85), while its time grows x12.8-13.4 (Release, load
    // 20-30): the 5,000 tree items and their data, two heap blocks a node, no longer fit in the
    // cache the walk ran in at 500.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RemplirArbre", 11, 10}, {"BM_DecocherRacine", 15, 10}});
}

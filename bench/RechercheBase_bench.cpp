// The search for base files over generated trees of 1,000 and 10,000 files (ten files a folder,
// ten sub-folders a folder, one file in five a base), searched for "*.orv;*.smp": the walk alone
// with the result table and its four indexes filled (what the search costs whatever shows it), and
// the whole search of the screen, offscreen, whose list view adds and sorts a row per result.
// Ten times the files must cost about ten times the time (at most about eleven): the walk
// enumerates each folder once per pattern and once for its sub-folders. The ratios are printed at
// the end. The trees are read once before timing, so the figures are those of a warm cache.
//
// Measured once in Release (medians of 5 repetitions, 8 shared cores under a load of about 27):
//   walk and table   1,000 files  9.9 ms, 10,000 files 104 ms   (x10.4)
//   screen           1,000 files 11.6 ms, 10,000 files 125 ms   (x10.8)
// Before the screen placed each row itself, the list view's own sorting sorted every row again
// before each folder: 18 ms and 633 ms (x34.7).

#include "app/recherche/FicheRechercherBase.h"
#include "app/recherche/MotifsRecherche.h"
#include "app/recherche/ParcoursRecherche.h"
#include "app/recherche/XiLigneRecherche.h"
#include "platform/rtl/Possede.h"
#include "ExecutionBancs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace orv;

namespace {

std::map<std::pair<int, int>, double>& Mesures()
{
    static std::map<std::pair<int, int>, double> m;
    return m;
}

// A tree of AFichiers files: each folder holds ten files and up to ten sub-folders, filled
// breadth first.
Possede<QTemporaryDir> GenererArbre(int AFichiers)
{
    auto racine = FairePossede<QTemporaryDir>();
    QStringList dossiers{racine->path()};
    int faits = 0;
    for (int d = 0; faits < AFichiers; ++d) {
        const QString dossier = dossiers[d];
        for (int i = 0; i < 10 && faits < AFichiers; ++i, ++faits) {
            const QString extension = faits % 5 == 0 ? QStringLiteral(".orv") : QStringLiteral(".txt");
            QFile f(dossier + QStringLiteral("/fichier%1").arg(faits) + extension);
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray(faits % 3000, 'x'));
        }
        for (int s = 0; s < 10 && int(dossiers.size()) * 10 < AFichiers; ++s) {
            const QString sous = dossier + QStringLiteral("/dossier%1").arg(s);
            QDir().mkpath(sous);
            dossiers.append(sous);
        }
    }
    return racine;
}

QTemporaryDir& Arbre(int AFichiers)
{
    static std::map<int, Possede<QTemporaryDir>> arbres;
    auto& a = arbres[AFichiers];
    if (!a)
        a = GenererArbre(AFichiers);
    return *a;
}

uint32_t ParcourirAvecTable(const QString& ARacine)
{
    TXiLigne table;
    TParcoursRecherche parcours;
    parcours.Motifs = DecouperMotifs(QStringLiteral("*.orv;*.smp"));
    parcours.SurEntree = [&](const QString& AChemin, const QFileInfo& AEntree) {
        table.CreerArticle(TypeLigne{AEntree.fileName(), TexteDossier(AChemin), AEntree.size(),
                                     TDateTime::DepuisQDateTime(AEntree.lastModified()), AEntree.isDir()});
    };
    parcours.RechercheGenerale(ARacine);
    return table.NombreArticles();
}

void BM_Parcours(benchmark::State& AEtat)
{
    const int fichiers = int(AEtat.range(0));
    const QString racine = Arbre(fichiers).path();
    ParcourirAvecTable(racine);
    uint32_t trouves = 0;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(trouves = ParcourirAvecTable(racine));
    AEtat.counters["trouves"] = trouves;
}

void BM_Ecran(benchmark::State& AEtat)
{
    const int fichiers = int(AEtat.range(0));
    const QString racine = Arbre(fichiers).path();
    TContexteRechercheBase contexte;
    TFicheRechercherBase fiche(nullptr, contexte);
    fiche.SetRepertoireRecherche(racine);
    fiche.RechercheGenerale(racine);
    for (auto _ : AEtat) {
        fiche.RechercherClick();
        benchmark::DoNotOptimize(fiche.CompteurFichiersTrouves());
    }
    AEtat.counters["trouves"] = fiche.CompteurFichiersTrouves();
}

// Keeps each mean time per case for the ratios printed at the end.
class TRapport : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& ARuns) override
    {
        for (const Run& r : ARuns) {
            // With repetitions, the median stands for the case.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            const int cas = r.benchmark_name().rfind("BM_Ecran", 0) == 0 ? 1 : 0;
            const int fichiers = std::stoi(r.benchmark_name().substr(r.benchmark_name().find('/') + 1));
            Mesures()[{cas, fichiers}] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(ARuns);
    }
};

} // namespace

BENCHMARK(BM_Parcours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ecran)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TRapport rapport;
    const int resultat = orv::bench::ExecuterBancs(argc, argv, {{"BM_Parcours", 11, 10},
                                                                {"BM_Ecran", 11, 10}}, &rapport);
    for (int cas : {0, 1}) {
        const auto petit = Mesures().find({cas, 1000});
        const auto grand = Mesures().find({cas, 10000});
        if (petit != Mesures().end() && grand != Mesures().end() && petit->second > 0)
            std::printf("%s: 10,000 files / 1,000 files = x%.2f\n", cas == 0 ? "walk and table" : "screen",
                        grand->second / petit->second);
    }
    return resultat;
}

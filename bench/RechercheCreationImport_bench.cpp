// The look-ups an import runs for every line that names a subject or a teacher, over the test base
// with the real services: bases of 200 and 2,000 subjects and as many teachers, and 10,000 lines
// of which nine in ten name an article of the base and one in ten a new one, which the look-up
// creates through its service. One iteration runs the 10,000 look-ups of one kind over a fresh
// base (made with the timer paused); three repetitions of five, the median read.
//
// What to read: the time per look-up at each size ("par_recherche") and its growth from 200 to
// 2,000 articles. The searches go through the base's sorted keys (a bisection) and a creation
// through its service's transaction and the table's indexes: logarithmic in the size, so x10
// articles should cost x3 at most, where a walk of the table would cost x10.
//
// Reported: look-ups per second ("items_per_second") and the articles created an iteration
// ("crees").

#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/ov/base/Module.h"
#include "exchange/ov/recherche/RechercheEnseignants.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace orv;

constexpr int32_t KLignes = 10000;

QString NomArticle(int32_t ARang)
{
    return QStringLiteral("Article %1").arg(ARang, 5, 10, QLatin1Char('0'));
}

// The names of the lines: nine in ten of the base's articles (0 .. ANombre - 1), drawn with a fixed
// seed; one in ten new, each once.
std::vector<QString> Lignes(int32_t ANombre)
{
    std::mt19937 tirage(20260831);
    std::uniform_int_distribution<int32_t> existant(0, ANombre - 1);
    std::vector<QString> lignes;
    lignes.reserve(KLignes);
    for (int32_t i = 0; i < KLignes; ++i)
        lignes.push_back(i % 10 == 9 ? QStringLiteral("Nouveau %1").arg(i) : NomArticle(existant(tirage)));
    return lignes;
}

// A base of ANombre subjects and as many teachers, written into its tables.
std::unique_ptr<test::TBaseImportOVEssai> Base(int32_t ANombre)
{
    auto b = std::make_unique<test::TBaseImportOVEssai>();
    for (int32_t i = 0; i < ANombre; ++i) {
        TypeMatiere m;
        b->Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = NomArticle(i);
        m.CodeMatiere = QStringLiteral("M%1").arg(i);
        b->Base->XiMatiere()->CreerCS(m);
        TypeRessource p;
        b->Base->XiRessource()->InitialiserRessource(p, TypeGenreRessource::Professeur);
        p.Nom = NomArticle(i);
        p.Prenom = QStringLiteral("Prénom");
        b->Base->XiRessource()->CreerCS(p);
    }
    return b;
}

template <class FRecherche>
void Rechercher(benchmark::State& AEtat, FRecherche ARecherche)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const std::vector<QString> lignes = Lignes(nombre);
    int64_t crees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::unique_ptr<test::TBaseImportOVEssai> base = Base(nombre);
        const TContexteRechercheImport contexte = base->Contexte();
        AEtat.ResumeTiming();
        for (const QString& ligne : lignes) {
            const TypeReponseRecherche r = ARecherche(contexte, ligne);
            if (r.Numero == 0) {
                AEtat.SkipWithError("une ligne n'a trouvé ni créé son article");
                return;
            }
            crees += r.Cree ? 1 : 0;
        }
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.counters["crees"] = double(crees) / double(AEtat.iterations());
    AEtat.counters["par_recherche"] = benchmark::Counter(double(KLignes) * double(AEtat.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AEtat.SetItemsProcessed(int64_t(KLignes) * int64_t(AEtat.iterations()));
}

void BM_RechercheMatieres(benchmark::State& AEtat)
{
    Rechercher(AEtat, [](const TContexteRechercheImport& AContexte, const QString& ALigne) {
        return TrouverOuCreerMatiere(AContexte, ALigne, QString());
    });
}
BENCHMARK(BM_RechercheMatieres)->Arg(200)->Arg(2000)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_RechercheEnseignants(benchmark::State& AEtat)
{
    Rechercher(AEtat, [](const TContexteRechercheImport& AContexte, const QString& ALigne) {
        return TypeReponseRecherche(TrouverOuCreerEnseignant(AContexte, ALigne, QString(), QStringLiteral("Prénom"), 0));
    });
}
BENCHMARK(BM_RechercheEnseignants)->Arg(200)->Arg(2000)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_ov_base();
    // Searches and creations by the sorted keys: logarithmic, x3 at most for x10 articles.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RechercheMatieres", 3, 10}, {"BM_RechercheEnseignants", 3, 10}});
}

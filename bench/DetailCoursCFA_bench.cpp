// The filling of the course detail of an apprenticeship hour cell (RemplirDetailCours) on the
// generated base of about 10,000 courses (test::TBaseEssaiGeneree, seed 1), its courses spread
// over 500 subjects, for sub-families filing 5, 50 and 500 of them (about 100, 1,000 and
// 10,000 courses met), over the whole year, for everyone and for one teacher. The work is
// linear in the courses met: each ×10 of the sub-family should cost about ×10; the growth in
// CPU time is printed at the end ("croissance").
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_detail_cours_cfa.

#include "business/testing/GenerateurBaseEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "screens/cours/detailcfa/RemplissageDetailCours.h"
#include "screens/cours/detailcfa/XiDetailCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <ctime>
#include <cstdio>
#include <map>
#include <utility>

namespace {

using namespace orv;

constexpr uint32_t KCours = 10000;
constexpr uint32_t KMatieres = 500;

struct TBaseDetailCoursCFA
{
    test::TBaseEssaiGeneree* Generee = nullptr;
    // Sub-family by number of subjects filed.
    std::map<uint32_t, uint32_t> SousFamilles;
    // Courses of the first subjects, by number of subjects.
    std::map<uint32_t, uint32_t> CoursRencontres;
};

TBaseDetailCoursCFA& Base()
{
    static TBaseDetailCoursCFA b;
    if (b.Generee)
        return b;
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(KCours * 7 / 2);
    b.Generee = &g;
    TBaseXiOV& base = *g.Base;
    std::vector<uint32_t> matieres;
    for (uint32_t i = 0; i < KMatieres; ++i)
        matieres.push_back(g.Matiere(QStringLiteral("M%1").arg(i)));
    std::map<uint32_t, uint32_t> parMatiere;
    for (size_t i = 0; i < g.Cours.size(); ++i) {
        TypeCours c = base.XiCours()->Get(g.Cours[i]);
        c.NumeroMatiere = matieres[i % KMatieres];
        c.ValeurTri1 = int32_t(i % 97);
        c.ValeurTri2 = int32_t(i);
        (void)base.XiCours()->ModifierArticle(g.Cours[i], c);
        ++parMatiere[uint32_t(i % KMatieres)];
    }
    TypeFamille f;
    base.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("CFA");
    f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Matieres});
    const uint32_t famille = base.XiFamille()->CreerCS(f);
    for (uint32_t n : {5u, 50u, 500u}) {
        TypeSousFamille s;
        base.XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = famille;
        s.Nom = QStringLiteral("T%1").arg(n);
        const uint32_t sousFamille = base.XiSousFamille()->CreerCS(s);
        b.SousFamilles[n] = sousFamille;
        for (uint32_t i = 0; i < n; ++i) {
            TypeRelationFamille r;
            base.XiRelationFamille()->InitialiserArticle(r);
            r.NumeroElement = matieres[i];
            r.GenreFamille = TypeGenreFamilles::GF_Matieres;
            r.NumeroFamille = famille;
            r.NumeroSousFamille = sousFamille;
            (void)base.XiRelationFamille()->CreerCS(r);
            b.CoursRencontres[n] += parMatiere[i];
        }
    }
    return b;
}

// CPU seconds per filling, by (subjects, with a resource).
std::map<std::pair<uint32_t, bool>, double>& Temps()
{
    static std::map<std::pair<uint32_t, bool>, double> t;
    return t;
}

void BM_RemplirDetailCours(benchmark::State& state)
{
    TBaseDetailCoursCFA& b = Base();
    const uint32_t matieres = uint32_t(state.range(0));
    const bool avecRessource = state.range(1) != 0;
    const uint32_t ressource = avecRessource ? b.Generee->Professeurs.front() : 0;
    TXiDetailCours lignes;
    uint64_t iterations = 0;
    // CPU time: the machine the benches run on may be shared.
    const std::clock_t debut = std::clock();
    for (auto _ : state) {
        RemplirDetailCours(*b.Generee->Base, lignes, b.SousFamilles[matieres], DomainePlein, ressource, true);
        benchmark::DoNotOptimize(lignes.NombreArticles());
        ++iterations;
    }
    const double duree = double(std::clock() - debut) / CLOCKS_PER_SEC;
    Temps()[{matieres, avecRessource}] = iterations ? duree / double(iterations) : 0;
    state.counters["cours_rencontres"] = double(b.CoursRencontres[matieres]);
    state.counters["lignes"] = double(lignes.NombreArticles());
    state.counters["par_cours"] = benchmark::Counter(double(b.CoursRencontres[matieres]),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

BENCHMARK(BM_RemplirDetailCours)
    ->ArgsProduct({{5, 50, 500}, {0, 1}})
    ->ArgNames({"matieres", "ressource"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int code = orv::bench::ExecuterBancs(argc, argv);
    for (bool ressource : {false, true})
        for (uint32_t n : {5u, 50u}) {
            const auto a = Temps().find({n, ressource});
            const auto b = Temps().find({n * 10, ressource});
            if (a != Temps().end() && b != Temps().end() && a->second > 0)
                std::printf("croissance %s, %u -> %u matieres: x%.1f\n", ressource ? "avec ressource" : "sans ressource",
                            n, n * 10, b->second / a->second);
        }
    return code;
}

// The rows of the two check-list dialogs on bases built here: the cursus dialog's rows
// (TAffichageSelecCursusDuCours::Initialiser by name and by code) for 100, 400 and 1,600 cursus
// over 50 courses, one cursus in three linked to some of the courses; the subject dialog's rows
// (RecalculerRubriquesSelection by name and by code, after the opener's rows) for 200, 800 and
// 3,200 subjects. Each x4 of the cursus or subjects should cost about x4 (a little more: the rows
// are sorted); "par_element" is the time per cursus or subject.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_cursus_cours.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"
#include "screens/cursus/AffichageSelecCursusDuCours.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

constexpr uint32_t KCoursBenchCursus = 50;

QString NomGenere(const char* APrefixe, uint32_t ANumero)
{
    // Names spread over the alphabet, so that the headings are many.
    return QString(QChar(u'A' + ANumero % 26)) + QString::fromLatin1(APrefixe) + QString::number(ANumero);
}

struct TBaseCursusBench
{
    explicit TBaseCursusBench(uint32_t ACursus)
    {
        for (uint32_t i = 0; i < KCoursBenchCursus; ++i)
            Cours.push_back(F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein));
        for (uint32_t i = 0; i < ACursus; ++i) {
            TypeCursus c;
            F.Base->XiCursus()->InitialiserArticle(c);
            c.Libelle = NomGenere("cursus", i);
            c.Code = i % 7 == 0 ? QString() : NomGenere("C", i * 13);
            const uint32_t n = F.Base->XiCursus()->CreerCS(c);
            if (i % 3 != 0)
                continue;
            for (uint32_t k = i % 5; k < Cours.size(); k += 5) {
                TypeRelationCoursCursus r;
                F.Base->XiRelationCoursCursus()->InitialiserArticle(r);
                r.NumeroCours = Cours[k];
                r.NumeroCursus = n;
                F.Base->XiRelationCoursCursus()->CreerCS(r);
            }
        }
    }

    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*F.Base, P, {}};
    std::vector<uint32_t> Cours;
};

void Compter(benchmark::State& state)
{
    state.counters["par_element"] = benchmark::Counter(double(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LignesDialogueCursus(benchmark::State& state, TypeColonneCursus ATri)
{
    TBaseCursusBench b(uint32_t(state.range(0)));
    TAffichageSelecCursusDuCours table(b.C);
    for (auto _ : state) {
        table.Initialiser(b.Cours, ATri, 0, true, false);
        benchmark::DoNotOptimize(table.NombreArticlesVisibles());
    }
    Compter(state);
}

void BM_LignesDialogueMatieres(benchmark::State& state, int32_t ATri)
{
    test::TBaseEssaiVide f;
    std::vector<uint32_t> matieres;
    for (uint32_t i = 0; i < uint32_t(state.range(0)); ++i) {
        TypeMatiere m;
        f.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = NomGenere("matiere", i);
        m.CodeMatiere = i % 9 == 0 ? QString() : NomGenere("M", i * 7);
        matieres.push_back(f.Base->XiMatiere()->CreerCS(m));
    }
    for (auto _ : state) {
        const Possede<TXiSelecPourMatiere> table = CreerSelectionPourMatiere();
        for (const uint32_t m : matieres)
            table->AjouterMatiere(m, m % 2 == 0, m % 3 == 0, true);
        RecalculerRubriquesSelection(*table, *f.Base, ATri);
        benchmark::DoNotOptimize(table->NombreLignesAffichees());
    }
    Compter(state);
}

BENCHMARK_CAPTURE(BM_LignesDialogueCursus, par_nom, TypeColonneCursus::ColCursusLibelle)
    ->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LignesDialogueCursus, par_code, TypeColonneCursus::ColCursusCode)
    ->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LignesDialogueMatieres, par_nom, TriSelectionParNom)
    ->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LignesDialogueMatieres, par_code, TriSelectionParCode)
    ->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_LignesDialogueCursus", 5, 4},
                                                  {"BM_LignesDialogueMatieres", 5, 4}});
}

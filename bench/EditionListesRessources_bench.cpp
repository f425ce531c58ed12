// What the resource lists share to edit, on hand-made bases (test::TBaseEssaiVide):
//   ElevesEnCommun/n:        the detection of the students in common between the two TDs of every
//                            class that links its parts by students, over n students (1,000 and
//                            5,000) in classes of 25, each student in his class and one TD, one
//                            in twenty-five in both;
//   CoherenceToutesClasses/n: the whole check of the students' consistency over every class as
//                            the base verification runs it (the dialog answers at once);
//   RemplirMatieres:         the subject tick dialog's rows for 50 teachers over 300 subjects,
//                            each teacher teaching one subject in three.
// The checks walk each class's students once; each class's look-ups (its TDs, its partitions,
// each TD's stays) are ordered searches of the base's indexes, so they grow as n log n: at most
// x6 from 1,000 to 5,000 students (a log n search alone would give x6.2).
//
// Measured (Release, GCC, load 17, medians of 3): while the students in common searched the
// whole stay index once per student of the first TD, 0.091 and 0.586 ms (x6.4) for the
// detection, 0.093 and 0.592 ms (x6.3) for the whole check; with the second TD's stays read once
// and sorted by student, and each class read in place, 0.059 and 0.335 ms (x5.7), 0.060 and
// 0.339 ms (x5.6). Counted by callgrind (--toggle-collect on VerifierElevesEnCommun, the first
// call's index placement left out): 0.64 M then 3.35 M instructions a call (x5.2).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_edition_listes_ressources.

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"
#include "screens/listes/edition/MatieresRessources.h"
#include "screens/listes/eleves/CoherenceAffectation.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <set>

namespace {

using namespace orv;

constexpr uint32_t ElevesParClasse = 25;

// The dialog of the pairs answers at once.
class TFicheElevesEnCommunBanc : public IFicheElevesEnCommuns
{
public:
    void AfficherElevesEnCommun(TypeBilanElevesEnCommun&) override {}
};

// One base at a time (each is the open base of rank 0).
struct TBaseEleves
{
    explicit TBaseEleves(uint32_t AEleves)
    {
        using G = TypeGenreRessource;
        Services.EnregistrerTout();
        Services.Attacher(B.Base);
        for (uint32_t c = 0; c < AEleves / ElevesParClasse; ++c) {
            const uint32_t classe = B.Ressource(G::Classe, QStringLiteral("Classe %1").arg(c));
            B.Relier(classe, classe);
            const uint32_t td1 = B.Ressource(G::TD, QStringLiteral("G1"));
            const uint32_t td2 = B.Ressource(G::TD, QStringLiteral("G2"));
            B.Relier(classe, td1);
            B.Relier(classe, td2);
            B.Partition(classe, QStringLiteral("Groupes"), {td1, td2});
            TypeRessource r = B.Base->XiRessource()->Get(classe);
            r.LiensSelonEleves = true;
            B.Base->XiRessource()->ModifierArticle(classe, r);
            Classes.push_back(classe);
            for (uint32_t e = 0; e < ElevesParClasse; ++e) {
                const uint32_t eleve = B.Eleve(QStringLiteral("Eleve %1 %2").arg(c).arg(e));
                B.Inscrire(eleve, classe);
                B.Inscrire(eleve, e % 2 == 0 ? td1 : td2);
                if (e == 0)
                    B.Inscrire(eleve, td2);
            }
        }
    }
    test::TBaseEssaiVide B;
    // The services the whole check may call when it finds nothing (they note the call).
    test::TServicesEssai Services;
    std::vector<uint32_t> Classes;
};

// The students' base kept between runs of one size; released before another base is made.
Possede<TBaseEleves>& BaseEleves()
{
    static Possede<TBaseEleves> base;
    return base;
}

TBaseEleves& Base(uint32_t AEleves)
{
    static uint32_t taille = 0;
    Possede<TBaseEleves>& base = BaseEleves();
    if (!base || taille != AEleves) {
        base.reset();
        base = FairePossede<TBaseEleves>(AEleves);
        taille = AEleves;
    }
    return *base;
}

void BM_ElevesEnCommun(benchmark::State& state)
{
    TBaseEleves& b = Base(uint32_t(state.range(0)));
    TFicheElevesEnCommunBanc fiche;
    for (auto _ : state) {
        TypeBilanElevesEnCommun bilan;
        benchmark::DoNotOptimize(
            VerifierElevesEnCommun(*b.B.Base, b.Classes, int32_t(b.Classes.size()) - 1, false, bilan, &fiche, {}));
    }
    state.counters["classes"] = double(b.Classes.size());
}

void BM_CoherenceToutesClasses(benchmark::State& state)
{
    TBaseEleves& b = Base(uint32_t(state.range(0)));
    TContexteElevesListes contexte;
    const TCreationFicheElevesEnCommun creation = [] { return FairePossede<TFicheElevesEnCommunBanc>(); };
    for (auto _ : state) {
        bool trouve = false;
        benchmark::DoNotOptimize(VerifierCoherenceAffectationToutesClasses(*b.B.Base, contexte, creation, &trouve));
        benchmark::DoNotOptimize(trouve);
    }
}

void BM_RemplirMatieres(benchmark::State& state)
{
    BaseEleves().reset();
    test::TBaseEssaiVide b;
    std::set<uint32_t> professeurs;
    for (uint32_t p = 0; p < 50; ++p)
        professeurs.insert(b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(p)));
    uint32_t i = 0;
    for (uint32_t m = 0; m < 300; ++m) {
        const uint32_t matiere = b.Matiere(QStringLiteral("Matière %1").arg(m));
        for (const uint32_t p : professeurs)
            if (++i % 3 == 0)
                b.RelationMatiere(p, matiere, 0);
    }
    const Possede<TXiSelecPourMatiere> table = CreerSelectionPourMatiere();
    const TContexteMatieresRessources contexte;
    for (auto _ : state)
        benchmark::DoNotOptimize(RemplirSelectionMatieres(*b.Base, *table, professeurs, contexte));
    state.counters["lignes"] = double(table->NombreArticles());
}

} // namespace

BENCHMARK(BM_ElevesEnCommun)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoherenceToutesClasses)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemplirMatieres)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ElevesEnCommun", 6, 5},
                                                  {"BM_CoherenceToutesClasses", 6, 5}});
}

// The lists the printings read, over the program's answer (TListesImpressionProgramme: the
// screens' row tables made for each list) on a base of N students (100, 1,000, 3,000) and 400
// teachers, names in a scattered order:
//   ListeEleves:              TListeImp's student list, every row, in the print sort order
//                             (name, first name);
//   ListeProfesseurs:         the teacher list, every row, sorted by first name as a moved
//                             print sort cursor asks;
//   RessourcesEleves:         RessourcesAImprimer of every student (their numbers in display
//                             order);
//   RessourcesProfesseurs:    RessourcesAImprimer of every teacher (the ranks of their rows).
// Each call makes its row table (one row per item, inserted in its sorted index), reads it in
// order and frees it: near n log n, so x10 students should cost about x10 to x13.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_liste_impression.

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "business/relations/Module.h"
#include "business/services/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "printing/communs/ListeImp.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/conteneurs/TableauIndices.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace orv;

constexpr uint32_t NombreProfesseurs = 400;

// One base at a time (a test base resets the process-wide state): made again when the number
// of students changes.
class TBaseListes
{
public:
    explicit TBaseListes(uint32_t AEleves)
    {
        for (uint32_t i = 0; i < NombreProfesseurs; ++i) {
            const uint32_t cle = (i * 7919u) % NombreProfesseurs;
            const uint32_t p = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof%1").arg(cle, 4, 10, QLatin1Char('0')));
            TypeRessource r = F.Base->XiRessource()->Get(p);
            r.Prenom = QStringLiteral("Prénom%1").arg((i * 31u) % NombreProfesseurs, 4, 10, QLatin1Char('0'));
            F.Base->XiRessource()->ModifierArticle(p, r);
            F.Relier(p, p);
        }
        for (uint32_t i = 0; i < AEleves; ++i) {
            const uint32_t e = F.Eleve(QStringLiteral("Nom%1").arg((uint64_t(i) * 7919u) % AEleves, 6, 10, QLatin1Char('0')));
            TypeEleve eleve = F.Base->XiEleve()->Get(e);
            eleve.Prenom = QStringLiteral("Prénom%1").arg(i % 97);
            F.Base->XiEleve()->ModifierArticle(e, eleve);
        }
        Tris[TypeEnumereListe::ListeImpressionProf].Tri1 = int32_t(TypeColonneProf::ColProfPrenom);
    }

    test::TBaseEssaiVide F;
    TParametresUtilisateur Parametres{*F.Base};
    TTrisImpression Tris;
    TListesImpressionProgramme Listes{*F.Base, Parametres, &Tris};
};

TBaseListes& Base(uint32_t AEleves)
{
    static Possede<TBaseListes> base;
    static uint32_t eleves = 0;
    if (!base || eleves != AEleves) {
        base.reset();
        base = FairePossede<TBaseListes>(AEleves);
        eleves = AEleves;
    }
    return *base;
}

void Compter(benchmark::State& AEtat, size_t ANombre)
{
    AEtat.counters["elements"] = double(ANombre);
    AEtat.counters["par_element"] =
        benchmark::Counter(double(ANombre) * double(AEtat.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ListeEleves(benchmark::State& AEtat)
{
    TBaseListes& b = Base(uint32_t(AEtat.range(0)));
    TListeImp listes(b.Listes);
    size_t n = 0;
    for (auto _ : AEtat) {
        const std::vector<uint32_t> eleves =
            listes.ConstruireListeDEleve(TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpImpression, false);
        n = eleves.size();
        benchmark::DoNotOptimize(eleves.data());
    }
    Compter(AEtat, n);
}

void BM_ListeProfesseurs(benchmark::State& AEtat)
{
    TBaseListes& b = Base(uint32_t(AEtat.range(0)));
    TListeImp listes(b.Listes);
    size_t n = 0;
    for (auto _ : AEtat) {
        const std::vector<uint32_t> profs = listes.ConstruireListeDeProfesseur(
            TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpImpression, false, false);
        n = profs.size();
        benchmark::DoNotOptimize(profs.data());
    }
    Compter(AEtat, n);
}

void Ressources(benchmark::State& AEtat, TypeGenreListe AGenre)
{
    TBaseListes& b = Base(uint32_t(AEtat.range(0)));
    size_t n = 0;
    for (auto _ : AEtat) {
        TTableauIndices ressources(TTableauIndices::TaillePageDefaut);
        RessourcesAImprimer(*b.F.Base, b.Listes, TypeChoixDonneesImp::impTout, AGenre, ressources, 0);
        n = size_t(ressources.NombreElements());
        benchmark::DoNotOptimize(n);
    }
    Compter(AEtat, n);
}

void BM_RessourcesEleves(benchmark::State& AEtat)
{
    Ressources(AEtat, TypeGenreListe::GL_Eleve);
}

void BM_RessourcesProfesseurs(benchmark::State& AEtat)
{
    Ressources(AEtat, TypeGenreListe::GL_Professeur);
}

// Each size's base is made once: its cases one after the other.
#define ORV_BANCS_LISTES(N)                                                                        \
    BENCHMARK(BM_ListeEleves)->Arg(N)->Unit(benchmark::kMillisecond);                              \
    BENCHMARK(BM_RessourcesEleves)->Arg(N)->Unit(benchmark::kMillisecond);                         \
    BENCHMARK(BM_ListeProfesseurs)->Arg(N)->Unit(benchmark::kMillisecond);                         \
    BENCHMARK(BM_RessourcesProfesseurs)->Arg(N)->Unit(benchmark::kMillisecond);
ORV_BANCS_LISTES(100)
ORV_BANCS_LISTES(1000)
ORV_BANCS_LISTES(3000)

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    orv::InitialiserModule_business_services();
    return orv::bench::ExecuterBancs(argc, argv);
}

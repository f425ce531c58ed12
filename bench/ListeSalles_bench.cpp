// The row table of the room list on a hand-made base (test::TBaseEssaiVide):
//   Initialiser/n/cumul:  Initialiser over n rooms (300, 3,000, 30,000), one room in twenty a
//                         room group of the next two rooms; flat (cumul 0) or under the ten
//                         sub-families of a room family (cumul 1, each room in one of them,
//                         every tenth in none);
//   MettreAJourLignes:    MettreAJourLignes of 100 renamed rooms in tables of 3,000 and 30,000
//                         rooms, by families (the cost should not follow the list's size);
//   PageCompletee:        a page of 40 rows read with completion (their texts computed again,
//                         the order sorted before the timing);
//   Recherche:            one type-ahead in the flat table of 30,000 rooms.
// A build should grow near n log n: at most about x12 from one size to the next, ten times
// larger, in the work done. Measured (Release, GCC, load about 15, CPU time): 3,000 to 30,000
// rooms x13.8 flat and x16.5 by families; counted by callgrind (--toggle-collect on
// TAffichageListeSalle::Initialiser, one iteration) 76.6 M to 880 M instructions flat (x11.5)
// and 103 M to 1,159 M by families (x11.2): n log n. The time past it is memory (30,000 rows and
// their collation keys leave the cache), so the bound on the time is x17 for x10.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_liste_salles.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

constexpr uint32_t NombreSousFamilles = 10;

// One base at a time (each is the open base of rank 0).
struct TBaseSalles
{
    explicit TBaseSalles(uint32_t ASalles)
    {
        TypeFamille f;
        B.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("Bâtiments");
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Salles});
        Famille = B.Base->XiFamille()->CreerCS(f);
        for (uint32_t i = 0; i < NombreSousFamilles; ++i) {
            TypeSousFamille s;
            B.Base->XiSousFamille()->InitialiserArticle(s);
            s.NumeroFamille = Famille;
            s.Nom = QStringLiteral("Bâtiment %1").arg(i);
            SousFamilles.push_back(B.Base->XiSousFamille()->CreerCS(s));
        }
        uint32_t groupe = 0;
        uint32_t membres = 0;
        for (uint32_t i = 0; i < ASalles; ++i) {
            const bool estGroupe = i % 20 == 0;
            const uint32_t s = B.Salle(QStringLiteral("Salle %1").arg(i * 7919 % ASalles), estGroupe ? 2 : 1);
            B.Relier(s, s);
            Salles.push_back(s);
            if (estGroupe) {
                groupe = s;
                membres = 2;
            } else if (membres > 0) {
                B.Relier(groupe, s);
                --membres;
            }
            if (i % 10 != 9) {
                TypeRelationFamille r;
                r.NumeroElement = s;
                r.GenreFamille = TypeGenreFamilles::GF_Salles;
                r.NumeroFamille = Famille;
                r.NumeroSousFamille = SousFamilles[i % NombreSousFamilles];
                B.Base->XiRelationFamille()->CreerCS(r);
            }
        }
        Contexte.Base = B.Base;
        Contexte.Rubriques = &Deployees;
        for (uint32_t s = 0; s <= NombreSousFamilles + 2; ++s)
            Deployees.DefinirDeployee(s, true);
    }
    uint32_t Ident() const { return B.Base->XiFamille()->Get(Famille).Ident; }
    uint32_t Relation(uint32_t ASalle) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ASalle, ASalle);
    }

    test::TBaseEssaiVide B;
    uint32_t Famille = 0;
    std::vector<uint32_t> SousFamilles;
    std::vector<uint32_t> Salles;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
};

TBaseSalles& Base(uint32_t ASalles)
{
    static Possede<TBaseSalles> base;
    static uint32_t taille = 0;
    if (!base || taille != ASalles) {
        base.reset();
        base = FairePossede<TBaseSalles>(ASalles);
        taille = ASalles;
    }
    return *base;
}

void BM_Initialiser(benchmark::State& state)
{
    TBaseSalles& b = Base(uint32_t(state.range(0)));
    const bool cumul = state.range(1) != 0;
    TAffichageListeSalle liste(TypeColonneSalle::ColSalleNom, {TypeColonneSalle::ColSalleNom}, b.Contexte);
    for (auto _ : state) {
        liste.Initialiser(b.Ident(), 1, cumul, false);
        benchmark::DoNotOptimize(liste.NombreArticlesAffiches());
    }
    state.counters["lignes"] = double(liste.NombreArticlesAffiches());
}

void BM_MettreAJourLignes(benchmark::State& state)
{
    TBaseSalles& b = Base(uint32_t(state.range(0)));
    TAffichageListeSalle liste(TypeColonneSalle::ColSalleNom, {TypeColonneSalle::ColSalleNom}, b.Contexte);
    liste.Initialiser(b.Ident(), 1, true, false);
    std::vector<uint32_t> relations;
    for (size_t i = 0; i < 100; ++i)
        relations.push_back(b.Relation(b.Salles[(i * 29 + 1) % b.Salles.size()]));
    // The indexes a build leaves to sort at their first read are sorted before the timing.
    liste.MettreAJourLignes(relations);
    benchmark::DoNotOptimize(liste.NumeroDuRang(1));
    for (auto _ : state) {
        liste.MettreAJourLignes(relations);
        // The order is sorted again when it is next read.
        benchmark::DoNotOptimize(liste.NumeroDuRang(1));
    }
}

void BM_PageCompletee(benchmark::State& state)
{
    TBaseSalles& b = Base(30000);
    const TEnsembleColonnesLignes colonnes = {TypeColonneSalle::ColSalleCode, TypeColonneSalle::ColSalleNom,
                                              TypeColonneSalle::ColSalleEff,  TypeColonneSalle::ColSalleNb,
                                              TypeColonneSalle::ColSalleFamille, TypeColonneSalle::ColSalleSite};
    TAffichageListeSalle liste(TypeColonneSalle::ColSalleNom, colonnes, b.Contexte);
    liste.Initialiser(b.Ident(), 1, false, false);
    TypeAffichageListeSalle ligne;
    for (auto _ : state) {
        // A new sort column leaves every row to be completed again.
        state.PauseTiming();
        liste.SetColTri(liste.ColTri() == TypeColonneSalle::ColSalleNom ? TypeColonneSalle::ColSalleCode
                                                                        : TypeColonneSalle::ColSalleNom);
        benchmark::DoNotOptimize(liste.NumeroDuRang(1));
        state.ResumeTiming();
        for (uint32_t rang = 1; rang <= 40; ++rang)
            benchmark::DoNotOptimize(liste.GetElementDeRang(rang, true, ligne));
    }
}

void BM_Recherche(benchmark::State& state)
{
    TBaseSalles& b = Base(30000);
    TAffichageListeSalle liste(TypeColonneSalle::ColSalleNom, {TypeColonneSalle::ColSalleNom}, b.Contexte);
    liste.Initialiser(0, 1, false, false);
    benchmark::DoNotOptimize(liste.NumeroDuRang(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(liste.GetRangPourParseur(QStringLiteral("Salle 15")));
}

BENCHMARK(BM_Initialiser)->ArgsProduct({{300, 3000, 30000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MettreAJourLignes)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageCompletee)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recherche)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Initialiser", 17, 10}, {"BM_MettreAJourLignes", 1.5, 10}});
}

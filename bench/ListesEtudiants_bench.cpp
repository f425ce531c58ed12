// The row tables of the student and absence lists, over the test world of the student lists
// (its students, sub-families and absences in ordered maps).
//
//   InitialiserEleves:          the list of N students (2,000, 8,000, 32,000), plain: rows made
//                               with their two sort values (name, first name), then numbered.
//   InitialiserElevesRubriques: the same grouped under a family of 20 sub-families, every
//                               student in one of them and one in seven in a second one.
//   InitialiserAbsences:        the absence list of N absences (10,000, 40,000) of 2,000
//                               students, sorted by date.
//   MettreAJour100Eleves:       100 renamed students among 8,000 and 32,000 brought up to date
//                               (the rows made again and the lines numbered again).
//   RechercheClavier:           one type-ahead on the name in a list of N students.
//
// Each row costs its sort values and its index insertions (logarithmic): each ×4 should cost
// about ×4, ×5 at most. An update of 100 rows costs their placing (a search among the others
// each, the others keeping their keys), not the list: x2 at most for x4 rows in the list (what
// grows is the merge of the changed entries into the sorted indexes, a move of memory). The
// figures are in docs/measured.md.
//
// Measured (Release, GCC, load about 10, CPU time): 100 students brought up to date among 8,000
// and 32,000 in 7.9 and 60 ms (x7.6) while every update checked and numbered the whole order
// again; 0.50 and 0.62 ms (x1.26) with the changed rows placed among the others.

#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

namespace orv {
namespace {

// N students with names in a scattered order; with rubrics, 20 sub-families.
void RemplirEleves(test::TMondeListesEtudiantsEssai& AMonde, int32_t ANombre, bool ARubriques)
{
    for (uint32_t k = 1; k <= 20; ++k)
        AMonde.SousFamilles[k] = QStringLiteral("Rubrique %1").arg(k, 2, 10, QLatin1Char('0'));
    for (int32_t i = 0; i < ANombre; ++i) {
        const int32_t cle = int32_t((uint64_t(i) * 7919u) % uint64_t(ANombre));
        const uint32_t e = AMonde.AjouterEleve(QStringLiteral("Nom%1").arg(cle, 6, 10, QLatin1Char('0')),
                                               QStringLiteral("Prénom%1").arg(i % 97));
        if (ARubriques) {
            AMonde.Eleves[e].SousFamilles = {uint32_t(1 + i % 20)};
            if (i % 7 == 0)
                AMonde.Eleves[e].SousFamilles.push_back(uint32_t(1 + (i + 3) % 20));
        }
    }
    AMonde.Deployees = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void InitialiserEleves(benchmark::State& AEtat)
{
    test::TMondeListesEtudiantsEssai monde;
    RemplirEleves(monde, int32_t(AEtat.range(0)), false);
    TAffichageListeEtudiant liste(monde, TypeColonneEleve::ColEleveNom, TypeColonneEleve::ColElevePrenom, {}, false);
    for (auto _ : AEtat) {
        liste.Clear();
        liste.Initialiser(0, 0, false, false);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
    AEtat.counters["lignes"] = double(liste.NombreArticles());
}
BENCHMARK(InitialiserEleves)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void InitialiserElevesRubriques(benchmark::State& AEtat)
{
    test::TMondeListesEtudiantsEssai monde;
    RemplirEleves(monde, int32_t(AEtat.range(0)), true);
    TAffichageListeEtudiant liste(monde, TypeColonneEleve::ColEleveNom, TypeColonneEleve::ColElevePrenom, {}, false);
    for (auto _ : AEtat) {
        liste.Initialiser(monde.IdentFamille, 1, true, false);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
    AEtat.counters["lignes"] = double(liste.NombreArticles());
}
BENCHMARK(InitialiserElevesRubriques)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void InitialiserAbsences(benchmark::State& AEtat)
{
    test::TMondeListesEtudiantsEssai monde;
    RemplirEleves(monde, 2000, true);
    const int32_t n = int32_t(AEtat.range(0));
    for (int32_t i = 0; i < n; ++i)
        monde.AjouterAbsence(uint32_t(1 + (i * 13) % 2000), uint32_t(1 + i % 40), uint32_t(i % 20), uint32_t(i % 20),
                             i % 3 == 0);
    TAffichageListeAbsenceEleve liste(monde, TypeColonneAbsenceEleve::ColAbsenceEleveDateEtHeure, {});
    for (auto _ : AEtat) {
        liste.Initialiser(DomainePlein, 0, 19, TypeColonneAbsenceEleve::ColAbsenceEleveDateEtHeure, false, 0);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
    AEtat.counters["lignes"] = double(liste.NombreArticles());
}
BENCHMARK(InitialiserAbsences)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void MettreAJour100Eleves(benchmark::State& AEtat)
{
    test::TMondeListesEtudiantsEssai monde;
    const int32_t n = int32_t(AEtat.range(0));
    RemplirEleves(monde, n, false);
    TAffichageListeEtudiant liste(monde, TypeColonneEleve::ColEleveNom, TypeColonneEleve::ColElevePrenom, {}, false);
    liste.Initialiser(0, 0, false, false);
    std::vector<uint32_t> modifies;
    for (int32_t i = 0; i < 100; ++i)
        modifies.push_back(uint32_t(1 + (i * 331) % n));
    // The rows read once, by rank and by number, as the list is shown and used after filling:
    // each index sorts its rows at its first read, the filling's cost rather than an update's
    // (the first iteration of every repetition timed it).
    benchmark::DoNotOptimize(liste.NumeroDuRang(1));
    benchmark::DoNotOptimize(liste.ArticlesDuNumero(modifies.front()).size());
    int32_t tour = 0;
    for (auto _ : AEtat) {
        ++tour;
        for (uint32_t e : modifies)
            monde.Eleves[e].Eleve.Nom = QStringLiteral("Nom%1-%2").arg((e * 17 + uint32_t(tour)) % uint32_t(n)).arg(tour);
        liste.MettreAJourLignes(modifies, false);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
}
BENCHMARK(MettreAJour100Eleves)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void RechercheClavier(benchmark::State& AEtat)
{
    test::TMondeListesEtudiantsEssai monde;
    RemplirEleves(monde, int32_t(AEtat.range(0)), false);
    TAffichageListeEtudiant liste(monde, TypeColonneEleve::ColEleveNom, TypeColonneEleve::ColElevePrenom, {}, false);
    liste.Initialiser(0, 0, false, false);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(liste.GetRangPourParseur(QStringLiteral("nom0123")));
}
BENCHMARK(RechercheClavier)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orv

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"InitialiserEleves", 5, 4},
                                      {"InitialiserElevesRubriques", 5, 4},
                                      {"InitialiserAbsences", 5, 4},
                                      {"MettreAJour100Eleves", 2, 4}});
}

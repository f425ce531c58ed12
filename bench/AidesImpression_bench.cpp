// What a printout asks of the open base, on generated bases (test::TBaseEssaiGeneree, seed 1) of
// 40 and 400 classes (about 800 and 8,000 courses, half as many groups):
//   RessourcesClasses: the resources of every class grid (the class, its parts and options, a
//                      class the lists show collapsed deployed), "par_grille" the time of one
//                      grid;
//   RessourcesGroupes: the same for every group grid (the group and its members);
//   Titre:             the tags of a ten-tag student title replaced (RemplacerBalises: civility,
//                      names, the student's classes in five forms, dates and weeks), per call.
// Each grid walks only its own resource's relations, so the time per grid should stay about
// the same from 40 to 400 classes (the whole run x10, x12 at most).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_aides_impression.

#include "printing/aides/OptionsTitre.h"
#include "printing/aides/RessourcesGrille.h"

#include "business/relations/Module.h"
#include "business/services/Module.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

using namespace orv;

// 2/7 of the relations are courses, one class per 20 courses.
uint32_t RelationsPourClasses(int64_t AClasses)
{
    return uint32_t(AClasses) * 20 * 7 / 2;
}

TypeOptionsFiltreCours FiltreBanc(std::initializer_list<TypeOptionFiltreCours> AOptions)
{
    uint32_t r = 0;
    for (const TypeOptionFiltreCours o : AOptions)
        r |= BitEnsembleImp(o);
    return TypeOptionsFiltreCours(r);
}

void RessourcesDesGrilles(benchmark::State& AState, TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                          TypeOptionsFiltreCours AFiltre)
{
    TypeRessourcesParGrille grilles;
    size_t utiles = 0;
    for (auto _ : AState) {
        DeterminerRessourcesParGrilleDeRessources(ABase, ARessources, AFiltre, true, grilles);
        utiles = 0;
        for (const TypeRessourceGrille& g : grilles)
            utiles += g.RessourcesUtiles.size();
        benchmark::DoNotOptimize(utiles);
    }
    AState.counters["grilles"] = double(ARessources.size());
    AState.counters["ressources_utiles"] = double(utiles);
    AState.counters["par_grille"] = benchmark::Counter(
        double(ARessources.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RessourcesClasses(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(RelationsPourClasses(AState.range(0)));
    RessourcesDesGrilles(AState, *g.Base, g.Classes,
                         FiltreBanc({impAvecClassePourClasse, impAvecPartiePourClasse, impAvecOptionPourClasse}));
}

void BM_RessourcesGroupes(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(RelationsPourClasses(AState.range(0)));
    RessourcesDesGrilles(AState, *g.Base, g.Groupes, FiltreBanc({impAvecComposantePourGroupe}));
}

void BM_Titre(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(RelationsPourClasses(AState.range(0)));
    test::TTraductionsEssai traductions;
    if (!traductions.Charger({{QStringLiteral("SupConstCivilité2"), QStringLiteral("Civilité")},
                              {QStringLiteral("SupConstNom1"), QStringLiteral("Nom")},
                              {QStringLiteral("SupConstPrénom2"), QStringLiteral("Prénom")},
                              {QStringLiteral("SupConstDate1"), QStringLiteral("Date")},
                              {QStringLiteral("SupConstSemaine"), QStringLiteral("Semaine")}})) {
        AState.SkipWithError("dictionnaire d'essai non chargé");
        return;
    }
    // A student in a class and in one of its parts (a new name at each call: two students may
    // not share one).
    static int appels = 0;
    const uint32_t eleve = g.Eleve(QStringLiteral("Martin %1").arg(++appels));
    g.Inscrire(eleve, g.Classes.at(0));
    g.Inscrire(eleve, g.TDs.at(0));

    TOptionsTitre titre;
    titre.Init(TypeGenreRessourceGrille::RG_Eleve, QStringLiteral("GRILLEOZMNG"));
    titre.TexteTitre = QStringLiteral("<<Civilité>> <<Nom>> <<Prénom>> (<<NomPromotion>>, <<CodePromotion>>, "
                                      "<<LibLongPromotion>>, <<Code,NomPromotion>>, <<Code,LLg.Promotion>>) - "
                                      "<<Date>> - <<Semaine>>");
    const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(2, 6);
    QString t;
    for (auto _ : AState) {
        t = titre.RemplacerBalises(*g.Base, eleve, semaines, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false);
        benchmark::DoNotOptimize(t.constData());
    }
    AState.counters["caracteres"] = double(t.size());
    // 0 when every tag was replaced.
    AState.counters["balises_restantes"] = double(t.count(QStringLiteral("<<")));
}
// Every case of the small base first, then the large one: each size is generated once.
BENCHMARK(BM_RessourcesClasses)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RessourcesGroupes)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Titre)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RessourcesClasses)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RessourcesGroupes)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Titre)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    orv::InitialiserModule_business_services();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RessourcesClasses", 12, 10}, {"BM_RessourcesGroupes", 12, 10}});
}

// The grids of timetable and planning printouts (printing/grillesimprimees) over a base of N
// teachers (40, 400) with ten courses a week each over weeks 1 to 36, in 150 classes and 30
// rooms:
//   GrillesParSemaine:  the resource grids of every teacher in the one-grid-a-week layout
//                       (36 grids a teacher): filled, then each grid's courses made, laid out
//                       and their texts written, as the engine walks them;
//   JoursClasses:       the day grids of the 150 classes, one grid a day (Monday to Friday),
//                       20 lines a grid: filled and walked the same way.
// The counter par_grille is the time of one grid, par_cours that of one course cell walked: a
// teacher's grid holds the same courses whatever the number of teachers, so its par_grille
// should stay flat; a class's day grid holds ten times more courses with ten times more
// teachers (the courses are spread over the same 150 classes), so there par_cours should stay
// flat (each grid reads its own resources' courses only).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_grilles_impression.

#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/communs/RangsRelationsImp.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "printing/grillesimprimees/Module.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TableauIndices.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

using namespace orv;

constexpr uint32_t NombreClasses = 150;
constexpr uint32_t NombreSalles = 30;
constexpr uint32_t CoursParSemaine = 10;

// One base at a time (a test base resets the process-wide state): made again when the number
// of teachers changes.
class TBaseGrilles
{
public:
    explicit TBaseGrilles(uint32_t AProfesseurs)
    {
        using G = TypeGenreRessource;
        const uint32_t matiere = F.Matiere(QStringLiteral("Maths"));
        for (uint32_t c = 0; c < NombreClasses; ++c) {
            Classes.push_back(F.Ressource(G::Classe, QStringLiteral("Classe%1").arg(c, 3, 10, QLatin1Char('0'))));
            F.Relier(Classes.back(), Classes.back());
        }
        for (uint32_t s = 0; s < NombreSalles; ++s)
            Salles.push_back(F.Salle(QStringLiteral("Salle%1").arg(s, 3, 10, QLatin1Char('0'))));
        const uint32_t p = F.Base->ParametresTemps()->PlacesParJour();
        const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 36);
        for (uint32_t i = 0; i < AProfesseurs; ++i) {
            const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Prof%1").arg(i, 4, 10, QLatin1Char('0')));
            F.Relier(prof, prof);
            Professeurs.push_back(prof);
            for (uint32_t k = 0; k < CoursParSemaine; ++k) {
                const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose,
                                               (k % 5) * p + (k / 5) * 8 + (i % 3) * 2, 4, semaines);
                TypeCours c = F.Base->XiCours()->Get(cours);
                c.NumeroMatiere = matiere;
                F.Base->XiCours()->ModifierCS(cours, c);
                F.RelationCours(cours, prof, semaines);
                F.RelationCours(cours, Classes[(i * CoursParSemaine + k) % NombreClasses], semaines);
                F.RelationCours(cours, Salles[(i + k) % NombreSalles], semaines);
            }
        }
    }

    // The ranks of the resources' own rows, as the print dialogs hand them.
    void Rangs(const std::vector<uint32_t>& ARessources, TTableauIndices& ATable) const
    {
        for (const uint32_t r : ARessources)
            ATable.AjouterUnIndiceNonTrie(
                RangDeRelation(*F.Base, F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(r, r)));
    }

    test::TBaseEssaiVide F;
    std::vector<uint32_t> Classes, Salles, Professeurs;
};

TBaseGrilles& Base(uint32_t AProfesseurs)
{
    static Possede<TBaseGrilles> base;
    static uint32_t professeurs = 0;
    if (!base || professeurs != AProfesseurs) {
        base.reset();
        base = FairePossede<TBaseGrilles>(AProfesseurs);
        professeurs = AProfesseurs;
    }
    return *base;
}

struct TypeParcours
{
    size_t Grilles = 0;
    size_t Cours = 0;
};

// Walks the sources as the engine does: every grid's courses made, laid out and written.
TypeParcours Parcourir(TSourcesGrilles& ASources, const TOptionsImprimableGrille& AOptions)
{
    TypeParcours p;
    for (; !ASources.EstEpuise(); ASources.Avancer()) {
        auto cours = ASources.CreerCoursDansGrilleCourante(AOptions);
        cours->InitialiserCours(AOptions, false);
        cours->PositionnerCoursDansGrille(AOptions);
        while (cours->CoursSuivant()) {
            benchmark::DoNotOptimize(cours->GenererContenu(AOptions).size());
            ++p.Cours;
        }
        ++p.Grilles;
    }
    return p;
}

void Compter(benchmark::State& AEtat, const TypeParcours& AParcours)
{
    const double n = double(AEtat.iterations());
    AEtat.counters["grilles"] = double(AParcours.Grilles);
    AEtat.counters["par_grille"] =
        benchmark::Counter(double(AParcours.Grilles) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AEtat.counters["par_cours"] =
        benchmark::Counter(double(AParcours.Cours) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GrillesParSemaine(benchmark::State& AEtat)
{
    TBaseGrilles& b = Base(uint32_t(AEtat.range(0)));
    TContexteGrillesImp contexte(*b.F.Base);
    TOptionsImprimableEmploi options(TParametresBaseGrilleImp::DeLaBase(*b.F.Base));
    options.GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
    options.SetDomaineActif(test::TRemplissageBaseEssai::Semaines(1, 36));
    TRessourcesGrilles sources(contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
    TTableauIndices rangs(16);
    b.Rangs(b.Professeurs, rangs);
    sources.SetInfosSources(rangs);
    TypeParcours n;
    for (auto _ : AEtat) {
        sources.RemplirSourcesGrilles(options);
        n = Parcourir(sources, options);
    }
    Compter(AEtat, n);
}

void BM_JoursClasses(benchmark::State& AEtat)
{
    TBaseGrilles& b = Base(uint32_t(AEtat.range(0)));
    TContexteGrillesImp contexte(*b.F.Base);
    TOptionsImprimablePlanning options(TParametresBaseGrilleImp::DeLaBase(*b.F.Base),
                                       TypeGenreListeAvecImpressionPlanning::glipDiplome);
    options.GrilleAImprimer = TOptionsImprimablePlanning::TypeGrilleImprimer::impUneGrilleParJour;
    options.JoursPlanning = JoursLundiAVendredi;
    options.NbTranchesParGrille = 20;
    options.SetDomaineActif(test::TRemplissageBaseEssai::Semaines(1, 36));
    TJoursGrilles sources(contexte, TypeGenreListeAvecImpressionPlanning::glipDiplome);
    TTableauIndices rangs(16);
    b.Rangs(b.Classes, rangs);
    sources.SetInfosSources(rangs);
    TypeParcours n;
    for (auto _ : AEtat) {
        sources.RemplirSourcesGrilles(options);
        n = Parcourir(sources, options);
    }
    Compter(AEtat, n);
}

#define ORV_BANCS_GRILLES(N)                                                                       \
    BENCHMARK(BM_GrillesParSemaine)->Arg(N)->Unit(benchmark::kMillisecond);                        \
    BENCHMARK(BM_JoursClasses)->Arg(N)->Unit(benchmark::kMillisecond);
ORV_BANCS_GRILLES(40)
ORV_BANCS_GRILLES(400)

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    orv::InitialiserModule_printing_grillesimprimees();
    return orv::bench::ExecuterBancs(argc, argv);
}

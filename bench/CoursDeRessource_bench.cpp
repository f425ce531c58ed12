// The courses-of-resource table of one teacher with 250, 1,000 and 4,000 weeks of courses (the
// construction with the totals of each presentation: chronological and cumulated), and of 200
// students of one promotion. Four times the weeks should cost about four times the time, at most
// about 4.5 times: an occurrence and a total are found by their key, never by scanning.
//
// Measured (January 2027, Release, GCC, callgrind around ConstruireCoursDeRessource, one
// iteration, 1,000 -> 4,000 weeks): cumulated 28.0 -> 120.5 million instructions (x4.31), then
// 15.0 -> 62.9 (x4.19); chronological 30.4 -> 130.6 (x4.29), then 14.7 -> 61.9 (x4.20). Each
// line's total (and each occurrence of the chronological presentation) was searched in an
// order of the table, which first placed there the line made before it, and a course's classes
// and rooms were searched for every week; the totals and occurrences are now found by key, the
// ranks kept by the set of the course's relations meeting the week. What grows above x4 is the
// two unique display orders, each line placed in them by bisection as it is made. Time at 4,000
// under taskset -c 0,1: 14.9-16.8 -> 8.2-8.7 ms.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_cours_de_ressource.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <vector>

namespace {

using namespace orv;

constexpr uint32_t SemainesParCours = 25;
constexpr uint32_t PlacesParSemaine = 120;

struct TCoursDeRessourceBench
{
    TCoursDeRessourceBench() : Parametres(*Base.Base) { Parametres.SetComptabiliserCoursNonPlaces(true); }
    ~TCoursDeRessourceBench() { LibererCoursDeRessource(Donnees); }

    uint32_t AvecLigne(TypeGenreRessource AGenre, const QString& ANom)
    {
        const uint32_t r = Base.Ressource(AGenre, ANom);
        Base.Relier(r, r);
        return r;
    }
    // ACours placed courses of one place of the resources, each on weeks 1 to 25.
    void Cours(uint32_t ACours, const std::vector<uint32_t>& ARessources)
    {
        const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, SemainesParCours);
        for (uint32_t i = 0; i < ACours; ++i) {
            const uint32_t c = Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, i % PlacesParSemaine, 1, semaines);
            for (uint32_t r : ARessources)
                Base.RelationCours(c, r, semaines);
        }
    }
    bool Construire(TypeGenreListe AListe, const std::vector<uint32_t>& ANumeros, TypeGenreAffichageCoursDeRessource APresentation)
    {
        TContexteCoursDeRessource c{*Base.Base, Parametres, AListe, {}, {}, {}};
        c.Attente = [](const TTravailProgression& ATravail) { ATravail(nullptr); };
        c.LaisserPasserMessages = [] {};
        return ConstruireCoursDeRessource(Donnees, c, ANumeros, APresentation, 4, TypeDeploiementCoursDeRessource::TypologieDeCours,
                                          DomainePlein, Base.Base->ParametresTemps()->PremiereDate(),
                                          Base.Base->ParametresTemps()->DerniereDate());
    }

    test::TBaseEssaiVide Base;
    TParametresUtilisateur Parametres;
    TDonneesCoursDeRessource Donnees;
};

void ConstruireProfesseur(benchmark::State& AState, TypeGenreAffichageCoursDeRessource APresentation)
{
    TCoursDeRessourceBench b;
    const uint32_t prof = b.AvecLigne(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t classe = b.AvecLigne(TypeGenreRessource::Classe, QStringLiteral("6A"));
    b.Cours(uint32_t(AState.range(0)) / SemainesParCours, {prof, classe});
    for (auto _ : AState)
        benchmark::DoNotOptimize(b.Construire(TypeGenreListe::GL_Professeur, {prof}, APresentation));
    AState.counters["lignes"] = double(b.Donnees.Table->NombreArticles());
}

void BM_CoursDeRessourceProfesseurChronologique(benchmark::State& AState)
{
    ConstruireProfesseur(AState, TypeGenreAffichageCoursDeRessource::OrdreChronologique);
}
BENCHMARK(BM_CoursDeRessourceProfesseurChronologique)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_CoursDeRessourceProfesseurCumule(benchmark::State& AState)
{
    ConstruireProfesseur(AState, TypeGenreAffichageCoursDeRessource::CumulRessource);
}
BENCHMARK(BM_CoursDeRessourceProfesseurCumule)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// 200 students of one promotion of 40 courses over 25 weeks.
void BM_CoursDeRessourceEleves(benchmark::State& AState)
{
    TCoursDeRessourceBench b;
    const uint32_t classe = b.AvecLigne(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t prof = b.AvecLigne(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    b.Cours(40, {prof, classe});
    std::vector<uint32_t> eleves;
    for (int64_t i = 0; i < AState.range(0); ++i) {
        const uint32_t e = b.Base.Eleve(QStringLiteral("Eleve %1").arg(i));
        b.Base.Inscrire(e, classe);
        eleves.push_back(e);
    }
    for (auto _ : AState)
        benchmark::DoNotOptimize(b.Construire(TypeGenreListe::GL_Eleve, eleves, TypeGenreAffichageCoursDeRessource::CumulRessource));
    AState.counters["lignes"] = double(b.Donnees.Table->NombreArticles());
}
BENCHMARK(BM_CoursDeRessourceEleves)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_CoursDeRessourceProfesseurChronologique", 4.5, 4},
                                                  {"BM_CoursDeRessourceProfesseurCumule", 4.5, 4}});
}

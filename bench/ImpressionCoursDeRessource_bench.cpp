// The cumulated list of the courses of a resource for 10, 100 and 400 teachers of 8 courses over
// 25 weeks each, at the deepest level (the lessons), one teacher a page: the rows built again
// from the courses-of-a-resource table teacher by teacher and laid out on pages of 50 lines
// (each page's resource, as the documents are cut), beside the display table's own rebuild for
// the same teachers at once. Time per teacher should stay flat: four times the teachers about
// four times the time, at most about 4.5 times.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_impression_cours_de_ressource.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/impression/coursderessource/ConstructeurImpressionCumul.h"
#include "screens/impression/coursderessource/OptionsCumul.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessourceBase.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <vector>

namespace {

using namespace orv;

constexpr uint32_t CoursParEnseignant = 8;
constexpr uint32_t LignesParPage = 50;

struct TImpressionCoursBench
{
    explicit TImpressionCoursBench(uint32_t AEnseignants) : Parametres(*Base.Base)
    {
        Parametres.SetComptabiliserCoursNonPlaces(true);
        const uint32_t classe = Base.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Base.Relier(classe, classe);
        const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, 25);
        for (uint32_t p = 0; p < AEnseignants; ++p) {
            const uint32_t prof = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(p));
            Base.Relier(prof, prof);
            for (uint32_t i = 0; i < CoursParEnseignant; ++i) {
                const uint32_t c = Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, (p * 3 + i) % 120, 1, semaines);
                Base.RelationCours(c, prof, semaines);
                Base.RelationCours(c, classe, semaines);
            }
            Enseignants.push_back(prof);
        }
        Options.FNiveauDeploiement = 4;
        Options.FDateDebut = Base.Base->ParametresTemps()->PremiereDate();
        Options.FDateFin = Base.Base->ParametresTemps()->DerniereDate();
    }
    TContexteCoursDeRessource Contexte()
    {
        TContexteCoursDeRessource c{*Base.Base, Parametres, TypeGenreListe::GL_Professeur, {}, {}, {}};
        c.Attente = [](const TTravailProgression& ATravail) { ATravail(nullptr); };
        c.LaisserPasserMessages = [] {};
        return c;
    }

    test::TBaseEssaiVide Base;
    TParametresUtilisateur Parametres;
    std::vector<uint32_t> Enseignants;
    TOptionsCumul Options{DomainePlein};
};

void BM_ImpressionCumulEnseignants(benchmark::State& AState)
{
    TImpressionCoursBench b(uint32_t(AState.range(0)));
    TCoursDeRessourceBase cours(b.Contexte(), {});
    TSourceCumul source(cours);
    uint32_t lignes = 0, pages = 0;
    for (auto _ : AState) {
        TConstructeurImpressionCumul c(b.Options, TypeGenreListe::GL_Professeur, nullptr, source);
        c.OuvrirPointeurImpression();
        c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, b.Enseignants, LignesParPage);
        lignes = c.NombreLignesImpression();
        pages = c.NombrePages(lignes);
        uint32_t documents = 0;
        TypeRessourceImp precedente;
        for (uint32_t p = 1; p <= pages; ++p) {
            const TypeRessourceImp r = c.RessourcePageNumero(p);
            documents += r == precedente ? 0 : 1;
            precedente = r;
        }
        benchmark::DoNotOptimize(documents);
    }
    AState.counters["lignes"] = double(lignes);
    AState.counters["pages"] = double(pages);
    AState.counters["ms/enseignant"] = benchmark::Counter(double(AState.range(0)),
                                                          benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImpressionCumulEnseignants)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The display's rebuild of the same teachers together, at the same depth.
void BM_AffichageCumulEnseignants(benchmark::State& AState)
{
    TImpressionCoursBench b(uint32_t(AState.range(0)));
    TCoursDeRessourceBase cours(b.Contexte(), {});
    for (auto _ : AState)
        benchmark::DoNotOptimize(cours.Construire(b.Enseignants, TypeGenreAffichageCoursDeRessource::CumulRessource, 4,
                                                  TypeDeploiementCoursDeRessource::TypologieDeCours, DomainePlein,
                                                  b.Options.FDateDebut, b.Options.FDateFin));
    AState.counters["ms/enseignant"] = benchmark::Counter(double(AState.range(0)),
                                                          benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AffichageCumulEnseignants)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ImpressionCumulEnseignants", 4.5, 4},
                                                  {"BM_AffichageCumulEnseignants", 4.5, 4}});
}

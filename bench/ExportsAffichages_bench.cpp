// The hour-count export of the teachers' services display (TExportDecompteHoraireEnseignant)
// over the services computed on generated bases sized to show about 500 and 5,000 lines: every
// shown line exported with all its fields to a target that keeps nothing. The figure is lines
// per second; ten times the lines should cost about ten times the time, at most twelve: each
// line is read once, through the table's cursor, and its texts come from that line alone.
//
// Measured (Release, GCC, shared machine, median of 3): 501 lines 2.23 ms (225,000 lines/s),
// 5,027 lines 25.5 ms (197,000 lines/s): x11.45 for x10, fitted exponent 1.06.
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_exports_affichages.

#include "business/testing/GenerateurBaseEssai.h"
#include "exchange/genres/affichages/AffichagesExportes.h"
#include "exchange/genres/affichages/ExportDecompteHoraire.h"
#include "exchange/genres/affichages/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/calcul/TextesServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <optional>

namespace {

using namespace orv;

// The services of the teachers computed once over a base of that many course relations.
struct TExportServicesBench
{
    explicit TExportServicesBench(uint32_t ARelations)
        : Base(test::BaseGenereeUnique(ARelations)), Parametres(*Base.Base)
    {
        TypeDomaine semaines;
        semaines.AjouterIntervalle(1, 40);
        Parametres.SetDomaineAffichage(semaines);
        Parametres.SetComptabiliserCoursNonPlaces(true);
        Modele.GenreServiceCourant = TypeGenreService::ServiceProf;
        Modele.NiveauDeploiementServices.fill(3);
        (void)Modele.CalculerServices(TContexteServices{*Base.Base, Parametres, Ordre, {}, {},
                                                        [](const TTravailProgression& ATravail) { ATravail(nullptr); }, [] {}});
        Textes.emplace(Modele, ContexteTextes);
        Services.emplace(TAffichageServicesExporte{*Base.Base, Modele, *Textes, Ordre, Parametres, {}});
    }

    test::TBaseEssaiGeneree& Base;
    TParametresUtilisateur Parametres;
    TOrdreColonnesServices Ordre;
    TModeleServices Modele;
    TContexteTextesServices ContexteTextes{*Base.Base, Parametres, Ordre, {}, {}, {}};
    std::optional<TTextesServices> Textes;
    std::optional<TAffichageServicesExporte> Services;
};

// The course relations of a generated base whose teachers' services show about that many lines.
uint32_t RelationsPourLignes(int64_t ALignes)
{
    return uint32_t(ALignes * 16 / 5);
}

void BM_ExporterServicesEnseignants(benchmark::State& AState)
{
    InitialiserModule_exchange_genres_affichages();
    TExportServicesBench b(RelationsPourLignes(AState.range(0)));
    Possede<TExportDecompteHoraire> exp = Creer<TExportDecompteHoraireEnseignant>();
    exp->SetXiBase(b.Base.Base);
    exp->SetAffichage(&*b.Services);
    exp->SetNombreTuple(-1);
    auto colonnes = Creer<TCorrespondanceExport>(QStringLiteral("DHEnseignant"));
    for (const char* champ : {"Numero", "Famille", "Prof", "Matiere", "Diplome", "Type", "Ouvres", "SurFerie", "Places",
                              "NonPlaces", "Pond", "EcartPond", "Total", "Apport", "Ecart", "EcartPeriode"})
        colonnes->AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(champ)));
    test::TCibleExportEnregistreuse cible;
    cible.Garder = false;
    for (auto _ : AState) {
        exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        benchmark::DoNotOptimize(cible.NombreValeurs);
    }
    const double lignes = double(b.Modele.NombreServicesAffiches());
    AState.counters["lignes"] = lignes;
    AState.counters["lignes_par_s"] = benchmark::Counter(lignes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExporterServicesEnseignants)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ExporterServicesEnseignants", 12, 10}});
}

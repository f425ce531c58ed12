// The export of the timetable to Lumerel over bases of 500 and 2,000 courses placed over 35
// weeks, a tenth of them on two classes, with the real course and resource services: the
// preparation (every course split into 35 one-week courses, a group found or made for each
// course of two classes and related to it), rolled back after each iteration, and the writing
// of the 25 files of the prepared base into a folder, apart; and the preparation of 500 courses
// over 9 and 36 weeks. All grow at most as n log n of the one-week courses: x5 at most for x4
// (n log n is x4.6 from 4,500 to 18,000 and from 17,500 to 70,000; the search of a group by its
// composition is an index, so that it does not grow with the square of the groups). Measured
// (Release, GCC 12, 15 shared cores at a load of 20 to 30, CPU time), before the split of a week
// read the course's family once per relation and the writing made converters per field: the
// preparation 989 / 4,220 ms at 500 / 2,000 courses, the writing 2,919 / 11,767 ms; after: 280 /
// 1,183 ms and 691 / 2,844 ms. Over 9 / 36 weeks, while every split still read the whole family
// once: 75.7 / 488 ms (x6.4 for x4, quadratic in the weeks of a course); once a split that leaves
// the family's weeks as they were no longer reads it: 58.1 / 273 ms (x4.7).
//
// Reported: courses per second ("items_per_second"; one-week courses for the weeks' variant).

#include "core/objet/ObjetInterfacable.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/FichiersLumerel.h"
#include "exchange/lumerel/Module.h"
#include "exchange/lumerel/PreparationLumerel.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace orv;
using TG = TypeGenreRessource;

// A base of ANombre courses of two places on weeks 1 to 35, each of a teacher and a class (every
// tenth of two classes), spread over the week so that no resource is taken twice at once.
class TBaseLumerelBanc
{
public:
    explicit TBaseLumerelBanc(uint32_t ANombre, uint32_t ASemaines = 35)
    {
        CreerServicesRessources(&E.Liste, nullptr, E.F.Base, IPtr<ISourceDroitsUtilisateur>(E.Droits.get()));
        TSetupBaseXi::SetListeProxies(E.F.Base, &E.Liste);
        const uint32_t places = E.B.ParametresTemps()->PlacesParSemaine();
        const uint32_t creneaux = places / 2;
        const uint32_t ressources = (ANombre + creneaux - 1) / creneaux + 1;
        std::vector<uint32_t> professeurs, classes;
        for (uint32_t i = 0; i < ressources; ++i) {
            professeurs.push_back(E.F.Ressource(TG::Professeur, QStringLiteral("P%1").arg(i)));
            const uint32_t c = E.F.Ressource(TG::Classe, QStringLiteral("C%1").arg(i));
            E.F.Relier(c, c);
            classes.push_back(c);
        }
        const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, ASemaines);
        for (uint32_t n = 0; n < ANombre; ++n) {
            const uint32_t rang = n / creneaux;
            const uint32_t c = E.F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, (n % creneaux) * 2, 2, semaines);
            E.F.RelationCours(c, professeurs[rang], semaines);
            E.F.RelationCours(c, classes[rang], semaines);
            if (n % 10 == 0)
                E.F.RelationCours(c, classes[(rang + 1) % ressources], semaines);
        }
    }
    ~TBaseLumerelBanc() { TSetupBaseXi::SetListeProxies(E.F.Base, nullptr); }

    TContexteExportLumerel Contexte()
    {
        TContexteExportLumerel c(E.B);
        BornerPeriodeLumerel(c, E.B.ParametresTemps()->PremiereDate(), E.B.ParametresTemps()->DerniereDate());
        return c;
    }

    test::TEnvironnementServiceCoursEssai E;
};

void BM_PreparerLumerel(benchmark::State& AEtat)
{
    TBaseLumerelBanc base(uint32_t(AEtat.range(0)));
    size_t uneSemaine = 0;
    for (auto _ : AEtat) {
        TContexteExportLumerel contexte = base.Contexte();
        TListeGroupesEtCompositions groupes;
        const IPtr<ITransactionBase> simulation = base.E.B.CreerTransaction(true);
        PreparerCoursLumerel(contexte, groupes);
        uneSemaine = contexte.CoursUneSemaine.size();
        simulation->Rollback();
    }
    if (uneSemaine != size_t(AEtat.range(0)) * 35)
        AEtat.SkipWithError("des cours n'ont pas été fractionnés");
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
// 500 and 2,000 courses; in the suite's quick run 250 and 1,000 (x4 still).
void TaillesFichiers(benchmark::internal::Benchmark* ABanc)
{
    orv::bench::TaillesBanc(ABanc, {500, 2000}, {250, 1000});
}
BENCHMARK(BM_PreparerLumerel)->Apply(TaillesFichiers)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same 500 courses over 9 and 36 weeks: the weeks split per course, not the courses, grow.
void BM_PreparerLumerelParSemaines(benchmark::State& AEtat)
{
    const uint32_t nombre = uint32_t(AEtat.range(0)), semaines = uint32_t(AEtat.range(1));
    TBaseLumerelBanc base(nombre, semaines);
    size_t uneSemaine = 0;
    for (auto _ : AEtat) {
        TContexteExportLumerel contexte = base.Contexte();
        TListeGroupesEtCompositions groupes;
        const IPtr<ITransactionBase> simulation = base.E.B.CreerTransaction(true);
        PreparerCoursLumerel(contexte, groupes);
        uneSemaine = contexte.CoursUneSemaine.size();
        simulation->Rollback();
    }
    if (uneSemaine != size_t(nombre) * semaines)
        AEtat.SkipWithError("des cours n'ont pas été fractionnés");
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(uneSemaine));
}
BENCHMARK(BM_PreparerLumerelParSemaines)->Args({500, 9})->Args({500, 36})->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_EcrireLumerel(benchmark::State& AEtat)
{
    TBaseLumerelBanc base(uint32_t(AEtat.range(0)));
    TContexteExportLumerel contexte = base.Contexte();
    TListeGroupesEtCompositions groupes;
    const IPtr<ITransactionBase> simulation = base.E.B.CreerTransaction(true);
    PreparerCoursLumerel(contexte, groupes);
    QTemporaryDir dossier;
    bool ecrit = true;
    for (auto _ : AEtat)
        ecrit = ecrit && GenererFichiersLumerel(contexte, dossier.path()).EstSucces();
    simulation->Rollback();
    if (!ecrit)
        AEtat.SkipWithError("les fichiers n'ont pas été écrits");
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_EcrireLumerel)->Apply(TaillesFichiers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_lumerel();
    return orv::bench::ExecuterBancs(
        argc, argv,
        {{"BM_PreparerLumerel", 5, 4}, {"BM_EcrireLumerel", 5, 4}, {"BM_PreparerLumerelParSemaines", 5, 4, 1}});
}

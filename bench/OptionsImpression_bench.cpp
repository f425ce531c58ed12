// The print settings written to and read back from a property tree, for a report with 1, 10 and
// 100 printables and a target of each kind (time linear in printables); then a block's rows and
// reference line per call on a block of 1,000 rows.

#include "printing/blocs/BlocImpression.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/ImprimantesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>
#include <vector>

namespace orv {

namespace {

// Options of one report: general settings, a variable number of printables and one target of each
// kind. Ecrire and Lire walk them in the same order under the same keys, so a tree written by one
// object reads back into another built with the same number of printables.
struct TOptionsDUnRapport
{
    explicit TOptionsDUnRapport(int ANombreImprimables, const IImprimantes& AImprimantes)
        : Imprimante(AImprimantes), Email(AImprimantes)
    {
        for (int i = 0; i < ANombreImprimables; ++i) {
            Imprimables.push_back(FairePossede<TOptionsImprimable>());
            // Sizes cycle from 8 to 12, so neighbouring printables carry different values: i = 7
            // gives 8 + 2 = 10.
            Imprimables.back()->Police.TailleSouhaitee = 8 + i % 5;
        }
        Rapport.Pied = {QStringLiteral("Lycée Condorcet"), QStringLiteral("2026")};
    }

    // Each part fills its own subtree, which is then moved into AProps under its key; the local
    // pointer must not be used after the move.
    void Ecrire(TProprietes& AProps) const
    {
        auto rapport = FairePossede<TProprietes>();
        Rapport.EcrireProps(*rapport);
        AProps.Affecter(QStringLiteral("Rapport"), TypeValeurProp::DepuisProprietes(std::move(rapport)));
        for (size_t i = 0; i < Imprimables.size(); ++i) {
            auto p = FairePossede<TProprietes>();
            Imprimables[i]->EcrireProps(*p);
            AProps.Affecter(QStringLiteral("Imprimable%1").arg(i), TypeValeurProp::DepuisProprietes(std::move(p)));
        }
        // Base-class pointers let one loop write all the targets through EcrireProps. These keys
        // must stay identical to those in Lire.
        const std::pair<const char*, const TOptionsCible*> cibles[] = {
            {"Imprimante", &Imprimante}, {"PDF", &Pdf}, {"Email", &Email}, {"ICAL", &Ical}};
        for (const auto& [nom, cible] : cibles) {
            auto p = FairePossede<TProprietes>();
            cible->EcrireProps(*p);
            AProps.Affecter(QString::fromLatin1(nom), TypeValeurProp::DepuisProprietes(std::move(p)));
        }
    }

    // The loop count comes from Imprimables, not from the tree, and each subtree is dereferenced
    // directly. AProps must therefore hold every key for this object's count: with 10 printables,
    // Imprimable0 to Imprimable9.
    void Lire(const TProprietes& AProps)
    {
        Rapport.LireProps(*AProps.Get(QStringLiteral("Rapport"), static_cast<TProprietes*>(nullptr)));
        for (size_t i = 0; i < Imprimables.size(); ++i)
            Imprimables[i]->LireProps(
                *AProps.Get(QStringLiteral("Imprimable%1").arg(i), static_cast<TProprietes*>(nullptr)));
        const std::pair<const char*, TOptionsCible*> cibles[] = {
            {"Imprimante", &Imprimante}, {"PDF", &Pdf}, {"Email", &Email}, {"ICAL", &Ical}};
        for (const auto& [nom, cible] : cibles)
            cible->LireProps(*AProps.Get(QString::fromLatin1(nom), static_cast<TProprietes*>(nullptr)));
    }

    TOptionsRapport Rapport;
    std::vector<Possede<TOptionsImprimable>> Imprimables;
    TOptionsCibleImprimante Imprimante;
    TOptionsCiblePDF Pdf;
    TOptionsCibleEmail Email;
    TOptionsCibleICAL Ical;
};

void BM_EcrireEtRelireOptions(benchmark::State& AState)
{
    // Declared before both reports, which receive it by reference, so it is destroyed after them.
    const test::TImprimantesEssai imprimantes;
    const int nombre = int(AState.range(0));
    const TOptionsDUnRapport source(nombre, imprimantes);
    TOptionsDUnRapport relues(nombre, imprimantes);
    for (auto _ : AState) {
        // A new tree each time keeps writes from meeting keys of the previous pass; its
        // construction and release are part of the measured time.
        TProprietes p;
        source.Ecrire(p);
        relues.Lire(p);
        benchmark::DoNotOptimize(relues.Rapport.Pied.size());
    }
    // Counts printables rather than passes: 50 passes over 10 printables report 500 items.
    AState.SetItemsProcessed(AState.iterations() * nombre);
}
BENCHMARK(BM_EcrireEtRelireOptions)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

class TBlocDeMilleLignes
{
public:
    TBlocDeMilleLignes() : FPage(QSize(4960, 7016), 600), FCanevas(FPage)
    {
        // The height of 20,000 divided by cells of 20 gives the 1,000 rows. This runs in the body
        // because the canvas must already be built.
        Bloc.Reset(FCanevas, TRect{0, 0, 4000, 1000 * 20});
        Bloc.SetHauteurCellule(20);
    }
    TBlocImpression Bloc;

private:
    // Must stay before FCanevas, which is constructed from it; members initialise in declaration
    // order.
    TPageEnregistree FPage;
    TCanevasImp FCanevas;
};

void BM_GetLignes(benchmark::State& AState)
{
    TBlocDeMilleLignes b;
    int32_t ligne = 0;
    for (auto _ : AState) {
        benchmark::DoNotOptimize(b.Bloc.GetLignes(ligne, 2));
        // Wraps from 999 to 0, so the calls cover the whole block instead of repeating one row.
        ligne = (ligne + 1) % 1000;
    }
}
BENCHMARK(BM_GetLignes)->Unit(benchmark::kNanosecond);

void BM_AvancerLigneRef(benchmark::State& AState)
{
    TBlocDeMilleLignes b;
    int32_t n = 0;
    for (auto _ : AState) {
        // Returns to the start before the block's rows run out: 999 advances precede the first
        // reset, then 1,000 separate each reset from the next, which spreads its cost thinly.
        if (++n == 1000) {
            b.Bloc.InitPositions();
            n = 0;
        }
        b.Bloc.AvancerLigneRef(1, true);
        benchmark::DoNotOptimize(b.Bloc.PosLigneRef());
    }
}
BENCHMARK(BM_AvancerLigneRef)->Unit(benchmark::kNanosecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    // Comes before the application object because Qt chooses its platform plugin while
    // constructing it.
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_EcrireEtRelireOptions", 12, 10}});
}

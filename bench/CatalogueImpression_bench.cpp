// The print catalogue's saved settings: every tree saved into the user's print format of a test
// base, then read back from it (SauverProprietes + LireProprietesBase, through the XML document
// "FormatImpression" and a print-format service that keeps the file in memory), for 10 and 90
// property keys of 200 properties each; then ProprietesDifferentes on two equal trees of 5,000
// nodes, which walks them whole.
//
// Reported: time per save-and-read and per key (the growth from 10 to 90 keys should stay near
// linear, within x10 for x9), and time per comparison.

#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

// A dialog's settings as the print dialogs write them: 200 properties over a few sub-trees.
void RemplirReglages(TProprietes& AArbre, int32_t ACle)
{
    for (int32_t i = 0; i < 200; ++i) {
        const QString chemin = QStringLiteral("Partie%1.Option%2").arg(i % 8).arg(i);
        switch (i % 4) {
        case 0: AArbre.Affecter(chemin, TypeValeurProp::DepuisInteger(ACle * 1000 + i)); break;
        case 1: AArbre.Affecter(chemin, TypeValeurProp::DepuisBoolean(i % 3 == 0)); break;
        case 2: AArbre.Affecter(chemin, TypeValeurProp::DepuisChaine(QStringLiteral("Réglage « %1 »").arg(i))); break;
        default: AArbre.Affecter(chemin, TypeValeurProp::DepuisCardinal(uint32_t(i))); break;
        }
    }
}

void BM_SauverEtLireProprietes(benchmark::State& AState)
{
    const int32_t cles = int32_t(AState.range(0));
    test::TBaseEssaiVide f;
    IPtr<test::TServiceFormatsEssai> service = CreerPartage<test::TServiceFormatsEssai>(*f.Base);
    TFormatsImpression formats(service->Contexte());
    TContexteDefinitionImpression contexte;
    contexte.Informer = [](const QString&, const QString&) {};
    IPtr<TDefinitionImpressionOV> catalogue = CreerPartage<TDefinitionImpressionOV>(std::move(contexte));
    for (int32_t k = 0; k < cles; ++k) {
        const QString cle = QStringLiteral("ImpBanc%1").arg(k);
        (void)catalogue->DeclarerCleProprietes(cle);
        RemplirReglages(*catalogue->GetProprietes(cle), k);
    }
    // Each turn starts from the same trees: the save writes them, the read replaces them.
    for (auto _ : AState) {
        if (!catalogue->SauverProprietes(formats) || !catalogue->LireProprietesBase(formats)) {
            AState.SkipWithError("enregistrement ou lecture refusé");
            break;
        }
        benchmark::DoNotOptimize(catalogue->GetProprietes(QStringLiteral("ImpBanc0")));
    }
    AState.SetItemsProcessed(AState.iterations() * cles);
}
BENCHMARK(BM_SauverEtLireProprietes)->Arg(10)->Arg(90)->Unit(benchmark::kMillisecond);

// 50 sub-trees of 100 values each, with their 50 nodes: 5,050 nodes.
Possede<TProprietes> ArbreDeCinqMilleNoeuds()
{
    auto arbre = FairePossede<TProprietes>();
    for (int32_t s = 0; s < 50; ++s)
        for (int32_t v = 0; v < 100; ++v)
            arbre->Affecter(QStringLiteral("Sous%1.Valeur%2").arg(s).arg(v), TypeValeurProp::DepuisInteger(s * 100 + v));
    return arbre;
}

void BM_ProprietesDifferentes(benchmark::State& AState)
{
    const Possede<TProprietes> a = ArbreDeCinqMilleNoeuds();
    const Possede<TProprietes> b = ArbreDeCinqMilleNoeuds();
    for (auto _ : AState)
        benchmark::DoNotOptimize(ArbresProprietesDifferents(a.get(), b.get()));
}
BENCHMARK(BM_ProprietesDifferentes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

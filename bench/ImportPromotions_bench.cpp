// The promotions' import and the links between TDs and options at school sizes, over the test
// base with the real resource services: files of 200 and 2,000 promotions of two partitions of
// four TDs each (a line for the promotion, one for each TD) into an empty base; then files of
// 10,000 and 100,000 link lines (each joining a TD of one partition to a TD of the other of one
// promotion, sixteen lines a promotion) over a base already holding those promotions and links,
// in each of the three modes: adding, replacing each named promotion's links, replacing all.
//
// What to read: lines per second ("items_per_second") of each run at each size, and the growth
// from the smaller size to the larger. A line is a bounded number of look-ups by sorted keys
// (the promotion, partition and part by name, the link of two parts), so every run is linear in
// the lines (the bench allows x12 for x10); the partial replacement removes each promotion's
// links once, at its first line, not at every line.

#include "domain/ressources/LiensPartie.h"
#include "exchange/genres/lienstdoptions/ImportLienTdOptions.h"
#include "exchange/genres/lienstdoptions/Module.h"
#include "exchange/genres/promotions/ImportPromotion.h"
#include "exchange/genres/promotions/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orv;

std::vector<QStringList> FichierPromotions(int32_t APromotions)
{
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(APromotions) * 9);
    for (int32_t p = 0; p < APromotions; ++p) {
        const QString promotion = QStringLiteral("Promotion %1").arg(p);
        lignes.push_back({promotion, QStringLiteral("P%1").arg(p)});
        for (const char* partition : {"A", "B"})
            for (int32_t t = 1; t <= 4; ++t)
                lignes.push_back({QStringLiteral("<%1><%2>%2%3").arg(promotion, QLatin1String(partition)).arg(t),
                                  QStringLiteral("<P%1><%2>%2%3").arg(p).arg(QLatin1String(partition)).arg(t)});
    }
    return lignes;
}

// Sixteen lines a promotion: each TD of partition A with each of partition B.
std::vector<QStringList> FichierLiens(int32_t ALignes)
{
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(ALignes));
    for (int32_t i = 0; i < ALignes; ++i)
        lignes.push_back({QStringLiteral("Promotion %1").arg(i / 16), QStringLiteral("A"), QStringLiteral("A%1").arg(i % 4 + 1),
                          QStringLiteral("B"), QStringLiteral("B%1").arg(i / 4 % 4 + 1)});
    return lignes;
}

template <class TImport>
int32_t Importer(test::TBaseImportOVEssai& AMonde, const QStringList& AColonnes, const std::vector<QStringList>& ALignes,
                 TypeModeCreationImport AMode = TypeModeCreationImport::mciAjout)
{
    Possede<TImport> imp = Creer<TImport>();
    imp->SetXiBase(AMonde.Base);
    imp->SetRecherche(&AMonde.Extraction, AMonde.Parametres);
    TOptionsFormatImportOV options;
    options.SetModeCreationImport(AMode);
    imp->PreparerImport(options);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    return imp->LancerImport(source, correspondance, nullptr);
}

const QStringList KColonnesPromotions{"NOM", "CODE"};
const QStringList KColonnesLiens{"PROMO_NOM", "PARTITION1", "PART1_NOM", "PARTITION2", "PART2_NOM"};

// Argument: the promotions.
void BM_ImportPromotions(benchmark::State& AEtat)
{
    const std::vector<QStringList> lignes = FichierPromotions(int32_t(AEtat.range(0)));
    int64_t traitees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto monde = std::make_unique<test::TBaseImportOVEssai>();
        AEtat.ResumeTiming();
        traitees += Importer<TImportPromotion>(*monde, KColonnesPromotions, lignes);
        AEtat.PauseTiming();
        monde.reset();
        AEtat.ResumeTiming();
    }
    if (traitees != int64_t(lignes.size()) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("une ligne a été refusée");
    AEtat.SetItemsProcessed(traitees);
}
BENCHMARK(BM_ImportPromotions)->Arg(200)->Arg(2000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Arguments: the link lines, and the mode (0 adding, 1 partial replacement, 2 total).
void BM_ImportLiensTDOptions(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const auto mode = TypeModeCreationImport(AEtat.range(1));
    const std::vector<QStringList> promotions = FichierPromotions(nombre / 16);
    const std::vector<QStringList> lignes = FichierLiens(nombre);
    int64_t traitees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto monde = std::make_unique<test::TBaseImportOVEssai>();
        if (Importer<TImportPromotion>(*monde, KColonnesPromotions, promotions) != int32_t(promotions.size()) ||
            Importer<TImportLienTdOptions>(*monde, KColonnesLiens, lignes) != nombre) {
            AEtat.SkipWithError("la base de départ n'a pas pu être remplie");
            return;
        }
        AEtat.ResumeTiming();
        traitees += Importer<TImportLienTdOptions>(*monde, KColonnesLiens, lignes, mode);
        AEtat.PauseTiming();
        if (monde->Base->XiLiensPartie()->NumerosArticles().size() != size_t(nombre)) {
            AEtat.SkipWithError("les liens de la base ne sont pas ceux du fichier");
            return;
        }
        monde.reset();
        AEtat.ResumeTiming();
    }
    if (traitees != int64_t(nombre) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("une ligne a été refusée");
    AEtat.SetItemsProcessed(traitees);
}
BENCHMARK(BM_ImportLiensTDOptions)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2}})
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_genres_promotions();
    orv::InitialiserModule_exchange_genres_lienstdoptions();
    // Linear in the lines, every run.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ImportPromotions/n/iterations:1", 12, 10},
                                      {"BM_ImportLiensTDOptions/n/0/iterations:1", 12, 10},
                                      {"BM_ImportLiensTDOptions/n/1/iterations:1", 12, 10},
                                      {"BM_ImportLiensTDOptions/n/2/iterations:1", 12, 10}});
}

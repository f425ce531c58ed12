// The students list print dialog over the test world of the student lists grown to n students
// (300, 3,000 and 30,000), the name and first name printed, offscreen: a preview click gathers
// the rows into the row table from a students display table and lays out every page, recorded
// (no PDF file written); reported per student. Linear growth is aimed at; the display table
// sorts its rows, so it is held to n log n (x13 for x10).
// Release, on a machine loaded by other builds and tests: 15.2 ms (6 pages), 147 ms (51 pages),
// 1.61 s (509 pages); 49 to 54 microseconds a student, x9.67 then x10.95 for x10 (exponent 1.01).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_liste_eleves.

#include "platform/rtl/Possede.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/impression/listes/FicheImpEleveListe.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"
#include "ExecutionBancs.h"
#include "ImpressionListeBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

class TMondeBanc : public bench::TServicesListeBanc<IMondeImpressionEleves>
{
public:
    explicit TMondeBanc(uint32_t AEleves)
    {
        for (uint32_t e = 0; e < AEleves; ++e)
            Etudiants_.AjouterEleve(QStringLiteral("Nom %1").arg(e * 7919 % AEleves), QStringLiteral("Prénom %1").arg(e % 97));
    }

    IMondeListesEtudiants& Etudiants() override { return Etudiants_; }
    TReglagesFamilleEleves ReglagesFamille() const override { return {}; }
    std::vector<uint32_t> ElevesSelectionnes() const override { return {}; }

    test::TMondeListesEtudiantsEssai Etudiants_;
};

void BM_ImprimerListeEleves(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    TMondeBanc monde(n);
    TFicheImpEleveListe fiche(monde);
    bench::MesurerApercuListe(AEtat, fiche, n, "par_eleve");
}

BENCHMARK(BM_ImprimerListeEleves)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ImprimerListeEleves", 13, 10}});
}

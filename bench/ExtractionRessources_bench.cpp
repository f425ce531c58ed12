// The resource extraction by criteria over n rooms (50, 500 and 5,000), each with ten courses
// spread over 40 weeks of the year, the marks asking for rooms occupied on Monday morning and
// entirely free on Friday afternoon; every run replaces the extraction. The world answers each
// room's occupation week by week, as the base's computation walks the weeks asked.
// Linear growth is aimed at: at most about x12 for x10.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_extraction_ressources.

#include "screens/listes/extraction/ExtractionRessourcesCriteres.h"
#include "screens/listes/extraction/MondeExtractionRessourceEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

constexpr uint32_t PlacesBancExtraction = 100; // 5 days x 20 places
constexpr uint32_t SemainesBancExtraction = 40;

// A room's courses: a place, a duration and a week set each.
struct TCoursBancExtraction
{
    uint32_t Place = 0;
    uint32_t Duree = 2;
    TypeDomaine Semaines;
};

struct TMondeBancExtraction : test::TMondeExtractionRessourceEssai
{
    std::vector<bool> OccupationSemaine(uint32_t ARessource, const TypeDomaine& ASemaines) const override
    {
        std::vector<bool> r(PlacesBancExtraction, false);
        for (const TCoursBancExtraction& c : Cours.at(ARessource))
            for (uint32_t s : ASemaines.EnTableau())
                if ((c.Semaines.Masquee() >> s) & 1u) {
                    for (uint32_t p = c.Place; p < c.Place + c.Duree && p < PlacesBancExtraction; ++p)
                        r[p] = true;
                    break;
                }
        return r;
    }
    std::map<uint32_t, std::vector<TCoursBancExtraction>> Cours;
};

void ExtractionParOccupation(benchmark::State& AEtat)
{
    const auto salles = uint32_t(AEtat.range(0));
    TMondeBancExtraction monde;
    monde.NombrePlaces = PlacesBancExtraction;
    for (uint32_t n = 1; n <= salles; ++n) {
        monde.Ajouter(n);
        auto& cours = monde.Cours[n];
        for (uint32_t k = 0; k < 10; ++k) {
            TCoursBancExtraction c;
            c.Place = (n * 7 + k * 13) % PlacesBancExtraction;
            c.Semaines.AjouterIntervalle(1 + (n + k) % 20, 1 + (n + k) % 20 + 19);
            cours.push_back(c);
        }
    }
    TCriteresExtractionRessource criteres;
    criteres.NombrePlaces = PlacesBancExtraction;
    criteres.Semaines.AjouterIntervalle(1, SemainesBancExtraction);
    criteres.MarquesOccupe.assign(size_t(NombreMotsBitSet(int32_t(PlacesBancExtraction))), BitSet{});
    criteres.MarquesLibre = criteres.MarquesOccupe;
    for (uint16_t p = 0; p < 8; ++p)
        TMethodesBitSet::IncludeBit(criteres.MarquesOccupe, p);
    for (uint16_t p = 90; p < 100; ++p)
        TMethodesBitSet::IncludeBit(criteres.MarquesLibre, p);
    for (auto _ : AEtat) {
        TExtractionRessourcesCriteres(monde, criteres).Executer();
        benchmark::DoNotOptimize(monde.Ressources.size());
    }
    AEtat.counters["salles_extraites"] = double(monde.Extraites().size());
}
BENCHMARK(ExtractionParOccupation)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv);
}

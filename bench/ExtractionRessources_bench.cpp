// The resource extraction by criteria over n rooms (50, 500 and 5,000), each with ten courses
// spread over 40 weeks of the year, the marks asking for rooms occupied on Monday morning and
// entirely free on Friday afternoon; every run replaces the extraction. The world answers each
// room's occupation week by week, as the base's computation walks the weeks asked.
// Linear growth is aimed at: at most about x12 for x10.
// The room-group screen's three lists are filled from a base of 50 and 500 rooms: the editing of
// a group of 4 rooms (one of them in it) is started, its slots read and the rooms totally and
// partially free for it listed; a room in five is busy where the group has a course.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_extraction_ressources.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "rules/extraction/CompositionGroupeSalles.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/traitement/ParametresTraitement.h"
#include "screens/listes/extraction/ExtractionRessourcesCriteres.h"
#include "screens/listes/extraction/MondeExtractionRessourceEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <set>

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

struct TSourcesTraitementBanc : ISourcesDomaineTraitement
{
    TypeDomaine DomaineAffichage() const override { return DomainePlein; }
    TypeDomaine DomaineVerrouillage() const override { return DomaineVide; }
    QString IdentifiantAffichageNiveau2() const override { return {}; }
};

void ListesGroupeDeSalles(benchmark::State& AEtat)
{
    const auto salles = uint32_t(AEtat.range(0));
    test::TBaseEssaiVide base;
    test::TExtractionEssai<test::TParametresUtilisateurEssai> extraction{*base.Base};
    TSourcesTraitementBanc sources;
    TParametresTraitement traitement{sources};
    const uint32_t groupe = base.Salle(QStringLiteral("Groupe"), 4);
    base.Relier(groupe, groupe);
    for (uint32_t place : {10u, 30u, 50u}) {
        const uint32_t c = base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 2, DomainePlein);
        base.RelationCours(c, groupe, DomainePlein);
    }
    for (uint32_t n = 1; n <= salles; ++n) {
        const uint32_t salle = base.Salle(QStringLiteral("Salle %1").arg(n));
        base.Relier(salle, salle);
        if (n == 1)
            base.Relier(groupe, salle);
        if (n % 5 == 0) {
            const uint32_t c = base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 10, 2, DomainePlein);
            base.RelationCours(c, salle, DomainePlein);
        }
    }
    std::set<uint32_t> totales, partielles;
    size_t lignes = 0;
    for (auto _ : AEtat) {
        (void)base.Base->XiRessource()->_Courant()->Acceder(groupe);
        TCompositionGroupeSalles composition(extraction.Contexte, traitement);
        composition.PreparerCompositionGroupe();
        lignes = size_t(composition.NombreLignesLibres() + composition.NombreSallesInitiales());
        composition.ListerSallesCandidates(false, totales, partielles);
        composition.TerminerCompositionGroupe();
        benchmark::DoNotOptimize(lignes);
    }
    AEtat.counters["lignes_groupe"] = double(lignes);
    AEtat.counters["totalement_libres"] = double(totales.size());
    AEtat.counters["partiellement_libres"] = double(partielles.size());
}
BENCHMARK(ListesGroupeDeSalles)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv, {{"ExtractionParOccupation", 12, 10},
                                                  {"ListesGroupeDeSalles", 12, 10}});
}

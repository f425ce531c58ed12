// The rows of the follow-up of one's own booking requests over generated requests (the small
// request base of the queries' tests, texts from maps), 10 % of them the user's own extraction:
//   Ouvrir/n:     the table filled from the n requests (1,000 and 10,000) and its first row
//                 read, as the follow-up does when it opens;
//   Parseur/n:    the type-ahead on the sort column (the comment), one letter more at each
//                 step; the search halves the sorted rows, so its cost should grow with log n.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_suivi_demandes.

#include "platform/rtl/Possede.h"
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"
#include "screens/demandes/lignes/TextesListeDemandesEssai.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <set>

namespace {

using namespace orv;
using ColS = TypeColonneSuiviDeDemandes;
using E = TypeEtatDemandeReservation;

// One base at a time: n requests of four states with comments spread over the alphabet, one in
// ten in the user's extraction.
struct TBaseSuivi
{
    explicit TBaseSuivi(uint32_t ADemandes)
    {
        for (uint32_t i = 0; i < ADemandes; ++i) {
            const uint32_t d = T.Demande(0, test::Semaines(1 + i % 30, 2 + i % 30), E(i % 4));
            TypeDemandeReservation r = T.Demandes.Get(d);
            r.CommentaireDemandeur = QStringLiteral("Salle %1").arg(i * 7919 % ADemandes);
            T.Demandes.ModifierCS(d, r);
            Demandes.push_back(d);
            if (i % 10 == 0)
                Miennes.insert(d);
        }
        Base.Demandes = &T.Demandes;
        Base.DansMesDemandesExtraites = [this](uint32_t ADemande) { return Miennes.count(ADemande) != 0; };
    }
    Possede<TAffichageListeSuiviDeDemandes> Table(ColS AColTri)
    {
        TEnsembleColonnesLignes visibles;
        for (int32_t c = 1; c < NombreColonnesSuiviDeDemandes; ++c)
            visibles.Inclure(ColS(c));
        return FairePossede<TAffichageListeSuiviDeDemandes>(Base, Textes, AColTri, visibles);
    }

    test::TDemandesEssai T;
    test::TTextesListeDemandesEssai Textes;
    TBaseSuiviDemandes Base;
    std::vector<uint32_t> Demandes;
    std::set<uint32_t> Miennes;
};

TBaseSuivi& BaseSuivi(uint32_t ADemandes)
{
    static Possede<TBaseSuivi> base;
    static uint32_t taille = 0;
    if (!base || taille != ADemandes) {
        base.reset();
        base = FairePossede<TBaseSuivi>(ADemandes);
        taille = ADemandes;
    }
    return *base;
}

void BM_Ouvrir(benchmark::State& state)
{
    TBaseSuivi& b = BaseSuivi(uint32_t(state.range(0)));
    Possede<TAffichageListeSuiviDeDemandes> table;
    for (auto _ : state) {
        state.PauseTiming();
        table.reset();
        table = b.Table(ColS::ColCommentaireSD);
        state.ResumeTiming();
        table->Initialiser(b.Demandes);
        TypeAffichageListeSuiviDeDemandes ligne;
        benchmark::DoNotOptimize(table->GetIndexTri(1, ligne));
    }
    state.counters["lignes"] = double(table->NombreArticlesVisibles());
}

void BM_Parseur(benchmark::State& state)
{
    TBaseSuivi& b = BaseSuivi(uint32_t(state.range(0)));
    auto table = b.Table(ColS::ColCommentaireSD);
    table->Initialiser(b.Demandes);
    const QString tape = QStringLiteral("Salle 4711");
    qsizetype longueur = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table->GetRangPourParseur(tape.left(longueur)));
        longueur = longueur % tape.size() + 1;
    }
    state.counters["lignes"] = double(table->NombreArticlesVisibles());
}

BENCHMARK(BM_Ouvrir)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parseur)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Parseur", 1.5, 10}});
}

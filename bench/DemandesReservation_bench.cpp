// The row table of the booking-request list over generated requests (the small request base of
// the queries' tests, texts from maps):
//   Initialiser/n:        the table filled with n requests (1,000 and 10,000), sorted on the
//                         requester; only that column's key is computed for each row, so the
//                         cost should grow near n log n;
//   ChangerTri/n:         the sort column changed (the requester and the capacity in turn) and
//                         the first row read;
//   MettreAJourLignes/n:  10 requests brought up to date in a table of n rows, the first row
//                         read after; the cost should not follow the table's size.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_demandes_reservation.

#include "platform/rtl/Possede.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/lignes/TextesListeDemandesEssai.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;
using Col = TypeColonneDemandeReservation;
using E = TypeEtatDemandeReservation;

TypeEnsembleEtatDemandeReservation EtatsTous()
{
    TypeEnsembleEtatDemandeReservation e;
    for (E etat : {E::tdrDemandeAttente, E::tdrDemandeAnnulee, E::tdrDemandeValidee, E::tdrDemandeRefusee})
        e.Inclure(etat);
    return e;
}

// One base at a time: n requests of four states, requesters' names spread over the alphabet.
struct TBaseDemandes
{
    explicit TBaseDemandes(uint32_t ADemandes)
    {
        for (uint32_t i = 0; i < ADemandes; ++i) {
            const uint32_t d = T.Demande(0, test::Semaines(1 + i % 30, 2 + i % 30), E(i % 4));
            TypeDemandeReservation r = T.Demandes.Get(d);
            r.Effectif = i * 7 % 200;
            T.Demandes.ModifierCS(d, r);
            Textes.Noms[d] = QStringLiteral("Demandeur %1").arg(i * 7919 % ADemandes);
            Demandes.push_back(d);
        }
        Base.Demandes = &T.Demandes;
        Base.Requetes = &T.Requetes;
        Base.Copies = T.C.R.Copies.get();
    }
    Possede<TAffichageListeDemandeReservation> Table(Col AColTri)
    {
        TEnsembleColonnesLignes visibles;
        for (int32_t c = 1; c < NombreColonnesDemandeReservation; ++c)
            visibles.Inclure(Col(c));
        return FairePossede<TAffichageListeDemandeReservation>(Base, Textes, AColTri, visibles);
    }

    test::TDemandesEssai T;
    test::TTextesListeDemandesEssai Textes;
    TBaseListeDemandes Base;
    std::vector<uint32_t> Demandes;
};

TBaseDemandes& Base(uint32_t ADemandes)
{
    static Possede<TBaseDemandes> base;
    static uint32_t taille = 0;
    if (!base || taille != ADemandes) {
        base.reset();
        base = FairePossede<TBaseDemandes>(ADemandes);
        taille = ADemandes;
    }
    return *base;
}

TypeAdministre Personne() { return {TypeGenreAdministre::User, 0}; }

void BM_Initialiser(benchmark::State& state)
{
    TBaseDemandes& b = Base(uint32_t(state.range(0)));
    Possede<TAffichageListeDemandeReservation> table;
    for (auto _ : state) {
        state.PauseTiming();
        table.reset();
        table = b.Table(Col::ColEnseignantDR);
        state.ResumeTiming();
        table->Initialiser(EtatsTous(), TypeAffichageDestinataireDemandeReservation::add_Toutes, Personne(), false);
        benchmark::DoNotOptimize(table->NumeroDuRang(1));
    }
    state.counters["lignes"] = double(table->NombreArticlesVisibles());
}

void BM_ChangerTri(benchmark::State& state)
{
    TBaseDemandes& b = Base(uint32_t(state.range(0)));
    auto table = b.Table(Col::ColEnseignantDR);
    table->Initialiser(EtatsTous(), TypeAffichageDestinataireDemandeReservation::add_Toutes, Personne(), false);
    benchmark::DoNotOptimize(table->NumeroDuRang(1));
    for (auto _ : state) {
        table->SetColTri(table->ColTri() == Col::ColEnseignantDR ? Col::ColCapaciteDR : Col::ColEnseignantDR);
        benchmark::DoNotOptimize(table->NumeroDuRang(1));
    }
}

void BM_MettreAJourLignes(benchmark::State& state)
{
    TBaseDemandes& b = Base(uint32_t(state.range(0)));
    auto table = b.Table(Col::ColEnseignantDR);
    table->Initialiser(EtatsTous(), TypeAffichageDestinataireDemandeReservation::add_Toutes, Personne(), false);
    std::vector<uint32_t> demandes;
    for (size_t i = 0; i < 10; ++i)
        demandes.push_back(b.Demandes[(i * 97 + 3) % b.Demandes.size()]);
    benchmark::DoNotOptimize(table->NumeroDuRang(1));
    for (auto _ : state) {
        table->MettreAJourLignes(demandes);
        benchmark::DoNotOptimize(table->NumeroDuRang(1));
    }
}

BENCHMARK(BM_Initialiser)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangerTri)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MettreAJourLignes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Initialiser", 14, 10},
                                                  {"BM_ChangerTri", 14, 10},
                                                  {"BM_MettreAJourLignes", 1.5, 10}});
}

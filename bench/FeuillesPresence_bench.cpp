// The attendance sheets of a generated base of about 1,000 courses with 500 and 2,000 students
// spread over its classes: the lessons of one day (every promotion, the whole day) and of one
// week (each working day in turn) gathered through the dialog's world over the base, the students
// of each lesson read and sorted by name, and the sheets laid out on the recording target.
//   Jour/n:    one day, reported per lesson and per student row;
//   Semaine/n: the five working days of a week.
// The work is linear in the lessons and the student rows (the sort of each sheet's students is
// n log n in its own rows): four times the students should cost about four times the rows' time.
// Measured (Release, load 7): one day 26 lessons, 7.0 ms for 260 rows then 23.1 ms for 1,040 rows
// (x3.3 for x4, about 22 to 27 us a row); the week 118 lessons, 31.4 ms then 104 ms (x3.3). The
// lessons' gathering is the same for both sizes: the rows make the difference.
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_feuilles_presence.

#include "app/mondes/appels/MondeImpFeuillePresenceProgramme.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/impression/absences/ContenuFeuillesPresence.h"
#include "screens/impression/absences/ImprimableFeuillePresence.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"
#include "screens/impression/absences/SeancesDeDate.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace orv;

struct TFeuillesGenerees
{
    explicit TFeuillesGenerees(uint32_t AEleves)
        : Generee({.Graine = 5, .NombreRelationsVisees = 3500}), Parametres(*Generee.Base),
          Client(ClientParametresUtilisateur(Parametres)),
          Monde(*Generee.Base, Parametres, *Client, nullptr, [] { return false; }, [] { return TDateTime(); })
    {
        for (uint32_t e = 0; e < AEleves; ++e) {
            const uint32_t eleve = Generee.Eleve(QStringLiteral("Nom %1").arg(e * 7919 % AEleves, 5, 10, QLatin1Char('0')));
            (void)Generee.Inscrire(eleve, Generee.Classes[e % Generee.Classes.size()]);
        }
    }

    // The lessons of the day of week 2 (Monday 1 .. Friday 5), every promotion, the whole day.
    std::vector<TSeanceFeuillePresence> Seances(int32_t AJour) const
    {
        TOptionsFeuillePresence o(Monde.PlacesParJour());
        o.FCoursAvecAppel = false;
        std::vector<TSeanceFeuillePresence> seances;
        const TDateTime date(Generee.Base->ParametresTemps()->PremiereDate().Valeur() + 7.0 + double(AJour - 1));
        AjouterSeancesDeRessources(Monde, Generee.Classes, date, o, false, seances);
        return seances;
    }

    test::TBaseEssaiGeneree Generee;
    TParametresUtilisateur Parametres;
    Possede<IParametresUtilisateurClient> Client;
    TMondeImpFeuillePresenceProgramme Monde;
};

// One base alive at a time: a test base is the process's current base while it lives.
TFeuillesGenerees& Feuilles(uint32_t AEleves)
{
    static std::unique_ptr<TFeuillesGenerees> feuilles;
    static uint32_t eleves = 0;
    if (!feuilles || eleves != AEleves) {
        feuilles.reset();
        feuilles = std::make_unique<TFeuillesGenerees>(AEleves);
        eleves = AEleves;
    }
    return *feuilles;
}

// Gathers the lessons of the days and lays their sheets out; the student rows printed.
int64_t Imprimer(TFeuillesGenerees& AFeuilles, std::initializer_list<int32_t> AJours, int64_t& ASeances)
{
    std::vector<TSeanceFeuillePresence> seances;
    for (int32_t jour : AJours)
        for (TSeanceFeuillePresence& s : AFeuilles.Seances(jour))
            seances.push_back(std::move(s));
    ASeances = int64_t(seances.size());
    int64_t lignes = 0;
    for (const TSeanceFeuillePresence& s : seances)
        lignes += int64_t(AFeuilles.Monde.Contenu().ElevesDeSeance(s).size());
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableFeuillePresence>(AFeuilles.Monde.Contenu(), AFeuilles.Monde.PlacesParJour());
    imp.Init(std::move(seances));
    imp.PropagerPolice();
    e.Cible.Lancer();
    benchmark::DoNotOptimize(e.Cible.Pages.size());
    return lignes;
}

void Mesurer(benchmark::State& AEtat, std::initializer_list<int32_t> AJours)
{
    TFeuillesGenerees& f = Feuilles(uint32_t(AEtat.range(0)));
    int64_t seances = 0;
    int64_t lignes = Imprimer(f, AJours, seances);
    for (auto _ : AEtat)
        lignes = Imprimer(f, AJours, seances);
    AEtat.counters["seances"] = double(seances);
    AEtat.counters["lignes"] = double(lignes);
    AEtat.counters["par_seance"] =
        benchmark::Counter(double(seances), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AEtat.counters["par_ligne"] =
        benchmark::Counter(double(lignes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Jour(benchmark::State& AEtat)
{
    Mesurer(AEtat, {1});
}
BENCHMARK(BM_Jour)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_Semaine(benchmark::State& AEtat)
{
    Mesurer(AEtat, {1, 2, 3, 4, 5});
}
BENCHMARK(BM_Semaine)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!orv::test::ChargerPolicesImpressionEssai())
        return 1;
    orv::InitialiserModule_screens_impression_absences();
    // Four times the students: at most five times the time.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Jour", 5, 4}, {"BM_Semaine", 5, 4}});
}

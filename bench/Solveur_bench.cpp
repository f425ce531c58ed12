// The solver's per-place results of one evaluation, at 120 and 1,008 places a week.
//
//   RemplirValPlacesEtDiagnostics: for every place, four causes (a teacher busy, a public
//       holiday, an unavailability of the course, a wish of a room) recorded in a TValPlaces
//       and passed on to the course's TDiagnostics, a row of weekly values added and the best
//       weeks stored. The per-place stores are flat blocks: after the first diagnosis of each
//       resource nothing is allocated per place, so the cost should grow linearly with the
//       places (x8.4 places, about x10 at most).
//   ValeurDeLaPlace: the resource-day value of every start place and week, after a few
//       cousins and an unavailability.
//   EvaluationCours: one evaluation of a 2-place course of the busiest teacher and class (every
//       family of the engine, place values wanted) on generated bases of 200 to 1,600 courses
//       over 40 teachers, 30 classes and 20 rooms, 5 days of 10 places, asked at every start
//       place (diagnosis, value, week choice); prints evaluations per second, the time of the
//       evaluation's creation and the cousinages per evaluation.
//   BalayageEvaluerCours: every course of the same bases (200 to 1,600 asked; the generator
//       places about 1,280 at most in 5 days of 10 places) evaluated in turn through
//       EvaluerCours with place values, diagnosis and best place, as the automatic placement
//       does; prints evaluations per second, the sweep time, and per evaluation the cousinages,
//       constraints applied and places diagnosed (each place once: the week choice and the
//       place values share the memorised diagnoses). Doubling the courses should cost at most
//       about x2.5 the sweep time.
//       Measured (Release, CPU time, one run, the machine loaded by other builds; all twenty
//       families; about 6 constraints applied and 48 places diagnosed per evaluation):
//           courses   cousinages   sweep CPU   evaluations/s
//           200       31           39 ms       5,100
//           400       44           79 ms       5,100   (x2.0)
//           800       69           198 ms      4,000   (x2.5)
//           1,280     96           275 ms      4,700   (x1.4 for x1.6 courses)
//
// Measured on a loaded machine (Release, 8 cores shared with other builds), CPU time:
//   RemplirValPlacesEtDiagnostics  120: 40 us   1,008: 354 us (x8.8)
//   ValeurDeLaPlace                120: 46 us   1,008: 301 us (x6.5)
//   EvaluationCours (medians of 3, load average 24 on 8 cores, so the creation times move by
//   x5 between runs):
//       courses    cousinages   total CPU   creation
//       200        76           1.1 ms      0.76 ms
//       400        102          5.2 ms      4.6 ms
//       800        140          7.8 ms      8.0 ms
//       1,600      171          4.7 ms      4.9 ms
//   The walk over the 45 start places costs 0.3 to 2 ms whatever the base. The creation is
//   dominated by the blockers every threshold and day-count constraint records at every place
//   for every cousin (cousinages x places x constraints records, from block allocators): linear
//   in the cousinages (x2.25 from 200 to 1,600 courses), the rest of its spread is memory
//   (page faults of new blocks) on the loaded machine. The yearly-days family keeps one counter
//   for all places and computes its days per week once per evaluation.

#include "business/evaluation/EvalRess.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/Module.h"
#include "domain/cours/Cours.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/evaluation/CompteursEvaluation.h"
#include "solver/familles/ContraintesCharge.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/familles/ContraintesValeur.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "domain/ressources/Ressource.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/base/Module.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>

namespace {

using namespace orv;

TypeDomaine SemainesBench(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// An open base of rank 0 with a teacher and a room.
struct TBaseBench
{
    TBaseBench()
    {
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(
            IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
        DonnerListeNetBases().GetNetBase(0, Instanciateur.get());
        TBaseXiOV* base = Instanciateur->Base(0);
        test::NumeroterIdents(*base->XiRessource());
        Prof = Ressource(base, TypeGenreRessource::Professeur, "Martin");
        Salle = Ressource(base, TypeGenreRessource::Salle, "B12");
    }
    static uint32_t Ressource(TBaseXiOV* ABase, TypeGenreRessource AGenre, const char* ANom)
    {
        TypeRessource r;
        ABase->XiRessource()->InitialiserRessource(r, AGenre);
        r.Nom = QString::fromUtf8(ANom);
        return ABase->XiRessource()->CreerCS(r);
    }

    test::TGlobalesBaseOVEssai Globales;
    IPtr<test::TInstanciateurBaseOVEssai> Instanciateur{CreerPartage<test::TInstanciateurBaseOVEssai>()};
    uint32_t Prof = 0, Salle = 0;
};

void BM_RemplirValPlacesEtDiagnostics(benchmark::State& state)
{
    TBaseBench base;
    const uint32_t places = uint32_t(state.range(0));
    TValPlaces valeurs(places);
    TDiagnostics diagnostics(*base.Instanciateur->Base(0), places);
    TypeIntegerParSemaine ligne{};
    for (size_t i = 0; i < ligne.size(); ++i)
        ligne[i] = int32_t(i % 7) - 3;
    const TypeDomaine occupe = SemainesBench(1, 10), ferie = SemainesBench(12, 12),
                      indispo = SemainesBench(20, 30), voeu = SemainesBench(40, 52),
                      meilleures = SemainesBench(31, 39);
    using D = TypeDiagnostic;
    using G = TypeGenreDiagnostic;
    for (auto _ : state) {
        valeurs.Init();
        diagnostics.Initialiser(false);
        for (uint32_t p = 0; p < places; ++p) {
            valeurs.Interdire(p, occupe, D::DOccupe, G::DiagnoPourRessource, &diagnostics, base.Prof, 1);
            valeurs.Interdire(p, ferie, D::DJourFerie, G::DiagnoPourCours, &diagnostics, 0, 0);
            valeurs.Interdire(p, indispo, D::DIndispoCours, G::DiagnoPourCours, &diagnostics, 0, 0);
            valeurs.Interdire(p, voeu, D::DVoeuRessource, G::DiagnoPourRessource, &diagnostics, base.Salle, 2);
            valeurs.IntegrerNouvelleValeur(p, ligne, DomainePlein);
            valeurs.SetMeilleurDomaine(p, 5, meilleures, valeurs.Place(p).Impossible);
        }
        benchmark::DoNotOptimize(diagnostics.DomaineUnePlaceLibre(DomainePlein, TypeGenreDomaine::DToutDomaine));
    }
    state.SetComplexityN(places);
}
BENCHMARK(BM_RemplirValPlacesEtDiagnostics)->Arg(120)->Arg(1008)->Complexity(benchmark::oN);

void BM_ValeurDeLaPlace(benchmark::State& state)
{
    TypeGrilleEvalRess g;
    g.PlacesParJour = uint32_t(state.range(0)) / 6;
    g.NombreJours = 6;
    g.DemiPensionActive = true;
    g.DebutDemiPension = g.PlacesParJour / 2;
    g.FinDemiPension = g.PlacesParJour / 2 + 2;
    TEvalRess eval(g);
    TypePonderationsCalculateur pd;
    pd[TypeGenrePonderationCalculateur::Regroupement] = 2;
    pd[TypeGenrePonderationCalculateur::TrouProf] = 3;
    pd[TypeGenrePonderationCalculateur::DemiHeureStupide] = 1;
    for (auto _ : state) {
        eval.Initialiser(TypeGenreRessource::Professeur);
        for (uint32_t j = 0; j < g.NombreJours; ++j) {
            eval.AjouterCousin(j * g.PlacesParJour + 1, 2, SemainesBench(1, 30));
            eval.AjouterIndisponibilite(j * g.PlacesParJour + g.PlacesParJour - 3, j * g.PlacesParJour + g.PlacesParJour - 1,
                                        SemainesBench(10, 52));
        }
        int64_t total = 0;
        for (uint32_t p = 0; p + 2 <= eval.Nombre(); ++p)
            for (uint32_t s = 1; s <= 52; ++s)
                total += eval.ValeurDeLaPlace(p, s, pd, 2);
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValeurDeLaPlace)->Arg(120)->Arg(1008)->Complexity(benchmark::oN);

// A generated base of ACours courses over 40 teachers, 30 classes (two TD parts each) and 20
// rooms, 5 days of 10 places: each course of 1 or 2 places takes a teacher, a class or one of its
// parts, and a room, all free at the place chosen in its weeks (the whole year, or one week in
// two). The first teacher and the first class are the busiest (a quarter of the courses).
struct TBaseEvaluationBench : test::TBaseEssaiVide
{
    static constexpr int32_t Jours = 5, Places = 10;

    explicit TBaseEvaluationBench(int32_t ACours)
    {
        TParametresTemps* temps = Base->ParametresTemps();
        temps->FPlacesParJour = Places;
        temps->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        for (int32_t i = 0; i < 40; ++i)
            Profs.push_back(Ressource(TypeGenreRessource::Professeur, QStringLiteral("P%1").arg(i)));
        for (int32_t i = 0; i < 30; ++i) {
            const uint32_t c = Ressource(TypeGenreRessource::Classe, QStringLiteral("C%1").arg(i));
            const uint32_t g1 = Ressource(TypeGenreRessource::TD, QStringLiteral("C%1 G1").arg(i));
            const uint32_t g2 = Ressource(TypeGenreRessource::TD, QStringLiteral("C%1 G2").arg(i));
            Relier(c, g1);
            Relier(c, g2);
            Partition(c, QStringLiteral("Groupes"), {g1, g2});
            Classes.push_back({c, g1, g2});
        }
        for (int32_t i = 0; i < 20; ++i)
            Salles.push_back(Salle(QStringLiteral("S%1").arg(i)));
        TypeRessource p0 = Base->XiRessource()->Get(Profs[0]);
        p0.MaxHeuresJour = 8;
        p0.MaxHeuresHebdo = 30;
        p0.JoursParAnMaximum = 200;
        p0.DemiJoursParSemaineMaximum = 9;
        Base->XiRessource()->ModifierCS(Profs[0], p0);
        uint64_t alea = 12345;
        const auto tirer = [&alea](uint32_t AN) {
            alea = alea * 6364136223846793005ull + 1442695040888963407ull;
            return uint32_t((alea >> 33) % AN);
        };
        const int32_t nbPlaces = Jours * Places;
        std::vector<std::vector<TypeDomaine>> occupe(40 + 90 + 20, std::vector<TypeDomaine>(size_t(nbPlaces)));
        for (int32_t n = 0, essais = 0; n < ACours && essais < ACours * 50; ++essais) {
            const bool chargee = tirer(4) == 0;
            const uint32_t prof = chargee ? 0 : tirer(40);
            const uint32_t classe = chargee ? 0 : tirer(30);
            const uint32_t partie = tirer(3); // 0 the class, 1 or 2 a part
            const uint32_t salle = tirer(20);
            const uint32_t duree = 1 + tirer(2);
            const TypeDomaine semaines = tirer(2) ? DomainePlein : UneSemaineSurDeux(1 + tirer(2), 52);
            const uint32_t jour = tirer(Jours), h = tirer(uint32_t(Places) - duree + 1);
            // The class and its parts are one occupation for the class's courses.
            std::vector<size_t> lignes{prof, 40 + classe * 3 + partie, 130 + salle};
            if (partie == 0)
                lignes.insert(lignes.end(), {40 + classe * 3 + 1, 40 + classe * 3 + 2});
            else
                lignes.push_back(40 + classe * 3);
            bool libre = true;
            for (size_t l : lignes)
                for (uint32_t k = 0; k < duree; ++k)
                    libre = libre && (occupe[l][jour * Places + h + k] & semaines).EstVide();
            if (!libre)
                continue;
            for (size_t l : lignes)
                for (uint32_t k = 0; k < duree; ++k)
                    occupe[l][jour * Places + h + k] = UnionDomaines(occupe[l][jour * Places + h + k], semaines);
            const uint32_t c = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, jour * Places + h, duree, semaines);
            RelationCours(c, Profs[prof], semaines);
            RelationCours(c, Classes[classe][partie], semaines);
            RelationCours(c, Salles[salle], semaines);
            CoursPoses.push_back(c);
            ++n;
        }
        Evalue = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
        RelationCours(Evalue, Profs[0], DomainePlein);
        RelationCours(Evalue, Classes[0][1], DomainePlein);
        RelationCours(Evalue, Salles[0], DomainePlein);
    }

    std::vector<uint32_t> Profs, Salles, CoursPoses;
    std::vector<std::array<uint32_t, 3>> Classes;
    uint32_t Evalue = 0;
};

// One evaluation of a 2-place course of the busiest teacher and class with every family of the
// engine and place values, asked at every start place: diagnosis, value and week choice.
void BM_EvaluationCours(benchmark::State& state)
{
    TBaseEvaluationBench base(int32_t(state.range(0)));
    const TMetaContrainteClassDynArray familles{
        &TMetaContrainteSuperposition::Classe(), &TMetaContraintePicOccupation::Classe(),
        &TMetaContrainteIndispo::Classe(), &TMetaContrainteJourFerie::Classe(),
        &TMetaContrainteMaxHoraireSemaineRessource::Classe(), &TMetaContrainteMaxHoraireJourRessource::Classe(),
        &TMetaContrainteValeurPlace::Classe(), &TMetaContrainteSuperposerTD::Classe(),
        &TMetaContrainteMaxPresenceAnnuelle::Classe(), &TMetaContrainteDJT::Classe(),
        &TMetaContrainteRecreation::Classe()};
    test::TEvaluateurEssai evaluateur(familles);
    int64_t cousinages = 0, evaluations = 0;
    double creation = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        auto master = FairePossede<TContexteMasterOV>(*base.Base, TBaseEvaluationBench::Jours,
                                                      TBaseEvaluationBench::Places, DomainePlein);
        master->ActiverValeursPlaces(TContexteMasterOV::PonderationsParDefaut());
        Possede<TEvaluation> e = evaluateur.CreerEvaluation(base.Evalue, std::move(master), 2);
        creation += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
        cousinages += static_cast<const TContexteEvalCours&>(e->Contexte()).NombreCousinages();
        ++evaluations;
        TDiagnosticPlaceCours diag(DomainePlein);
        TValeurPlaceCours valeur;
        TypeIterateurGrille it;
        it.Init(e->Contexte().FGrilleEval);
        int64_t total = 0;
        while (it.MoveNext()) {
            e->GetDiagnosticPlace(it.Courant, diag, false);
            e->GetValeurPlace(it.Courant, valeur, false);
            TypeDomaine impossibles;
            total += e->MeilleurDomaine(it.Courant, DomainePlein, true, impossibles).NombreSemaines();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["evaluations/s"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate);
    state.counters["creation_us"] = creation / double(std::max<int64_t>(evaluations, 1));
    state.counters["cousinages"] = double(cousinages) / double(std::max<int64_t>(evaluations, 1));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluationCours)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMicrosecond);

// Every course of the base evaluated in turn through the evaluation driver, as the automatic
// placement and the grid screens do: the complete configuration, place values and the course
// diagnosis over the week, and the best place with its weeks.
void BM_BalayageEvaluerCours(benchmark::State& state)
{
    TBaseEvaluationBench base(int32_t(state.range(0)));
    const uint32_t places = uint32_t(TBaseEvaluationBench::Jours * TBaseEvaluationBench::Places);
    TValPlaces valeurs(places);
    TDiagnostics diagnostics(*base.Base, places);
    const TypePonderationsCalculateur ponderations = TContexteMasterOV::PonderationsParDefaut();
    RemettreAZeroCompteursEvaluation();
    double balayage = 0;
    int64_t balayages = 0, possibles = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        for (uint32_t c : base.CoursPoses) {
            TypeEvaluationCours r;
            EvaluerCours(*base.Base, c, DomainePlein, 0, &valeurs, &diagnostics, true, false, false, 0, DomaineVide,
                         ponderations, r);
            possibles += r.MeilleurePlacePossible ? 1 : 0;
        }
        balayage += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        ++balayages;
    }
    const TCompteursEvaluation& compteurs = CompteursEvaluation();
    const double n = double(std::max<int64_t>(balayages, 1));
    state.counters["evaluations/s"] = benchmark::Counter(double(compteurs.Evaluations), benchmark::Counter::kIsRate);
    state.counters["balayage_ms"] = balayage / n;
    state.counters["cours"] = double(base.CoursPoses.size());
    state.counters["cousinages"] = double(compteurs.Cousinages) / double(std::max<uint64_t>(compteurs.Evaluations, 1));
    state.counters["contraintes"] =
        double(compteurs.ContraintesAppliquees) / double(std::max<uint64_t>(compteurs.Evaluations, 1));
    state.counters["places_diagnostiquees"] =
        double(compteurs.PlacesDiagnostiquees) / double(std::max<uint64_t>(compteurs.Evaluations, 1));
    state.counters["possibles"] = double(possibles) / n;
    state.SetComplexityN(state.range(0));
    RemettreAZeroCompteursEvaluation();
}
BENCHMARK(BM_BalayageEvaluerCours)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_timetable_base();
    orv::InitialiserModule_business_relations();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RemplirValPlacesEtDiagnostics", 10, 8.4},
                                                  {"BM_ValeurDeLaPlace", 10, 8.4},
                                                  {"BM_BalayageEvaluerCours", 2.5, 2}});
}

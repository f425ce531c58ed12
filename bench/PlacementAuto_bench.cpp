// The automatic placement launcher over the real solver, on generated bases whose courses are
// all taken off and extracted (about 500 and 2,000 courses): the whole run (initial evaluation
// of the non-urgencies, placement of each course hardest first, resolution of the failures,
// rearrangement at the end), with a receiver that does nothing and with the calculation
// window's (counters counted again and the window repainted after each course, offscreen).
//
// Counters: the courses placed, the time per placed course (ms_par_cours), and the launcher's
// own share (part_lanceur): one choice of the next course (the walk of the courses to place
// for the most urgent one and the count of the urgent ones, non-urgencies already known)
// timed apart on the same base, times the courses placed, over the whole run; without the
// window, the shares of the evaluations of the non-urgencies (part_evaluations) and of the
// rearrangement at the end (part_amenagement). The base is made and reset outside the timing.
//
// Measured: see docs/measured.md.

#include "business/testing/GenerateurBaseEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/calcul/FicheCalcul.h"
#include "screens/planning/calcul/PlacementAuto.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <memory>

namespace orv {
namespace {

using HorlogePlacementAuto = std::chrono::steady_clock;

// A receiver that shows nothing and never interrupts, timing the phases of the run: the
// evaluations of the non-urgencies (initial and re-evaluations) and the rearrangement at the end.
class TProgressionChronometree : public TObjetInterfacable, public virtual IProgressionCalculCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgressionCalculCours, IInterruptible)
    bool Interruption() override { return false; }
    void AttendrePasSuivant(bool, int32_t) override {}
    void SetEnEtat(TypeEtatProgressionCalcul AEtat, bool AValeur) override
    {
        if (AEtat != TypeEtatProgressionCalcul::epcCalculReevaluation
            && AEtat != TypeEtatProgressionCalcul::epcCalculOptimisation)
            return;
        if (AValeur) {
            FDebut = HorlogePlacementAuto::now();
            return;
        }
        const double d = std::chrono::duration<double>(HorlogePlacementAuto::now() - FDebut).count();
        (AEtat == TypeEtatProgressionCalcul::epcCalculReevaluation ? Evaluations : Optimisation) += d;
    }
    void AfficherEtatCalcul() override {}
    void SetValeur(uint32_t) override {}
    void Progresser(int32_t) override {}

    double Evaluations = 0;
    double Optimisation = 0;

private:
    HorlogePlacementAuto::time_point FDebut;
};

TContextePlacementAuto ContexteBenchPlacementAuto()
{
    TContextePlacementAuto c;
    c.OuvrirOperation = [](TypeOperationUtilisateur) { return IPtr<INotifieurDebutFinOperationCours>(); };
    c.ChangeModeExclusif = [](bool, const QString&) { return true; };
    c.CompacterCoursPeres = [] {};
    c.MettreAJourTauxOccupation = [] {};
    return c;
}

void PlacementAutoBench(benchmark::State& AState, bool AAvecFenetre)
{
    const uint32_t relations = uint32_t(AState.range(0));
    double placesTotal = 0;
    double duree = 0;
    double dureeChoix = 0;
    double dureeEvaluations = 0;
    double dureeOptimisation = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        test::TBaseEssaiGeneree g({.Graine = 3, .NombreRelationsVisees = relations});
        TBaseXiOV& base = *g.Base;
        auto transactions = CreerPartage<test::TBaseTransEssai>(&base);
        TSetupBaseXi::SetBaseTrans(&base, IPtr<IBaseTrans>(transactions.get()));
        const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
        for (uint32_t c : g.Cours) {
            TypeCours x = base.XiCours()->Get(c);
            x.Etat = TypeEtatCours::APoser;
            x.Place = nonPlace;
            x.EstExtrait = true;
            base.XiCours()->ModifierCS(c, x);
        }
        const TContextePlacementAuto contexte = ContexteBenchPlacementAuto();
        // One choice of the next course, the non-urgencies known.
        {
            TPlacementAuto p(base, nullptr, {}, DomainePlein, DomaineVide, false, contexte);
            (void)p.CoursLePlusUrgent();
            const auto debut = HorlogePlacementAuto::now();
            benchmark::DoNotOptimize(p.CoursLePlusUrgent());
            benchmark::DoNotOptimize(p.NombreCoursUrgents());
            dureeChoix += std::chrono::duration<double>(HorlogePlacementAuto::now() - debut).count();
        }
        Possede<TFicheCalcul> fiche;
        IPtr<TProgressionChronometree> chrono = CreerPartage<TProgressionChronometree>();
        IPtr<IProgressionCalculCours> recepteur(chrono.get());
        if (AAvecFenetre) {
            TContexteFicheCalcul c;
            c.Placement = contexte;
            fiche = FairePossede<TFicheCalcul>(base, c);
            fiche->Fenetre()->show();
            recepteur = IPtr<IProgressionCalculCours>(fiche.get());
        }
        AState.ResumeTiming();

        const auto debut = HorlogePlacementAuto::now();
        LancerPlacementAutomatique(base, recepteur, {}, DomainePlein, contexte);
        duree += std::chrono::duration<double>(HorlogePlacementAuto::now() - debut).count();

        AState.PauseTiming();
        uint32_t places = 0;
        for (uint32_t c : g.Cours)
            places += base.XiCours()->Get(c).Etat == TypeEtatCours::Pose ? 1 : 0;
        placesTotal += places;
        dureeEvaluations += chrono->Evaluations;
        dureeOptimisation += chrono->Optimisation;
        recepteur = nullptr;
        fiche.reset();
        TSetupBaseXi::SetBaseTrans(&base, nullptr);
        ReinitialiserDrapeauxPlacement();
        AState.ResumeTiming();
    }
    const double n = double(AState.iterations());
    AState.counters["cours_places"] = placesTotal / n;
    AState.counters["ms_par_cours"] = placesTotal > 0 ? 1000.0 * duree / placesTotal : 0;
    AState.counters["part_lanceur"] = duree > 0 ? dureeChoix / n * (placesTotal / n) / (duree / n) : 0;
    if (!AAvecFenetre && duree > 0) {
        AState.counters["part_evaluations"] = dureeEvaluations / duree;
        AState.counters["part_amenagement"] = dureeOptimisation / duree;
    }
}

void BM_PlacementAutoSansFenetre(benchmark::State& AState)
{
    PlacementAutoBench(AState, false);
}
void BM_PlacementAutoAvecFenetre(benchmark::State& AState)
{
    PlacementAutoBench(AState, true);
}
// About 500 and 2,000 courses (2/7 of the relations aimed at).
BENCHMARK(BM_PlacementAutoSansFenetre)->Arg(1750)->Arg(7000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlacementAutoAvecFenetre)->Arg(1750)->Arg(7000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace orv

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

// The course creation form's computations on creation sheets of the small test base
// (test::TBaseEssaiRelations): the weekly head-count excesses and the computed head count on
// sheets of 5, 10 and 20 rubrics (each should cost about the rubrics times the 52 weeks), and the
// creation of 1, 5 and 10 copies against the recording fake course service (about linear in the
// copies; the service is the fake, so what is measured is the client side).
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_creation_cours.

#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "operations/creation/CreationExemplaires.h"
#include "operations/creation/EffectifsCreation.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "operations/testing/RessourcesCreationEssai.h"
#include "operations/testing/SourceProtectionEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;
using test::TBaseEssaiVide;

// A creation sheet of ARubriques rubrics: groups, classes, parts and rooms on staggered weeks.
struct TFicheCreationBanc
{
    // Builds the sheet once for a benchmark, before the timed loop. The steps go in order: reset,
    // creation mode, edit mode with duplicates, then the insertions.
    explicit TFicheCreationBanc(int ARubriques)
    {
        Fiche.Reinitialiser(DomainePlein);
        Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
        Fiche.SetModeEditionAvecDoublons();
        // Both domains cover the full year, so the staggered weeks given to each rubric below all
        // lie within them.
        Fiche.DomaineFiche = Fiche.DomainePotentielFiche = DomainePlein;
        // This table and the two after it are read with the same index k, so an entry added or
        // moved in one must be added or moved in all three, and the modulo 6 below must follow.
        const uint32_t ressources[] = {F.Langues, F.Classe6A, F.Classe6B, F.TD6AG1, F.Salle101, F.Salle102};
        const TypeGenreRubrique genres[] = {TypeGenreRubrique::RubGroupe, TypeGenreRubrique::RubClasse,
                                           TypeGenreRubrique::RubClasse, TypeGenreRubrique::RubTD,
                                           TypeGenreRubrique::RubSalle, TypeGenreRubrique::RubSalle};
        const TypeGenreRessource genresRessources[] = {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                                       TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                                       TypeGenreRessource::Salle, TypeGenreRessource::Salle};
        // Past six rubrics the same resources come back on other weeks: F.Langues is on weeks 1 to
        // 13 for i = 0 and on 19 to 31 for i = 6. That is why duplicates are enabled above.
        for (int i = 0; i < ARubriques; ++i) {
            const int k = i % 6;
            // The start stays between 1 and 40, so the last week never passes 52: i = 13 gives 40
            // to 52, and i = 14 wraps round to 3 to 15.
            const uint32_t debut = 1 + uint32_t(i * 3) % 40;
            Fiche.InsererDansLaListe(ressources[k], 0, false, false, DomainePlein,
                                     TBaseEssaiVide::Semaines(debut, debut + 12), genres[k], 0);
            // Keyed by resource, so a repeated rubric rewrites the same values: head counts run
            // from 20 for F.Langues to 25 for F.Salle102.
            Ressources.Genres[ressources[k]] = genresRessources[k];
            Ressources.Effectifs[ressources[k]] = 20 + uint32_t(k);
        }
        Ressources.Groupes[F.Classe6A] = {F.Langues};
        // Set after the insertions, so that the measures start from zero whatever these left in
        // the field.
        Fiche.EffectifDesCours = 0;
    }

    // F and Contexte must stay declared before Fiche, whose initialiser uses both.
    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Fiche{*F.Base, Contexte};
    test::TRessourcesCreationEssai Ressources;
};

// The same sheet serves every iteration, so its construction stays out of the time.
void BM_ExcedentsEffectifHebdomadaires(benchmark::State& state)
{
    TFicheCreationBanc banc(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExcedentsEffectifHebdomadairesFiche(banc.Fiche, banc.Ressources, 0));
    state.counters["rubriques"] = double(state.range(0));
}

void BM_CalculerEffectifFiche(benchmark::State& state)
{
    TFicheCreationBanc banc(int(state.range(0)));
    for (auto _ : state) {
        // Reset at each iteration, because the call receives it by reference; both the result and
        // this output are then kept from being optimised away.
        uint32_t max = 0;
        benchmark::DoNotOptimize(CalculerEffectifFiche(banc.Fiche, banc.Ressources, max));
        benchmark::DoNotOptimize(max);
    }
    state.counters["rubriques"] = double(state.range(0));
}

// Answers the creation with fixed domains, everything displayed and nothing locked, and ignores
// messages, selections and refreshes, so that no screen work enters the time.
class TEnvironnementBanc : public IMondeCreationCours
{
public:
    TypeDomaine DomaineAffichage() override { return DomainePlein; }
    void DefinirDomaineAffichage(const TypeDomaine&) override {}
    TypeDomaine DomaineVerrouillage() override { return DomaineVide; }
    void Information(const QString&, const QString&) override {}
    void SelectionnerCoursFicheDansListes() override {}
    void ViderSelectionListeCours() override {}
    void RafraichirListePrimaire() override {}
};

void BM_CreerExemplaires(benchmark::State& state)
{
    test::TBaseEssaiRelations f;
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(f.Base);
    // Each call adds an unplaced course to the base, with the duration and weeks of the sheet
    // below. The lambda holds f by reference, so f is declared before the services.
    services.Cours->Creation = [&f] {
        return f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, TBaseEssaiVide::Semaines(1, 10));
    };
    test::TContexteFicheCoursEssai contexte;
    TypeFicheCours creation(*f.Base, contexte);
    TypeFicheCours principale(*f.Base, contexte);
    creation.Reinitialiser(DomainePlein);
    creation.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
    creation.InsererDansLaListe(f.Durand, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(1, 10),
                                TypeGenreRubrique::RubProfesseur, 0);
    creation.DureeDesCours = 2;
    creation.DomaineFiche = creation.DomainePotentielFiche = TBaseEssaiVide::Semaines(1, 10);
    TEnvironnementBanc environnement;
    test::TSourceProtectionEssai source;
    test::TModificationsProtectionEssai modifications;
    Possede<TXiPointeurAffichageUtilisateurOuGroupe> acces;
    TypeParametresCreationCours parametres;
    parametres.NombreExemplaires = uint32_t(state.range(0));
    for (auto _ : state) {
        // Emptied at each iteration so that recorded calls don't pile up over the run; the
        // clearing is part of the measured time.
        services.Cours->Journal.clear();
        benchmark::DoNotOptimize(
            CreerExemplairesCours(creation, &principale, parametres, environnement, source, modifications, acces));
    }
    state.counters["exemplaires"] = double(state.range(0));
    // Inverted rate, hence a time per copy: an iteration of 2 ms for 10 copies gives 0.2 ms. It
    // stays about flat while the cost is linear.
    state.counters["par_exemplaire"] = benchmark::Counter(double(state.range(0)),
                                                          benchmark::Counter::kIsIterationInvariantRate
                                                              | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ExcedentsEffectifHebdomadaires)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculerEffectifFiche)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreerExemplaires)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No bound is passed, so the growths over these sizes are informative and none can be reported
    // as exceeded.
    return orv::bench::ExecuterBancs(argc, argv);
}

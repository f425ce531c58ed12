// The menu-state pass.
//
//   PassePure/N:     the context flags and every item of both main menus computed from a
//                    recorded context, no widget touched; N: 0 no base, 1 teachers' list,
//                    2 course grid, 3 absences, 4 consultation.
//   Application:     the pass written onto the real menu form, alternating between the
//                    teachers' list and the course grid, so every pass changes items; the
//                    counter gives the values written per pass.
//   Stable:          the same context pass after pass: nothing to write.

#include "display/menus/EcrMenus.h"
#include "display/menus/Module.h"
#include "display/menus/etat/AppliqueurEtatMenus.h"
#include "display/menus/etat/ContexteEtatMenus.h"
#include "display/menus/etat/EtatMenus.h"

#include "data/utilisateurs/ServicesClient.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <array>

namespace {

using namespace orv;
using G = TypeGenreListe;

// Builds the input of a pass by hand for the cases 0 to 4. The derived flags are not set here:
// each caller runs CalculerDrapeauxContexte on the result before CalculerEtatMenus.
TContexteEtatMenus ContexteEnregistre(int ACas)
{
    TContexteEtatMenus c;
    c.LoginEffectue = true;
    c.Administrateur = true;
    // Walks the table of rights through member pointers, so a right added to that table is granted
    // here without a change.
    for (const TypeChampDroit& d : ChampsDroitsFonctionnels())
        c.Droits.*d.Champ = true;
    // Without a base, the form, table and selection fields keep their defaults; only the login and
    // the rights are set.
    if (ACas == 0)
        return c;
    c.BaseEnregistree = c.BaseChargee = c.Fiche.Existe = true;
    c.TableCoursNonVide = c.TableFamillesNonVide = true;
    c.Fiche.ContientCoursBase = true;
    // The counts agree with each other: 3 courses, of which 2 placed and 1 not.
    c.Fiche.NbCours = 3;
    c.Fiche.NbCoursPoses = 2;
    c.Fiche.NbCoursNonPlaces = 1;
    c.D0 = QStringLiteral("PLANNINGS");
    switch (ACas) {
    // Cases 1 and 4 show the same teachers' list and differ only in ModeAcces, 1 against 2, so
    // their times compare the two modes alone.
    case 1:
    case 4:
        c.D1 = QStringLiteral("ENSEIGNANTS");
        c.D2 = QStringLiteral("LISTE");
        c.Genre = G::GL_Professeur;
        c.Selections[size_t(G::GL_Professeur)] = true;
        c.ModeAcces = ACas == 4 ? 2 : 1;
        break;
    case 2:
        c.D1 = QStringLiteral("COURS");
        c.D2 = QStringLiteral("GRILLEOZMNG");
        c.Genre = G::GL_Cours;
        c.Selections[size_t(G::GL_Cours)] = true;
        c.AffichageGrilleCourant = true;
        break;
    case 3:
        // Replaces the "PLANNINGS" set above. No selection is marked in this case.
        c.D0 = c.D1 = QStringLiteral("ABSENCES");
        c.D2 = QStringLiteral("ABSENCEELEVE");
        c.Genre = G::GL_AbsenceEleve;
        break;
    default:
        break;
    }
    return c;
}

// Lets the menu form be built without the rest of the program: the engines are null, and each
// question is answered no, with the text argument of ValeurParametre left untouched.
TContexteFicheMenus ContexteFicheBanc()
{
    TContexteFicheMenus c;
    c.Moteur = [] { return IPtr<IMoteurAffichage>(); };
    c.MoteurParametre = [] { return IPtr<IMoteurAffichageParametre>(); };
    c.MoteurPreference = [] { return IPtr<IMoteurAffichageParametresPref>(); };
    c.MenuSarvexVisible = [] { return false; };
    c.TerminerSaisie = [] { return false; };
    c.ValeurParametre = [](const QString&, QString&) { return false; };
    return c;
}

void BM_PassePure(benchmark::State& AEtat)
{
    const TContexteEtatMenus enregistre = ContexteEnregistre(int(AEtat.range(0)));
    size_t items = 0;
    for (auto _ : AEtat) {
        // The flags are written into the context, so each pass works on a fresh copy. The copy is
        // therefore part of the measured time.
        TContexteEtatMenus c = enregistre;
        CalculerDrapeauxContexte(c);
        const TEtatMenus etat = CalculerEtatMenus(c);
        items = etat.Items().size();
        benchmark::DoNotOptimize(etat.Items().data());
    }
    AEtat.counters["items"] = double(items);
}
// Both ends are included, which gives one run for each of the five cases of ContexteEnregistre.
BENCHMARK(BM_PassePure)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_Application(benchmark::State& AEtat)
{
    TFicheMenus fiche(ContexteFicheBanc());
    TAppliqueurEtatMenus appliqueur(fiche);
    // Both states are computed before the loop, so that only writing them to the form is timed.
    // Index 0 is the teachers' list, index 1 the course grid.
    std::array<TEtatMenus, 2> etats;
    for (int i = 0; i < 2; ++i) {
        TContexteEtatMenus c = ContexteEnregistre(i == 0 ? 1 : 2);
        CalculerDrapeauxContexte(c);
        etats[size_t(i)] = CalculerEtatMenus(c);
    }
    size_t tour = 0;
    int64_t changements = 0;
    for (auto _ : AEtat)
        changements += appliqueur.Appliquer(etats[tour++ % 2]);
    // The sum is divided by the number of passes: 50,000 changes over 1,000 passes show as 50. The
    // first pass, onto a newly made form, counts in this average.
    AEtat.counters["changements"] = benchmark::Counter(double(changements), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Application)->Unit(benchmark::kMicrosecond);

void BM_Stable(benchmark::State& AEtat)
{
    TFicheMenus fiche(ContexteFicheBanc());
    TAppliqueurEtatMenus appliqueur(fiche);
    TContexteEtatMenus c = ContexteEnregistre(1);
    CalculerDrapeauxContexte(c);
    const TEtatMenus etat = CalculerEtatMenus(c);
    (void)appliqueur.Appliquer(etat);
    // The state was already applied once above, outside the timing, so the passes measured here
    // find the form up to date.
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(appliqueur.Appliquer(etat));
}
BENCHMARK(BM_Stable)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is made, so this must come before it. The
    // menu module is then initialised before any benchmark builds a form.
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    InitialiserModule_display_menus();
    return orv::bench::ExecuterBancs(argc, argv);
}

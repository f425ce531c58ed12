// The preferences window and the page of the gaps between courses over in-memory spies: the
// window opened on the placement page ("PRFPLA") and closed; switching between its work groups
// once it is shown (the pages not built here show the registry's placeholder); the page of the
// gaps opened on a day of 10, 24 and 48 places with its four breaks active.

#include "screens/planning/preferences/FichePreference.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "display/parametres/GroupesPreference.h"
#include "display/parametres/MondeArbresParametres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/preferences/FicheParametresListeIntercours.h"
#include "screens/planning/preferences/FichePreferencePlacement.h"
#include "screens/planning/preferences/testing/PreferencesEssai.h"
#include "ExecutionBancs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orv;

namespace {

// Three benchmarks drive the preference screens on data held in memory. The first two go through
// TBancPreferences, which registers a page factory in the program-wide registry, keeps the display
// engine and hands out windows attached to it. The third needs neither engine nor window and
// constructs its page directly from a context.
class TMondeArbresBanc : public IMondeArbresParametres
{
public:
    bool ModulesEtCursusActives() const override { return true; }
    bool GestionParEleves() const override { return true; }
    bool AdministrateurDuProfilCourant() const override { return true; }
    bool FicheSelectionVisible() const override { return false; }
};

// Handling one event can post others, such as a repaint after a layout. Four passes give these a
// turn, and the fixed count keeps the wait bounded.
void Traiter()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// The preferences engine, with the placement page registered over settings in memory.
struct TBancPreferences
{
    TBancPreferences()
    {
        // The factory captures this and reads Parametres only when a page is requested, so the
        // registration must not outlive this object.
        TRegistreClassesCadres::Programme().Enregistrer(
            QString::fromLatin1(TFichePreferencePlacement::NomClasse), [this](QWidget* AProprietaire) -> QWidget* {
                TContextePreferencePlacement c;
                c.Parametres = Parametres;
                return TImplFrameAffichage::Construire<TFichePreferencePlacement>(AProprietaire, c);
            });
        Moteur = CreerPartage<TMoteurAffichageParametresPref>(FairePossede<TGroupesPreference>(Monde),
                                                              FairePossede<TCompositionAffichageParametre>());
    }
    ~TBancPreferences()
    {
        // The registry outlives the bench, so the entry is withdrawn while the members its lambda
        // uses still exist. The next run can then register its own.
        TRegistreClassesCadres::Programme().Retirer(QString::fromLatin1(TFichePreferencePlacement::NomClasse));
    }
    Possede<TFichePreference> Fenetre()
    {
        // The window receives the engine as a bare pointer. Callers declare it after the bench, so
        // it is destroyed first.
        Possede<TFichePreference> f(CreerFicheModaleAffichageParametre<TFichePreference>(nullptr, Contexte));
        f->SetMoteurAffichage(Moteur.get());
        return f;
    }

    // Members are destroyed in reverse order: Moteur lets go of the engine before Monde, which its
    // groups were built on, disappears.
    TMondeArbresBanc Monde;
    std::shared_ptr<test::TParametresPlacementEssai> Parametres = std::make_shared<test::TParametresPlacementEssai>();
    TContexteFichePreference Contexte;
    IPtr<TMoteurAffichageParametresPref> Moteur;
};

void OuvrirPreferencesPlacement(benchmark::State& AState)
{
    TBancPreferences banc;
    for (auto _ : AState) {
        // The engine is shared by all iterations, so the starting page is requested again before
        // each new window.
        banc.Moteur->SetAffichageInitial(QStringLiteral("PRFPLA"));
        auto fenetre = banc.Fenetre();
        fenetre->show();
        Traiter();
        fenetre->hide();
        benchmark::DoNotOptimize(fenetre.get());
    }
}
BENCHMARK(OuvrirPreferencesPlacement)->Unit(benchmark::kMillisecond);

void ChangerOngletPreferences(benchmark::State& AState)
{
    TBancPreferences banc;
    banc.Moteur->SetAffichageInitial(QStringLiteral("PRFPLA"));
    auto fenetre = banc.Fenetre();
    fenetre->show();
    Traiter();
    const QString groupes[] = {QStringLiteral("PRFAFF"), QStringLiteral("PRFIMP"), QStringLiteral("PRFPLA"),
                               QStringLiteral("PRFDON"), QStringLiteral("PRFPLN")};
    size_t i = 0;
    for (auto _ : AState) {
        // The index wraps after five steps and neighbouring entries differ, so each step asks for
        // another group than the one before. The first goes from PRFPLA to PRFAFF.
        benchmark::DoNotOptimize(fenetre->PermuterSur(groupes[i++ % std::size(groupes)], QString()));
        Traiter();
    }
    fenetre->hide();
}
BENCHMARK(ChangerOngletPreferences)->Unit(benchmark::kMillisecond);

void OuvrirPageIntercours(benchmark::State& AState)
{
    test::TMondeIntercoursEssai monde;
    monde.NombrePlacesParJour = uint32_t(AState.range(0));
    monde.NombrePlacesParHeure = monde.NombrePlacesParJour >= 24 ? 4 : 2;
    for (int n = 0; n < 4; ++n) {
        monde.Bloc.FPauseActive[n] = true;
        // Breaks are spread by integer division: 10 places give 0, 2, 5 and 7, and 48 give 0, 12,
        // 24 and 36.
        monde.Bloc.FPausePlace[n] = uint8_t(n * monde.NombrePlacesParJour / 4);
    }
    const TContexteFicheIntercours contexte{&monde, {}};
    for (auto _ : AState) {
        // The page is never shown, so the time covers its construction and destruction, without
        // painting.
        auto page = FairePossede<TFicheParametresListeIntercours>(nullptr, contexte);
        benchmark::DoNotOptimize(page.get());
    }
    AState.counters["appels"] = double(monde.Intercours->Appels.size());
}
BENCHMARK(OuvrirPageIntercours)->Arg(10)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

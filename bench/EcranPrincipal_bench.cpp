// The main window, offscreen, on generated bases of about 500 and 3,000 courses.
//
//   Chargement:    from the notification that a base was loaded to the first composed display
//                  (bars shown, work groups updated, the user's display composed in the client
//                  zone, events processed); the window goes back to the no-base state between
//                  runs, outside the measure.
//   BoutonsRapides: one MettreAJourBoutonRapides, as every idle pass of the menu state runs it.
//
// The screens of the displays are not built yet: their frames are the registry's placeholders,
// so the figure is the window's and the engine's own share.

#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/principal/FicheGlobales.h"
#include "display/principal/onglets/MondeArbreFactice.h"

#include "business/testing/GenerateurBaseEssai.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "display/moteur/MoteurAffichage.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace orv;

// The window over a generated base of about ACours courses, the user on the courses' list.
struct TMonde
{
    explicit TMonde(uint32_t ACours) : Base(test::BaseGenereeUnique(ACours * 7 / 2))
    {
        TParametresUtilisateur& p =
            RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*Base.Base));
        p.SetGroupeDeTravailCourant(QStringLiteral("PLANNINGS"));
        p.SetListeCourante(QStringLiteral("COURS"));
        p.SetAffichageCourant(QStringLiteral("GRILLEOZMNG"));
        TContexteFicheGlobales contexte;
        contexte.Session = [] { return nullptr; };
        contexte.EvenementsSession = [] { return nullptr; };
        contexte.Base = [this] { return Base.Base; };
        Globales = FairePossede<TFicheGlobales>(std::move(contexte));
        TEnvironnementEcranPrincipal e;
        e.Moteur = IPtr<IMoteurAffichage>(CreerPartage<TMoteurAffichage>(
                                              FairePossede<TGroupesDeTravailClientGraphiqueOV>(), QString(), nullptr,
                                              FairePossede<TCompositionAffichage>())
                                              .get());
        e.Globales = Globales.get();
        e.MondeArbre = &Contexte;
        e.Base = [this] { return Base.Base; };
        e.BaseEnregistree = [] { return true; };
        e.BaseChargee = [this] { return Charge; };
        e.BaseModifiee = [] { return false; };
        e.NomFichierBase = [] { return QStringLiteral("/bases/lycee.orv"); };
        e.TitreFenetre = [] { return QStringLiteral("Orvanel"); };
        e.Version = [] { return QStringLiteral("Orvanel"); };
        e.Droit = [](TypeDroitRapide) { return true; };
        e.Disponible = [](TypeDisponibiliteAffichage) { return true; };
        Ecran = FairePossede<TEcranPrincipalRiredivod>(std::move(e));
        Ecran->resize(1280, 1024);
        Ecran->show();
        QApplication::processEvents();
    }
    ~TMonde()
    {
        Ecran.reset();
        Globales.reset();
        ReinitialiserInfosListes();
        LibererParametresUtilisateurDeLaBase(Base.Base);
    }

    test::TBaseEssaiGeneree& Base;
    test::TMondeArbreFactice Contexte;
    bool Charge = false;
    Possede<TFicheGlobales> Globales;
    Possede<TEcranPrincipalRiredivod> Ecran;
};

void BM_Chargement(benchmark::State& AEtat)
{
    TMonde monde(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        monde.Charge = false;
        monde.Globales->FichierOzMCharge(false);
        QApplication::processEvents();
        monde.Charge = true;
        AEtat.ResumeTiming();
        monde.Globales->FichierOzMCharge(true);
        QApplication::processEvents();
        benchmark::DoNotOptimize(monde.Ecran->Moteur().DonnerAdresseAffichageCourant());
    }
}
BENCHMARK(BM_Chargement)->ArgName("cours")->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_BoutonsRapides(benchmark::State& AEtat)
{
    TMonde monde(uint32_t(AEtat.range(0)));
    monde.Charge = true;
    monde.Globales->FichierOzMCharge(true);
    QApplication::processEvents();
    for (auto _ : AEtat)
        monde.Ecran->MettreAJourBoutonRapides();
}
BENCHMARK(BM_BoutonsRapides)->ArgName("cours")->Arg(500)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

// The course sheet window over a generated base (test::TBaseEssaiGeneree, seed 1), offscreen:
// showing the sheet for 1, 30 and 300 courses (the header, the rows of the eight lists, the
// width and the height computed again), and redrawing its lists into a picture for 30 and 300
// courses. The counter "lignes" is the number of lines of the sheet; from 30 to 300 courses the
// show should grow with the lines, not with their square. The drag: 200 diagnoses of a block
// dragged on a grid over a sheet of 3 and 30 courses ("lignes" gives its lines), each told to the
// sheet and to the week panel (its rows refilled), the markers of every line computed again and
// the sheet drawn; from 3 to 30 courses the cost should follow the lines.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_fiche_cours_fenetre.

#include "business/rubriques/Rubrique.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/selection/SXMultiListes.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "screens/cours/domaine/ObjetDomaineOV.h"
#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/testing/ContexteGrilleCoursEssai.h"
#include "solver/diagnostic/Diagnostics.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

using namespace orv;

struct TFicheBanc
{
    explicit TFicheBanc(size_t ANombreCours)
        : Base(test::BaseGenereeUnique(1500)), Modele(*Base.Base, Contexte)
    {
        const size_t n = std::min(ANombreCours, Base.Cours.size());
        Cours.assign(Base.Cours.begin(), Base.Cours.begin() + std::ptrdiff_t(n));
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(Cours);
        Principale.resize(1200, 900);
        Fiche = FairePossede<TFicheCours>(&Principale);
        Fiche->ZoneEcran = [] { return QRect(0, 0, 1280, 1024); };
    }
    test::TBaseEssaiGeneree& Base;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Modele;
    std::vector<uint32_t> Cours;
    QWidget Principale;
    Possede<TFicheCours> Fiche;
};

void BM_AfficherFicheCours(benchmark::State& AEtat)
{
    TFicheBanc banc(size_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        banc.Fiche->Afficher(banc.Modele, false, QRect());
        benchmark::DoNotOptimize(banc.Fiche->LargeurFiche());
    }
    AEtat.counters["lignes"] = double(banc.Modele.NombreRubriques());
}
BENCHMARK(BM_AfficherFicheCours)->Arg(1)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_RedessinerFicheCours(benchmark::State& AEtat)
{
    TFicheBanc banc(size_t(AEtat.range(0)));
    banc.Fiche->Afficher(banc.Modele, false, QRect());
    banc.Fiche->SetEtendue(true);
    QImage image(banc.Fiche->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        banc.Fiche->InvalidateListes();
        banc.Fiche->render(&image);
        QApplication::processEvents();
    }
    bench::ExigerPeinture(AEtat, image);
    AEtat.counters["lignes"] = double(banc.Modele.NombreRubriques());
}
BENCHMARK(BM_RedessinerFicheCours)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);


void BM_DiagnosticsGlissement(benchmark::State& AEtat)
{
    TFicheBanc banc(size_t(AEtat.range(0)));
    TSXSkinObjetDomaine panneau;
    TObjetDomainePrincipal principal;
    principal.DefinirPanneau(&panneau);
    principal.InitialiserRangDomaine(false);
    principal.InitialiserObjetDomaine(nullptr, false, true, false, 0xFFFFFF, false);
    TDiagnostics diagnostics(*banc.Base.Base, banc.Base.Base->ParametresTemps()->PlacesParSemaine());
    diagnostics.Initialiser(false);

    TContexteDiagnosticFicheCours c;
    c.Fiche = [&banc] { return &banc.Modele; };
    c.Diagnostics = [&diagnostics] { return &diagnostics; };
    c.Redessiner = [&banc] { banc.Fiche->InvalidateListes(); };
    TAbonneDiagnosticFicheCours fiche(std::move(c));
    banc.Fiche->MarqueursLigne = [&](TypeFicheCours& AFiche, const TRubrique& ARubrique) {
        return CalculerMarqueursRubrique(AFiche, &diagnostics, fiche.EtatDrag(), ARubrique);
    };
    TContexteObjetDomaineOV p;
    p.ObjetPrincipal = [&principal] { return &principal; };
    p.Fiche = [&banc] { return &banc.Modele; };
    p.Diagnostics = [&diagnostics] { return &diagnostics; };
    TObjetDomaineOV objetDomaine(std::move(p));

    TInfoCommuneGrille commune;
    TInfoCours* cours = commune.EnregistrerInfoCours(FairePossede<TInfoCours>(banc.Cours.front(), TypePosition{}));
    commune.SetMarqueurDeplacement(FairePossede<TMarqueur>(cours, std::vector<int32_t>{}, std::vector<int32_t>{}, true));
    // The course grid: its positions give the place of the simulated mouse and the whole year.
    test::TContexteGrilleCoursEssai contexte;
    contexte.Semaines = DomainePlein;
    contexte.Selection = DomainePlein;
    banc.Fiche->Afficher(banc.Modele, false, QRect());
    QImage image(banc.Fiche->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        for (uint32_t i = 0; i < 200; ++i) {
            contexte.Place = i % 100;
            fiche.ApresDiagnostic(&commune, TypeEnDiagnostic::cEnDiagInchange, &contexte);
            objetDomaine.ApresDiagnostic(&commune, TypeEnDiagnostic::cEnDiagInchange, &contexte);
            banc.Fiche->InitialiserLargeurFiche();
            banc.Fiche->render(&image);
        }
    }
    bench::ExigerPeinture(AEtat, image);
    AEtat.counters["lignes"] = double(banc.Modele.NombreRubriques());
}
BENCHMARK(BM_DiagnosticsGlissement)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AfficherFicheCours", 12, 10},
                                                  {"BM_RedessinerFicheCours", 12, 10},
                                                  {"BM_DiagnosticsGlissement", 12, 10}});
}

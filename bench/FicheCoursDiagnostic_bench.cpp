// The course sheet told by a grid while a block is dragged, and the unplaced-courses window,
// offscreen over the small test base (test::TBaseEssaiRelations).
//
// Drag: 200 simulated mouse moves of the dragged block (a new place each time), each told to the
// sheet (its drag state), the markers of every line computed again and the sheet painted into a
// picture; the sheet holds one course whose teachers are added until it has about 30 and about
// 120 lines (the counter "lignes" gives them). The cost should follow the lines.
// Unplaced courses: the window listing a teacher's unplaced courses, from the base's sort to
// the filled list, for 20 and 400 unplaced courses ("lignes" gives the window's rows).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_fiche_cours_diagnostic.

#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrCoursNonPlaces.h"
#include "screens/cours/liste/OuvertureCoursNonPlaces.h"
#include "screens/cours/testing/ContexteGrilleCoursEssai.h"
#include "screens/cours/testing/MondeCoursNonPlacesEssai.h"
#include "solver/diagnostic/Diagnostics.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

using namespace orv;
using B = test::TBaseEssaiVide;


void BM_GlissementFicheCours(benchmark::State& AEtat)
{
    const auto lignesVoulues = uint32_t(AEtat.range(0));
    test::TBaseEssaiRelations base;
    test::TContexteFicheCoursEssai contexteFiche;
    TypeFicheCours modele(*base.Base, contexteFiche);
    const uint32_t cours = base.MathsA;
    const auto charger = [&] {
        modele.Reinitialiser(DomainePlein);
        modele.AjouterLesCours(std::vector<uint32_t>{cours});
    };
    charger();
    // Every other teacher on weeks of their own, so that the lines differ.
    for (uint32_t i = 0; modele.NombreRubriques() < lignesVoulues; ++i) {
        const uint32_t prof = base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i));
        base.RelationCours(cours, prof, i % 2 == 0 ? B::Semaines(1, 52) : B::UneSemaineSurDeux(1, 52));
        charger();
    }
    const uint32_t places = base.Base->ParametresTemps()->PlacesParSemaine();
    TDiagnostics diagnostics(*base.Base, places);
    diagnostics.Initialiser(false);

    QWidget principale;
    principale.resize(1200, 900);
    TFicheCours fenetre(&principale);
    fenetre.ZoneEcran = [] { return QRect(0, 0, 1280, 1024); };
    TContexteDiagnosticFicheCours c;
    c.Fiche = [&modele] { return &modele; };
    c.Diagnostics = [&diagnostics] { return &diagnostics; };
    c.Redessiner = [&fenetre] { fenetre.InvalidateListes(); };
    TAbonneDiagnosticFicheCours abonne(std::move(c));
    fenetre.MarqueursLigne = [&](TypeFicheCours& AFiche, const TRubrique& ARubrique) {
        return CalculerMarqueursRubrique(AFiche, &diagnostics, abonne.EtatDrag(), ARubrique);
    };

    TInfoCommuneGrille commune;
    TInfoCours* bloc = commune.EnregistrerInfoCours(FairePossede<TInfoCours>(cours, TypePosition{}));
    commune.SetMarqueurDeplacement(FairePossede<TMarqueur>(bloc, std::vector<int32_t>{}, std::vector<int32_t>{}, true));
    // The course grid: its positions give the place of the simulated mouse over weeks 1 to 10.
    test::TContexteGrilleCoursEssai contexte;
    contexte.Semaines = B::Semaines(1, 10);
    contexte.Selection = DomainePlein;
    fenetre.Afficher(modele, false, QRect());
    fenetre.SetEtendue(true);
    QImage image(fenetre.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        for (uint32_t i = 0; i < 200; ++i) {
            contexte.Place = i % places;
            abonne.ApresDiagnostic(&commune, TypeEnDiagnostic::cEnDiagInchange, &contexte);
            fenetre.render(&image);
        }
    }
    bench::ExigerPeinture(AEtat, image);
    AEtat.counters["lignes"] = double(modele.NombreRubriques());
    abonne.ApresDiagnostic(&commune, TypeEnDiagnostic::cPasEnDiag, &contexte);
}
BENCHMARK(BM_GlissementFicheCours)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_FenetreCoursNonPlaces(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    {
        test::TMondeCoursNonPlacesEssai monde;
        test::TBaseEssaiRelations& base = monde.L.M.Base;
        for (int64_t i = 0; i < AEtat.range(0); ++i) {
            const uint32_t c = base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 52));
            base.RelationCours(c, base.Durand, B::Semaines(1, 52));
            monde.L.Modifier(c, [](TypeCours& C) { C.EstExtrait = true; });
        }
        uint32_t lignes = 0;
        monde.PendantFiche = [&lignes](TFicheCoursNonPlaces& AFiche) {
            lignes = AFiche.TableAffichage()->NombreArticlesVisibles();
        };
        for (auto _ : AEtat) {
            AfficherCoursNonPlacesDesRessources(monde, {base.Durand}, DomainePlein);
            benchmark::DoNotOptimize(lignes);
        }
        AEtat.counters["lignes"] = double(lignes);
    }
    ReinitialiserInfosListes();
}
BENCHMARK(BM_FenetreCoursNonPlaces)->Arg(20)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_GlissementFicheCours", 5, 4}});
}

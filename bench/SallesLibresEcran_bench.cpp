// The free-room screen's result views filled from a search result of 50 and 500 rooms free over
// 40 weeks at every start place of a week of 6 days of 20 places: the place grid painted (one
// count per place), the room list of a chosen place (sorted, then its visible rows painted), and
// a scroll of that list from top to bottom page by page. The grid reads one count per place
// whatever the rooms; the list sorts the place's rooms once and paints only its visible rows, so
// ten times the rooms should cost about ten times for the list and its scroll, no more.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_salleslibres_ecran.

#include "platform/rtl/Possede.h"
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/MondeRechercheSallesLibresEssai.h"
#include "screens/planning/libres/ResultatSallesLibres.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <memory>

namespace {

using namespace orv;

struct TEcranBench
{
    explicit TEcranBench(uint32_t ASalles)
    {
        Monde.ParJour = 20;
        Monde.Jours = 6;
        Monde.Semaines = TypeDomaine(TypeDomaine::BitsIntervalle(1, 40));
        Monde.FicheCours.DomaineFiche = Monde.Semaines;
        Monde.FicheCours.Duree = 2;
        Monde.Tri = TypeChampsDuTriSallesLibres::TriCapaciteSL;
        for (uint32_t s = 1; s <= ASalles; ++s) {
            test::TMondeRechercheSallesLibresEssai::TSalleEssai salle;
            salle.Rang = s;
            salle.Affichee.Numero = 1000 + s;
            salle.Affichee.Nom = QStringLiteral("Salle %1").arg(s, 4, 10, QLatin1Char('0'));
            salle.Affichee.Capacite = 10 + s % 40;
            for (uint32_t p = 0; p < Monde.ParJour * Monde.Jours; ++p)
                salle.Places[p] = TypeDomaine(TypeDomaine::BitsIntervalle(1 + (s + p) % 7, 40 - (s * p) % 5));
            Monde.SallesEssai.push_back(salle);
        }
        Parent = FairePossede<QWidget>();
        Parent->resize(1200, 800);
        Fiche = TImplFrameAffichage::Construire<TFicRechercheSallesLibres>(Parent.get(), Monde);
        Parent->show();
        Fiche->AfficherDansParent(Parent.get());
        Fiche->setGeometry(0, 0, 1200, 800);
        Fiche->Actualiser();
        Fiche->findChild<QPushButton*>(QStringLiteral("Rechercher"))->click();
        Grille = Fiche->findChild<TGrilleSallesLibres*>(QStringLiteral("GrilleSalles"));
        Liste = Fiche->findChild<TListeSallesLibres*>(QStringLiteral("RechercheListeSalles"));
    }

    void Peindre(QWidget* AWidget)
    {
        if (Image.size() != AWidget->size()) {
            Image = QImage(AWidget->size(), QImage::Format_ARGB32_Premultiplied);
            Image.fill(Qt::black);
        }
        AWidget->render(&Image);
    }

    test::TMondeRechercheSallesLibresEssai Monde;
    Possede<QWidget> Parent;
    TFicRechercheSallesLibres* Fiche = nullptr;
    TGrilleSallesLibres* Grille = nullptr;
    TListeSallesLibres* Liste = nullptr;
    QImage Image;
};

void BM_GrilleSalles(benchmark::State& AEtat)
{
    TEcranBench e(uint32_t(AEtat.range(0)));
    e.Image.fill(Qt::black);
    for (auto _ : AEtat)
        e.Peindre(e.Grille);
    bench::ExigerPeinture(AEtat, e.Image);
}
BENCHMARK(BM_GrilleSalles)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ListeSalles(benchmark::State& AEtat)
{
    TEcranBench e(uint32_t(AEtat.range(0)));
    uint32_t ligne = 0;
    e.Image.fill(Qt::black);
    for (auto _ : AEtat) {
        // Another place each time, so that each turn sorts and fills the list.
        ligne = (ligne + 1) % 10;
        const uint32_t n = e.Fiche->Resultat().ChoisirPlace(1, ligne);
        e.Liste->DefinirNombreLignes(n);
        e.Peindre(e.Liste);
    }
    bench::ExigerPeinture(AEtat, e.Image);
}
BENCHMARK(BM_ListeSalles)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_DefilementListe(benchmark::State& AEtat)
{
    TEcranBench e(uint32_t(AEtat.range(0)));
    e.Liste->DefinirNombreLignes(e.Fiche->Resultat().ChoisirPlace(1, 0));
    const uint32_t page = uint32_t(std::max(1, e.Liste->LignesVisibles()));
    for (auto _ : AEtat)
        for (uint32_t haut = 1; haut <= e.Liste->NombreLignes(); haut += page) {
            e.Liste->DefilerVers(haut);
            e.Peindre(e.Liste);
        }
}
BENCHMARK(BM_DefilementListe)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ListeSalles", 12, 10}, {"BM_DefilementListe", 12, 10}});
}

// The display tree and its composition, offscreen.
//
//   AffichageFromAdresse: a tree of N displays (10 work groups, 10 tabs each, N/100 displays a
//                         tab), every address looked up in turn. The lookups compare identifiers
//                         along the way, so the time per lookup should grow no worse than
//                         linearly with the displays of a tab (x10 at most from 100 to 1,000).
//   ChangeAffichage:      two displays of a primary list, a secondary list and a frame (three
//                         plain fake widgets each), one change to the other display per step:
//                         release, instantiation and layout in a 1280 x 1024 zone.
//
// Reported: time per lookup and per change.

#include "display/arbre/InterfacesAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/CompositionAffichage.h"

#include "controls/testing/EnfantEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <vector>

namespace {

using namespace orv;

void BM_AffichageFromAdresse(benchmark::State& AEtat)
{
    const int affichagesParOnglet = int(AEtat.range(0)) / 100;
    TSXGroupesDeTravail racine;
    std::vector<QString> adresses;
    for (int g = 0; g < 10; ++g) {
        auto* groupe = CreerDans<TSXGroupeDeTravail>(racine, QStringLiteral("GROUPE%1").arg(g));
        for (int o = 0; o < 10; ++o) {
            auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), QStringLiteral("ONGLET%1").arg(o));
            for (int a = 0; a < affichagesParOnglet; ++a) {
                auto* affichage = CreerDans<TSXAffichage>(onglet->Affichages(), QStringLiteral("AFFICHAGE%1").arg(a));
                adresses.push_back(affichage->IDComplet().toLower());
            }
        }
    }
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(racine.AffichageFromAdresse(adresses[i]));
        i = (i + 1) % adresses.size();
    }
}
BENCHMARK(BM_AffichageFromAdresse)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);

class TListeFactice : public QWidget, public IAffichageListe
{
public:
    using QWidget::QWidget;
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    uint8_t GetGenreListe() override { return 0; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); show(); }
    void Retirer() override { hide(); }
    void Retailler(uint16_t, TRectangle& ARect) override { setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur() / 2, ARect.Hauteur()); }
    void Actualiser() override {}
};

class TCadreFactice : public QWidget, public IAffichage
{
public:
    using QWidget::QWidget;
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); show(); }
    void Retirer() override { hide(); }
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t, QPoint, TRectangle ARect) override { setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur()); }
    void Actualiser() override {}
};

void BM_ChangeAffichage(benchmark::State& AEtat)
{
    TRegistreClassesCadres& registre = TRegistreClassesCadres::Programme();
    registre.Enregistrer("TListeFactice", [](QWidget* p) { return test::CreerEnfant<TListeFactice>(p); });
    registre.Enregistrer("TCadreFactice", [](QWidget* p) { return test::CreerEnfant<TCadreFactice>(p); });
    TSXGroupesDeTravail racine;
    auto* groupe = CreerDans<TSXGroupeDeTravail>(racine, "G");
    auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), "O");
    TSXAffichage* affichages[2];
    for (int i = 0; i < 2; ++i) {
        affichages[i] = CreerDans<TSXAffichage>(onglet->Affichages(), QStringLiteral("A%1").arg(i));
        affichages[i]->ClassListePrimaire = "TListeFactice";
        affichages[i]->ClassListeSecondaire = "TListeFactice";
        affichages[i]->ClassAffichage = "TCadreFactice";
        affichages[i]->GenreSplitAffichage = TypeGenreSplitAffichage::gsaSimple;
        affichages[i]->AbscisseSeparateur = 300;
    }
    QWidget zone;
    zone.resize(1280, 1024);
    TCompositionAffichage composition;
    composition.SetGroupesDeTravail(&racine);
    int i = 0;
    for (auto _ : AEtat) {
        composition.ChangeAffichage(affichages[i], &zone);
        i = 1 - i;
    }
    composition.ChangeAffichage(nullptr, nullptr);
    registre.Vider();
}
BENCHMARK(BM_ChangeAffichage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

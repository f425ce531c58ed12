// The main display engine over a window of two bars and a client zone, offscreen.
//
//   PermuterSurAdresse: a tree of 40 displays (4 work groups, 2 tabs each, 5 displays a tab),
//                       each display a plain fake frame; every step switches to the next
//                       address (forced) and lets the posted change of display run, so the time
//                       covers the bars (activation, tabs, unfolding buttons laid out at once)
//                       and the composition (release, instantiation, layout in 1280 x 900).
//   ConstruireMenu:     the menu of displays of that tree built into a new menu.
//
// Reported: time per switch and per menu.

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageMenu.h"

#include "controls/testing/EnfantEssai.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using namespace orv;

// A frame that takes the rectangle it is given.
class TCadreBanc : public QWidget, public IAffichage
{
public:
    using QWidget::QWidget;
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override
    {
        setParent(AParent);
        show();
    }
    void Retirer() override { hide(); }
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t, QPoint, TRectangle ARect) override
    {
        setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    }
    void Actualiser() override {}
};

Possede<TSXGroupesDeTravail> Arbre(std::vector<QString>& AAdresses)
{
    auto racine = FairePossede<TSXGroupesDeTravail>();
    QPixmap bande(6 * 16, 16);
    bande.fill(Qt::darkCyan);
    for (int g = 0; g < 4; ++g) {
        auto* groupe = CreerDans<TSXGroupeDeTravail>(*racine, QStringLiteral("GROUPE%1").arg(g));
        groupe->Nom = QStringLiteral("Groupe de travail %1").arg(g);
        for (int o = 0; o < 2; ++o) {
            auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), QStringLiteral("ONGLET%1").arg(o));
            onglet->Nom = QStringLiteral("Onglet %1").arg(o);
            for (int a = 0; a < 5; ++a) {
                auto* affichage = CreerDans<TSXAffichage>(onglet->Affichages(), QStringLiteral("AFFICHAGE%1").arg(a));
                affichage->Nom = QStringLiteral("Affichage %1").arg(a);
                affichage->ClassAffichage = QStringLiteral("TCadreBanc");
                affichage->SetGraphic(bande);
                AAdresses.push_back(affichage->IDComplet());
            }
            onglet->Affichages().SetAffichageCourant(onglet->Affichages().GetAffichage(0));
        }
    }
    return racine;
}

// The engine in a window wired as the main window wires its bars.
struct TBanc
{
    TBanc()
    {
        TRegistreClassesCadres::Programme().Enregistrer(QStringLiteral("TCadreBanc"), [](QWidget* AProprietaire) -> QWidget* {
            return test::CreerEnfant<TCadreBanc>(AProprietaire);
        });
        Moteur = CreerPartage<TMoteurAffichageMenu>(Arbre(Adresses), FairePossede<TCompositionAffichageParametre>());
        Fenetre.resize(1280, 1000);
        Groupes = test::CreerEnfant<TSXControleCollectionAffichage>(&Fenetre);
        Groupes->setGeometry(0, 0, 1280, 23);
        Onglets = test::CreerEnfant<TSXControleOngletsEtAffichages>(&Fenetre);
        Onglets->setGeometry(0, 25, 1280, 39);
        Zone = test::CreerEnfant<QWidget>(&Fenetre);
        Zone->setGeometry(0, 70, 1280, 900);
        Groupes->OnPageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
            if (auto* groupe = dynamic_cast<TGroupeDeTravail*>(AObjet))
                Onglets->SetCollectionOnglet(&groupe->Onglets());
        };
        Onglets->OnAffichageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
            if (auto* affichage = dynamic_cast<TSXAffichage*>(AObjet))
                QTimer::singleShot(0, Zone, [this, affichage] { Moteur->ChangerAffichage(affichage, Zone); });
        };
        Moteur->SetControles(Onglets, Groupes);
        Groupes->SetCollectionAffichage(Moteur->GetGroupesDeTravail());
        Fenetre.show();
        QApplication::processEvents();
    }
    ~TBanc()
    {
        Moteur->ChangerAffichage(nullptr, nullptr);
        TRegistreClassesCadres::Programme().Retirer(QStringLiteral("TCadreBanc"));
    }

    std::vector<QString> Adresses;
    IPtr<TMoteurAffichageMenu> Moteur;
    QWidget Fenetre;
    TSXControleCollectionAffichage* Groupes;
    TSXControleOngletsEtAffichages* Onglets;
    QWidget* Zone;
};

void BM_PermuterSurAdresse(benchmark::State& AEtat)
{
    TBanc banc;
    size_t i = 0;
    int refus = 0;
    for (auto _ : AEtat) {
        if (!banc.Moteur->PermuterSurAdresse(banc.Adresses[i], true))
            ++refus;
        QApplication::processEvents();
        i = (i + 1) % banc.Adresses.size();
    }
    if (refus)
        AEtat.SkipWithError("a switch was refused");
    AEtat.counters["adresses"] = double(banc.Adresses.size());
}
BENCHMARK(BM_PermuterSurAdresse)->Unit(benchmark::kMicrosecond);

void BM_ConstruireMenu(benchmark::State& AEtat)
{
    TBanc banc;
    for (auto _ : AEtat) {
        QMenu menu;
        banc.Moteur->ConstruireMenu(&menu);
        benchmark::DoNotOptimize(menu.actions().size());
    }
}
BENCHMARK(BM_ConstruireMenu)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

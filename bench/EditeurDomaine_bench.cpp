// The week-set panel painted offscreen into a picture: four rows of 52 weeks with every mark
// (selection, holidays, locked weeks, hard and soft crosses, ticks, hatching, ranks, free places,
// a room problem, week numbers); and a drag across one row, week after week, each step handled
// and painted. A step should repaint one row only, and within it only the cells it changes.
//
// Reported: time per paint of the whole panel; time per drag step; rows repainted per step.
// Release, offscreen, on the shared build machine: about 1.9 ms a paint of the four rows, 0.23 ms
// a drag step, one row repainted a step.

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "platform/rtl/DateTime.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <memory>
#include <set>

namespace {

using namespace orv;

TypeDomaine Tous(uint32_t APas, uint32_t ADecalage)
{
    TypeDomaine LDomaine;
    for (uint32_t s = 1 + ADecalage; s <= 52; s += APas)
        LDomaine.Ajouter(s);
    return LDomaine;
}

// Counts the rows whose cells are painted.
class TCompteurPeintures : public QObject
{
public:
    std::set<QObject*> Lignes;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        if (AEvenement->type() == QEvent::Paint)
            Lignes.insert(AObjet);
        return false;
    }
};

Possede<TSXSkinObjetDomaine> PanneauToutesMarques()
{
    auto LPanneau = FairePossede<TSXSkinObjetDomaine>();
    LPanneau->resize(900, 140);
    LPanneau->SetNombreDomaines(4);
    LPanneau->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    LPanneau->SetLeftDomaines(125);
    LPanneau->SetPremierJourTexte(QStringLiteral("31/08/2026"));
    LPanneau->SetLibelleDomaines({QStringLiteral("Période active"), QStringLiteral("Potentiel"),
                                  QStringLiteral("Cours"), QStringLiteral("Ressource")});
    for (int i = 1; i <= 4; ++i) {
        TSXSkinCustomDomaine& e = LPanneau->DonnerDomaine(i);
        e.SetOptions(Ocd_Rect3d | Ocd_Nombres);
        e.SetDomaine(Tous(2, 0));
        e.SetDomaineFerie(Tous(11, 3));
        e.SetDomaineVerrouille(Tous(7, 1));
        e.SetDomaineCroixDures(Tous(13, 5));
        e.SetDomaineCroixSouples(Tous(13, 6));
        e.SetDomaineVoeux(Tous(9, 2));
        e.SetDomaineGrise(Tous(5, 4));
        e.SetDomaineRonds(Tous(17, 8));
        e.SetDomaineUnePlaceLibreDansSemaineHorsDomaine(Tous(6, 3));
        e.SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(Tous(19, 9));
    }
    return LPanneau;
}

void BM_PeindrePanneauQuatreLignes(benchmark::State& AEtat)
{
    Possede<TSXSkinObjetDomaine> LPanneau = PanneauToutesMarques();
    LPanneau->show();
    QApplication::processEvents();
    QImage LCible(LPanneau->size(), QImage::Format_RGB32);
    LCible.fill(Qt::black);
    for (auto _ : AEtat) {
        LPanneau->render(&LCible);
        benchmark::DoNotOptimize(LCible.constBits());
    }
    bench::ExigerPeinture(AEtat, LCible);
}
BENCHMARK(BM_PeindrePanneauQuatreLignes)->Unit(benchmark::kMicrosecond);

void BM_GlisserSurUneLigne(benchmark::State& AEtat)
{
    Possede<TSXSkinObjetDomaine> LPanneau = PanneauToutesMarques();
    LPanneau->SetOptionDomaine(TypeOptionDomaine::OdSansBouton);
    LPanneau->show();
    QApplication::processEvents();
    TCompteurPeintures LCompteur;
    for (int i = 1; i <= 4; ++i)
        LPanneau->DonnerDomaine(i).PanelDomaine().installEventFilter(&LCompteur);
    TSXSkinCustomPanelDomaine& LCellules = LPanneau->DonnerDomaine(3).PanelDomaine();
    const int L = LCellules.LargeurRectangle();
    auto Envoyer = [&](QEvent::Type AType, int ASemaine, Qt::MouseButtons ABoutons) {
        const QPointF LPoint((ASemaine - 1) * L + L / 2 + 1, 3);
        QMouseEvent LEvenement(AType, LPoint, LCellules.mapToGlobal(LPoint),
                               AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, ABoutons, {});
        QApplication::sendEvent(&LCellules, &LEvenement);
    };
    Envoyer(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    QApplication::processEvents();
    int LSemaine = 1;
    int64_t LPas = 0;
    size_t LLignes = 0;
    for (auto _ : AEtat) {
        LSemaine = LSemaine % 52 + 1;
        LCompteur.Lignes.clear();
        Envoyer(QEvent::MouseMove, LSemaine, Qt::LeftButton);
        QApplication::processEvents();
        LLignes += LCompteur.Lignes.size();
        ++LPas;
    }
    Envoyer(QEvent::MouseButtonRelease, LSemaine, Qt::NoButton);
    AEtat.counters["lignes_repeintes_par_pas"] = LPas > 0 ? double(LLignes) / double(LPas) : 0.0;
}
BENCHMARK(BM_GlisserSurUneLigne)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

// The settings window over the generated base (about 3,000 courses, the open base of rank 0) and
// the program's world of the establishment pages: from the engine's switch to a page's first
// paint, for each of the four pages (identity, letter header, students and curricula, SMS), the
// window coming from another tab each time; and the letter header's preview repainted.
//
//   FenetreParametres/0..3: one switch a round; the counter us_peinture is the mean time from the
//   switch to the page's first paint, in microseconds (each under 30 ms on a quiet machine).
//   ApercuEntete: one repaint of the preview.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "app/mondes/etablissement/EcransEtablissement.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "display/parametres/GroupesParametres.h"
#include "display/parametres/MondeArbresParametres.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/etablissement/FrameParametreEtablissementEntete.h"
#include "screens/parametres/fenetre/FicheParametresPrincipaleNouvelle.h"
#include "ExecutionBancs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace orv;

namespace {

class TMondeArbresBancParametres : public IMondeArbresParametres
{
public:
    bool ModulesEtCursusActives() const override { return true; }
    bool GestionParEleves() const override { return true; }
    bool AdministrateurDuProfilCourant() const override { return true; }
    bool FicheSelectionVisible() const override { return false; }
};

struct TPageBanc
{
    const char* Groupe;
    const char* Onglet;
    const char* Classe;
};
constexpr std::array<TPageBanc, 4> PagesBanc{{
    {"ETA", "IDENTITE", "TFrameParametreEtablissementIdentite"},
    {"ETA", "ENTETE", "TFrameParametreEtablissementEntete"},
    {"OPT", "ETUDIANT", "TFicheParametreEtablissementEtudiants"},
    {"OPT", "COURRIER", "TFicheParametreCourriers"},
}};

// Notes when a widget of the page's class is painted first after the switch.
class TGuetPeinture : public QObject
{
public:
    QString Classe;
    bool Peinte = false;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Paint && !Peinte && AObjet->objectName() == Classe)
            Peinte = true;
        return false;
    }
};

// The window shown over the settings engine, the pages registered over the program's world.
struct TBancFenetreParametres
{
    // The family registers the pages over the program's world as it is made, and withdraws
    // them when it goes.
    TBancFenetreParametres()
        : Base(test::BaseGenereeUnique(10500)),
          Famille(CreerEcransEtablissement(TRegistreClassesCadres::Programme(), [this] { return Base.Base; },
                                           [] { return static_cast<QWidget*>(nullptr); }))
    {
        Moteur = CreerPartage<TMoteurAffichageParametre>(FairePossede<TGroupesParametres>(Arbres),
                                                         FairePossede<TCompositionAffichageParametre>());
        Fenetre.reset(CreerFicheModaleAffichageParametre<TFicheParametresPrincipaleNouvelle>(nullptr,
                                                                                             TContexteFicheParametres{}));
        Fenetre->SetMoteurAffichage(Moteur.get());
        Fenetre->show();
        Traiter();
    }
    ~TBancFenetreParametres()
    {
        Fenetre->hide();
        Fenetre.reset();
    }
    static void Traiter()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }

    test::TBaseEssaiGeneree& Base;
    TMondeArbresBancParametres Arbres;
    Possede<TFamilleEcrans> Famille;
    IPtr<TMoteurAffichageParametre> Moteur;
    Possede<TFicheParametresPrincipaleNouvelle> Fenetre;
};

void BM_FenetreParametres(benchmark::State& AEtat)
{
    const TPageBanc& page = PagesBanc[size_t(AEtat.range(0))];
    TBancFenetreParametres banc;
    TGuetPeinture guet;
    guet.Classe = QString::fromLatin1(page.Classe);
    qApp->installEventFilter(&guet);
    double totalUs = 0;
    int64_t tours = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // From another tab each time: the page is made anew, as a visit makes it.
        (void)banc.Moteur->PermuterSur(QStringLiteral("GEN"), QStringLiteral("SITE"), QString(), true);
        TBancFenetreParametres::Traiter();
        guet.Peinte = false;
        AEtat.ResumeTiming();
        QElapsedTimer chrono;
        chrono.start();
        (void)banc.Moteur->PermuterSur(QString::fromLatin1(page.Groupe), QString::fromLatin1(page.Onglet), QString(), true);
        while (!guet.Peinte && chrono.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        totalUs += double(chrono.nsecsElapsed()) / 1000.0;
        ++tours;
        if (!guet.Peinte)
            AEtat.SkipWithError("page never painted");
    }
    qApp->removeEventFilter(&guet);
    AEtat.counters["us_peinture"] = tours ? totalUs / double(tours) : 0;
    AEtat.SetLabel(page.Classe);
}
BENCHMARK(BM_FenetreParametres)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ApercuEntete(benchmark::State& AEtat)
{
    TBancFenetreParametres banc;
    (void)banc.Moteur->PermuterSur(QStringLiteral("ETA"), QStringLiteral("ENTETE"), QString(), true);
    TBancFenetreParametres::Traiter();
    // The page carries no meta-object of its own: found by its C++ class.
    TFrameParametreEtablissementEntete* page = nullptr;
    for (QWidget* w : banc.Fenetre->findChildren<QWidget*>())
        if ((page = dynamic_cast<TFrameParametreEtablissementEntete*>(w)))
            break;
    if (!page) {
        AEtat.SkipWithError("no header page");
        return;
    }
    for (auto _ : AEtat)
        page->CadreCanvas()->repaint();
}
BENCHMARK(BM_ApercuEntete)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

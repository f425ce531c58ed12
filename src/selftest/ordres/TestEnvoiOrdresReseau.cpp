/*
 * Builds a form of four order boxes and runs the orders described in them. A run frees the
 * previous orders, resets the shared trace state, makes one order for each ticked box and only
 * then launches them. From there a repeating timer polls the class-wide count of outstanding
 * orders; at zero it stops, or starts another run. The boxes are read when a run starts, so a
 * change made during a run counts only for the next one.
 */
#include "selftest/ordres/TestEnvoiOrdresReseau.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinNumericEdit.h"
#include "controls/saisie/SXSkinMemo.h"
#include "selftest/ordres/Messages.h"
#include "selftest/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

namespace {

namespace M = MessagesOrdres;

// How often a running test is looked at, and the bounds of what "Test aléatoire" draws.
constexpr int IntervalleSurveillanceMs = 100;
// Upper limit of both duration fields, in milliseconds: one minute.
constexpr int TempsMaxMs = 60000;
// This bound and the next are inclusive: Tirer adds 1 because the generator excludes its upper
// limit.
constexpr uint32_t TempsAleatoireMaxMs = 500;
constexpr uint32_t DelaiAleatoireMaxMs = 1000;

// The literals hold accented letters in UTF-8; fromUtf8 decodes them the same way whatever the
// system's locale.
QString Texte(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

// Whole milliseconds from 0 to TempsMaxMs. The owning pointer is released because the Qt parent
// deletes the field; callers keep a plain pointer to it.
TSXbsSkinNumericEdit* Duree(QWidget* AParent, int AValeur)
{
    auto* e = FairePossede<TSXbsSkinNumericEdit>(AParent).release();
    e->SetValueType(TValueType::vtInteger);
    e->SetMinValue(0);
    e->SetMaxValue(TempsMaxMs);
    e->SetValue(AValeur);
    e->setMaximumWidth(70);
    return e;
}

// AGroupe keeps apart the two choices that share one box: 1 for synchronous or asynchronous, 2 for
// exception or processing time. With a single index, choosing one pair would disturb the other.
TSXSkinRadioButton* Radio(QWidget* AParent, const char* ATexte, int AGroupe)
{
    auto* r = FairePossede<TSXSkinRadioButton>(AParent).release();
    r->SetCaption(Texte(ATexte));
    r->SetGroupeIndex(AGroupe);
    r->SetAutoSize(true);
    return r;
}

// AClasse is the position in the class list. Any value but 1 and 2 gives a TPremierOrdre, so a
// list with nothing selected still yields an order. Creer is needed here, since the parameters are
// filled after construction.
Possede<TTestEnvoiOrdresReseauAsynchroneEtSynchrone> CreerOrdre(int AClasse, uint32_t AId, bool ASynchrone,
                                                               bool AException, uint32_t ATemps, bool ARetardement,
                                                               int32_t ADelai)
{
    switch (AClasse) {
    case 1: return Creer<TDeuxiemeOrdre>(AId, ASynchrone, AException, ATemps, ARetardement, ADelai);
    case 2: return Creer<TTroisiemeOrdre>(AId, ASynchrone, AException, ATemps, ARetardement, ADelai);
    default: return Creer<TPremierOrdre>(AId, ASynchrone, AException, ATemps, ARetardement, ADelai);
    }
}

} // namespace

// The generator is borrowed, not owned: one given through SetHasard must outlive its use by the
// window.
TTestEnvoiOrdresReseau::TTestEnvoiOrdresReseau(QWidget* AParent)
    : TSXSkinFormArrondie(AParent, Texte(M::TitreFenetre)), FHasard(QRandomGenerator::global())
{
    setObjectName(QStringLiteral("TTestEnvoiOrdresReseau"));
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    auto* couche = new QVBoxLayout(Client());
    auto* grille = new QGridLayout();
    for (int i = 0; i < int(Ordres.size()); ++i) {
        TGroupeOrdre& g = Ordres[size_t(i)];
        g.Groupe = FairePossede<QGroupBox>(Texte(M::Ordre).arg(i + 1), Client()).release();
        g.Groupe->setObjectName(QStringLiteral("Ordre%1").arg(i + 1));
        g.Groupe->setCheckable(true);
        // Only the first box starts ticked, so a first run sends a single order unless the user
        // ticks more.
        g.Groupe->setChecked(i == 0);
        auto* c = new QGridLayout(g.Groupe);
        g.Classe = FairePossede<TSXbsSkinComboBox>(g.Groupe).release();
        // The order of this list is the one CreerOrdre's switch relies on; a new class needs an
        // entry in both.
        for (const char* classe : {M::Premier, M::Deuxieme, M::Troisieme})
            g.Classe->InitAddStrComboBox(Texte(classe));
        g.Classe->InitIndex(0);
        g.Synchrone = Radio(g.Groupe, M::Synchrone, 1);
        g.Asynchrone = Radio(g.Groupe, M::Asynchrone, 1);
        g.Asynchrone->SetChecked(true);
        g.GenererException = Radio(g.Groupe, M::GenererException, 2);
        g.ExecuterEn = Radio(g.Groupe, M::ExecuterEn, 2);
        g.ExecuterEn->SetChecked(true);
        g.Temps = Duree(g.Groupe, 0);
        g.Retardement = FairePossede<TSXSkinCheckBox>(g.Groupe).release();
        g.Retardement->SetCaption(Texte(M::Retardement));
        g.Retardement->SetAutoSize(true);
        g.Delai = Duree(g.Groupe, 0);
        c->addWidget(g.Classe, 0, 0, 1, 3);
        c->addWidget(g.Synchrone, 1, 0);
        c->addWidget(g.Asynchrone, 1, 1);
        c->addWidget(g.GenererException, 2, 0, 1, 3);
        c->addWidget(g.ExecuterEn, 3, 0);
        c->addWidget(g.Temps, 3, 1);
        c->addWidget(FairePossede<QLabel>(Texte(M::Ms), g.Groupe).release(), 3, 2);
        c->addWidget(g.Retardement, 4, 0);
        c->addWidget(g.Delai, 4, 1);
        c->addWidget(FairePossede<QLabel>(Texte(M::Ms), g.Groupe).release(), 4, 2);
        // Two boxes to a row: i = 2, the third order, goes to row 1, column 0.
        grille->addWidget(g.Groupe, i / 2, i % 2);
    }
    couche->addLayout(grille);
    auto* options = new QHBoxLayout();
    TestAleatoire = FairePossede<TSXSkinCheckBox>(Client()).release();
    TestAleatoire->SetCaption(Texte(M::TestAleatoire));
    TestAleatoire->SetAutoSize(true);
    Boucler = FairePossede<TSXSkinCheckBox>(Client()).release();
    Boucler->SetCaption(Texte(M::Boucler));
    Boucler->SetAutoSize(true);
    options->addWidget(TestAleatoire);
    options->addWidget(Boucler);
    options->addStretch();
    couche->addLayout(options);
    couche->addWidget(FairePossede<QLabel>(Texte(M::Traces), Client()).release());
    Traces = FairePossede<TSXSkinMemo>(Client()).release();
    Traces->setObjectName(QStringLiteral("Traces"));
    Traces->setReadOnly(true);
    Traces->setMinimumSize(560, 220);
    couche->addWidget(Traces, 1);
    auto* boutons = new QHBoxLayout();
    BtnExecuter = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnExecuter->SetCaption(Texte(M::Executer));
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->SetCaption(Texte(M::Fermer));
    // A skinned button has no size of its own to give the row: without one it is laid out empty,
    // out of the user's reach.
    for (TSXbsSkinButton* bouton : {BtnExecuter, BtnFermer})
        bouton->setFixedSize(bouton->LargeurDuBouton(), 26);
    boutons->addStretch();
    boutons->addWidget(BtnExecuter);
    boutons->addWidget(BtnFermer);
    couche->addLayout(boutons);
    BtnExecuter->OnClick = [this] { Executer(); };
    BtnFermer->OnClick = [this] { close(); };
    // Only the interval is set here; Executer starts the timer, so nothing is polled before the
    // first run.
    FSurveillance.setInterval(IntervalleSurveillanceMs);
    QObject::connect(&FSurveillance, &QTimer::timeout, this, [this] { Surveiller(); });
}

// Polling stops before the orders go, so no tick can start a new run during destruction. Each
// order takes its own timer with it, which cancels a deferred sending.
TTestEnvoiOrdresReseau::~TTestEnvoiOrdresReseau()
{
    FSurveillance.stop();
    FOrdres.clear();
}

// Writes the drawn values into the widgets instead of returning them: Executer then reads them
// like typed ones, and the user sees what was drawn. An exception is drawn one time in four, but
// has no effect when the order is also drawn asynchronous, as the order's constructor drops it.
void TTestEnvoiOrdresReseau::Tirer(TGroupeOrdre& AGroupe)
{
    AGroupe.Classe->InitIndex(int(FHasard->bounded(3)));
    (FHasard->bounded(2) ? AGroupe.Synchrone : AGroupe.Asynchrone)->SetChecked(true);
    (FHasard->bounded(4) == 0 ? AGroupe.GenererException : AGroupe.ExecuterEn)->SetChecked(true);
    // bounded excludes its argument: with 500 + 1 the draw covers 0 to 500.
    AGroupe.Temps->SetValue(FHasard->bounded(TempsAleatoireMaxMs + 1));
    AGroupe.Retardement->SetChecked(FHasard->bounded(2) != 0);
    AGroupe.Delai->SetValue(FHasard->bounded(DelaiAleatoireMaxMs + 1));
}

void TTestEnvoiOrdresReseau::Executer()
{
    // The old orders go before the count is reset. One left with an armed timer would send during
    // the new run and take the new count down at its closing.
    FOrdres.clear();
    TTestEnvoiOrdresReseauAsynchroneEtSynchrone::PreparerTest(Traces);
    for (int i = 0; i < int(Ordres.size()); ++i) {
        TGroupeOrdre& g = Ordres[size_t(i)];
        if (!g.Groupe->isChecked())
            continue;
        // Drawn at each run, so a loop plays a different sequence every time round.
        if (TestAleatoire->Checked())
            Tirer(g);
        // The number is the box's position, not the rank among ticked boxes: with boxes 1 and 3
        // ticked, the orders are numbered 1 and 3.
        FOrdres.push_back(CreerOrdre(g.Classe->ItemIndex(), uint32_t(i + 1), g.Synchrone->Checked(),
                                     g.GenererException->Checked(), uint32_t(std::lround(g.Temps->Value())),
                                     g.Retardement->Checked(), int32_t(std::lround(g.Delai->Value()))));
    }
    // Launched once all are made: a synchronous order blocks while the others wait their turn.
    for (const auto& o : FOrdres)
        o->Lancer();
    // Started even when no box is ticked: the count is then 0 and the first tick ends the run.
    FSurveillance.start();
}

void TTestEnvoiOrdresReseau::Surveiller()
{
    if (!TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TestTermine())
        return;
    // Stopped before Executer, which starts it again; the reverse order would leave a looping test
    // without polling.
    FSurveillance.stop();
    // Read only once the run is over: unticking the box lets the current run finish and prevents
    // the next.
    if (Boucler->Checked())
        Executer();
}

// Closing ends the run and the loop. Orders freed here before their closing trace leave the shared
// count above zero, until PreparerTest resets it.
void TTestEnvoiOrdresReseau::closeEvent(QCloseEvent* AEvent)
{
    FSurveillance.stop();
    FOrdres.clear();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

} // namespace orv

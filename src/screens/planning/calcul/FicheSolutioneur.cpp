/*
 * Runs a search over the failed courses from a window and shows its progress. The constructor
 * completes the context and builds the controls; FormShow then fixes the weeks, counts their
 * failed load and enables the launch if there is some. BtnLancerClick runs the resolver within the
 * click and hands it the window itself as progress receiver, so that IndiquerPasse, AfficherEtat
 * and Interruption can be called before the click returns. Two flags steer this: FEnRecherche
 * tells that a run is going on, FInterruption that the user confirmed the stop.
 */
#include "screens/planning/calcul/FicheSolutioneur.h"

#include "screens/planning/calcul/internal/ControlesFormePilotee.h"
#include "screens/planning/calcul/internal/FormePilotee.h"

#include "business/parcours/BaseCourante.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinGaugeLabels.h"
#include "controls/boutons/SXbsSkinPanel.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/reseau/SessionDeTravail.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "platform/rtl/Format.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/DesactivationFenetres.h"
#include "runtime/traduction/Dictionnaire.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/resolution/ResolutionEchecs.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace orv {

namespace {

constexpr int KLargeurSolut = 430;
constexpr int KHauteurSolut = 300;
// Ticks of the timer in a minute and in an hour (one tick every 2 s).
constexpr int32_t KTicksParMinute = 30;
// Both constants hold for a period of 2000 ms: 60 s / 2 s is 30 ticks, and 60 times 30 is 1800.
// With another IntervalleTimerMs the minutes shown would no longer follow the clock.
constexpr int32_t KTicksParHeure = 1800;
// Red sits in the low byte, as the constructor unpacks it: 0x00C000 gives red 0, green 192, blue
// 0.
constexpr int32_t KCouleurSolutionTrouvee = 0x00C000;

// Works on its own copy and fills the entries left empty, so that the window can call them without
// testing. The default resolver keeps a reference to ABase, which must therefore outlive the
// context.
TContexteFicheSolutioneur CompleterContexteSolut(TBaseXiOV& ABase, TContexteFicheSolutioneur C)
{
    CompleterContexteForme(C);
    if (!C.DefinirFractionnerCoursFixes)
        C.DefinirFractionnerCoursFixes = [](bool) {};
    if (!C.Resoudre)
        C.Resoudre = [&ABase](const IPtr<IProgressionSolutionneur>& AProgression, const TypeDomaine& ADomaine) {
            // Whether every failure was solved is what the window reads afterwards: it counts the
            // failures left in the weeks and tells them, so the run's own answer adds nothing.
            (void)LancerResolutionEchecs(ABase, AProgression, ADomaine, 0, 0);
        };
    return C;
}

} // namespace

// The controls that the constructor makes are released to their Qt parent, which deletes them;
// these pointers own nothing and must not be used once Forme is reset.
struct TFicheSolutioneur::TImpl : TEtatFormePilotee<TFicheSolutioneur, TContexteFicheSolutioneur>
{
    using TEtatFormePilotee::TEtatFormePilotee;
    TSXbsSkinButton* BtnLancer = nullptr;
    TSXbsSkinButton* BtnInterrompre = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    TSXSkinCheckBox* CheckBoxFractionnerFixes = nullptr;
    TSXSkinCheckBox* CheckInit = nullptr;
    QLabel* LabelEchecs = nullptr;
    QLabel* LabelSolution = nullptr;
    QLabel* LabelSansSolution = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LabelPasse = nullptr;
    QLabel* LibelleTemps = nullptr;
    QLabel* LabelTemps = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* ValeurEchecs = nullptr;
    QLabel* ValeurSolution = nullptr;
    QLabel* ValeurSansSolution = nullptr;
    TSXbsSkinGaugeLabels* JaugeEchecs = nullptr;
    QTimer* LeTimer = nullptr;
    // Ticks since the last launch; the elapsed time is derived from this count, not from a clock.
    int32_t Ticks = 0;
    // The weeks taken when the window is shown. The run and both counts use this value, so a
    // change of the active period while the window is open does not reach them.
    TypeDomaine Domaine;
};

// The context is completed first because the handlers call its entries unchecked. Captions are
// left out here: FormShow writes them at each opening.
TFicheSolutioneur::TFicheSolutioneur(TBaseXiOV& ABase, const TContexteFicheSolutioneur& AContexte)
    : F(FairePossede<TImpl>(ABase))
{
    F->Contexte = CompleterContexteSolut(ABase, AContexte);
    // EnRecherche is passed so that the form can ask whether a run is going on and refuse to close
    // meanwhile.
    QWidget* client = F->OuvrirForme(*this, QSize(KLargeurSolut, KHauteurSolut), &TFicheSolutioneur::EnRecherche);

    auto* panneau = FairePossede<TSXbsSkinPanel>(client).release();
    panneau->setGeometry(8, 8, KLargeurSolut - 16, 196);
    F->LabelEchecs = LibelleForme(panneau, 10, 10, 200);
    F->LabelSolution = LibelleForme(panneau, 10, 34, 200);
    F->LabelSansSolution = LibelleForme(panneau, 10, 58, 200);
    // Makes a coloured panel with a right-aligned label and stores the label through AValeur, a
    // reference to the field. Each panel starts one pixel above the caption of its row: 9 for 10,
    // 33 for 34, 57 for 58.
    auto valeur = [&](int AY, int32_t ACouleur, QLabel*& AValeur) {
        auto* p = FairePossede<TSXbsSkinPanel>(panneau).release();
        p->setGeometry(220, AY, 110, 20);
        // Without this, Qt does not paint the palette's Window colour behind a child widget.
        p->setAutoFillBackground(true);
        QPalette palette = p->palette();
        palette.setColor(QPalette::Window, QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF));
        p->setPalette(palette);
        AValeur = LibelleForme(p, 0, 1, 106, Qt::AlignRight);
    };
    valeur(9, 0xFFFFFF, F->ValeurEchecs);
    valeur(33, KCouleurSolutionTrouvee, F->ValeurSolution);
    valeur(57, 0xFFFFFF, F->ValeurSansSolution);
    F->Label4 = LibelleForme(panneau, 10, 88, 120);
    F->LabelPasse = LibelleForme(panneau, 130, 88, 150);
    F->JaugeEchecs = FairePossede<TSXbsSkinGaugeLabels>(panneau).release();
    F->JaugeEchecs->setGeometry(10, 110, KLargeurSolut - 36, 20);
    F->LibelleTemps = LibelleForme(panneau, 10, 136, 120);
    F->LabelTemps = LibelleForme(panneau, 130, 136, 120);
    F->Label1 = LibelleForme(panneau, 0, 156, KLargeurSolut - 16, Qt::AlignHCenter);
    F->Label2 = LibelleForme(panneau, 0, 174, KLargeurSolut - 16, Qt::AlignHCenter);

    F->CheckBoxFractionnerFixes = FairePossede<TSXSkinCheckBox>(client).release();
    F->CheckBoxFractionnerFixes->setGeometry(8, 210, KLargeurSolut - 16, 18);
    F->CheckBoxFractionnerFixes->OnClick = [this](TSXCustomCBRB&) { CheckBoxFractionnerFixesClick(); };
    F->CheckInit = FairePossede<TSXSkinCheckBox>(client).release();
    F->CheckInit->setGeometry(8, 232, KLargeurSolut - 16, 18);

    auto bouton = [&](int AX, int ALargeur) { return BoutonForme(client, KHauteurSolut, AX, ALargeur); };
    F->BtnLancer = bouton(8, 200);
    F->BtnLancer->SetDefault(true);
    F->BtnLancer->OnClick = [this] { BtnLancerClick(); };
    F->BtnInterrompre = bouton(216, 100);
    F->BtnInterrompre->setEnabled(false);
    F->BtnInterrompre->OnClick = [this] { BtnInterrompreClick(); };
    F->BtnFermer = bouton(KLargeurSolut - 98, 90);
    F->BtnFermer->SetModalResult(mrCancel);
    F->BtnFermer->OnClick = [this] { F->Forme->close(); };

    F->LeTimer = FairePossede<QTimer>(F->Forme.get()).release();
    // With the form as context object, Qt drops the connection when the form is destroyed, so no
    // later tick can reach its labels.
    QObject::connect(F->LeTimer, &QTimer::timeout, F->Forme.get(), [this] { ActualiserSurTimer(); });
}

TFicheSolutioneur::~TFicheSolutioneur()
{
    // The deactivation was built on the form, so it goes first; the form then goes while the
    // members its handlers use still exist.
    FormHide();
    F->Forme.reset();
}

// Writes the duration through the base's time parameters, which receive twice ADuree; a base
// without them gives the bare number, so 3 reads "3".
QString TFicheSolutioneur::TexteDuree(uint32_t ADuree) const
{
    QString texte;
    if (const TBaseXiOV* base = &F->Base; base->RequetesVisuParametresTemps())
        base->RequetesVisuParametresTemps()->LongueDureeEnChaine(2 * ADuree, texte, QString());
    else
        texte = QString::number(ADuree);
    return texte;
}

void TFicheSolutioneur::FormShow()
{
    // Desactivation doubles as the mark of a prepared window: a second show before FormHide stops
    // here and leaves counts and labels alone.
    if (F->Desactivation)
        return;
    F->Forme->setWindowTitle(QStringLiteral("  ") + Txt_(u"EcrSolutRechercheSolutionEchecs"));
    F->LabelEchecs->setText(Txt_(u"EcrSolutEchecAResoudre"));
    F->LabelSolution->setText(Txt_(u"EcrSolutSolutionsTrouvees"));
    F->LibelleTemps->setText(Txt_(u"SupConstTemps_écoulé_:6"));
    F->BtnLancer->SetCaption(Txt_(u"EcrSolutLancerRechercheSolutions"));
    F->BtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    F->BtnInterrompre->SetCaption(Txt_(u"SupConstInterrompre1"));
    F->LabelPasse->setText(Txt_(u"SupConst1ère_passe3"));
    F->Label4->setText(Txt_(u"EcrSolutCoursTraites"));
    F->LabelSansSolution->setText(Txt_(u"EcrSolutCoursSansSolution"));
    F->CheckInit->SetCaption(Txt_(u"SupConstRéinitialiser_la_famille_des_cours_dépla8"));
    F->CheckBoxFractionnerFixes->SetCaption(Txt_(u"EcrCalcuEcrSolutFractionnerCoursFixes"));

    if (F->Contexte.FicheCours)
        F->Contexte.FicheCours->DefinirVisible(false);
    F->Desactivation = FairePossede<TDesactivationFenetres>(F->Forme.get());
    FInterruption = false;
    F->Label1->clear();
    F->Label2->clear();
    F->LabelTemps->clear();
    F->LabelPasse->setText(QStringLiteral(" :"));
    F->Domaine = F->Contexte.DomainePeriodeActive();
    // Counted with the splitting setting as it stands at this moment; a load of 0 keeps the launch
    // disabled and puts the explanation in Label1.
    const uint32_t d = ChargeEchecsDomaine(F->Base, F->Domaine, F->Contexte.FractionnerCoursFixes());
    F->JaugeEchecs->SetLibelleVisible(false, d > 0);
    F->BtnLancer->setEnabled(d > 0);
    if (d == 0)
        F->Label1->setText(Txt_(u"SupOptimAucunCoursEnEchec"));
    // Start state: with d = 5 it shows 5 to solve, 0 without solution and 5 - 5 - 0 = 0 solved,
    // the gauge standing at 0.
    AfficherEtat(d, d, 0, 0, d);
    F->CheckBoxFractionnerFixes->InitialiserChecked(F->Contexte.FractionnerCoursFixes());
}

// Lets the other windows work again. It can run at closing and once more from the destructor,
// since resetting an empty holder does nothing.
void TFicheSolutioneur::FormHide()
{
    F->Desactivation.reset();
}

// Writes the setting at once but does not count the load again; the next count, after a run or at
// the next opening, reads the new value.
void TFicheSolutioneur::CheckBoxFractionnerFixesClick()
{
    F->Contexte.DefinirFractionnerCoursFixes(F->CheckBoxFractionnerFixes->Checked());
}

// Returns when the whole search is over. Events are handled during that time, which is how the
// timer and the stop button work, so the state of the controls must be set before the resolver
// starts.
void TFicheSolutioneur::BtnLancerClick()
{
    // The tick serves for one run: it is copied to the solver's mark, then the box is cleared, so
    // that the next launch starts without it unless the user ticks it again.
    EffacerMarquesDeplacement() = F->CheckInit->Checked() ? 1 : 0;
    F->CheckInit->InitialiserChecked(false);
    F->BtnInterrompre->setEnabled(true);
    // As events are handled during the run, a second click could otherwise start a nested search
    // or change the splitting setting under the current one.
    for (QWidget* w : {static_cast<QWidget*>(F->BtnLancer), static_cast<QWidget*>(F->BtnFermer),
                       static_cast<QWidget*>(F->CheckBoxFractionnerFixes), static_cast<QWidget*>(F->CheckInit)})
        w->setEnabled(false);
    F->Label1->clear();
    F->Label2->clear();
    F->LabelPasse->setText(QStringLiteral("(") + Txt_(u"SupConst1ère_passe3") + QStringLiteral(") :"));
    F->LabelTemps->setText(Txt_(u"SupConst0mn1"));
    F->Ticks = 0;
    // A stop confirmed during an earlier run would otherwise still be raised when the resolver
    // reads it in this one.
    FInterruption = false;
    FEnRecherche = true;
    F->LeTimer->start(F->Contexte.IntervalleTimerMs);

    // The window comes back to its idle state whatever the resolver does; an error goes on to
    // the caller once the buttons are usable again.
    struct TFin
    {
        TFicheSolutioneur& Fiche;
        ~TFin()
        {
            // Cleared on a normal end and on an exception alike; while it is true the form refuses
            // to close.
            Fiche.FEnRecherche = false;
            Fiche.F->LeTimer->stop();
            Fiche.F->BtnInterrompre->setEnabled(false);
            for (QWidget* w : {static_cast<QWidget*>(Fiche.F->BtnFermer),
                               static_cast<QWidget*>(Fiche.F->CheckBoxFractionnerFixes),
                               static_cast<QWidget*>(Fiche.F->CheckInit)})
                w->setEnabled(true);
        }
    } fin{*this};
    // Has to precede the run: afterwards it would also reset the reasons set by the search itself.
    ReinitialiserRaisonsEchecDomaine(F->Base, F->Domaine);
    // The pointer counts a reference to an object owned by its creator, so it must not be kept
    // beyond the life of the window.
    F->Contexte.Resoudre(IPtr<IProgressionSolutionneur>(this), F->Domaine);
    F->Contexte.RafraichirAffichageCourant();
    F->LeTimer->stop();
    F->Label1->setText(Txt_(u"EcrSolutRechercheTerminee"));
    // Counted anew in the base over the same weeks, so the message tells what is really left, even
    // after a stop. Loads of 0 and 1 have fixed sentences; from 2 on the duration is written in.
    const uint32_t r = ChargeEchecsDomaine(F->Base, F->Domaine, F->Contexte.FractionnerCoursFixes());
    if (r == 0)
        F->Label2->setText(Txt_(u"EcrSolutTousEchecsResolus"));
    else if (r == 1)
        F->Label2->setText(Txt_(u"EcrSolutEchecNonResolu"));
    else
        F->Label2->setText(Format(Txt_(u"EcrSolutEchecsNonResolus"), {TexteDuree(r)}));
    F->BtnLancer->setEnabled(r > 0);
}

// Yes merely raises the flag: the search goes on until the resolver next reads Interruption. Any
// other answer leaves the flag as it was.
void TFicheSolutioneur::BtnInterrompreClick()
{
    if (DonnerDialoguesApplication().OzmMessage(Txt_(u"SupConstVoulez-vous_interrompre_la_recherche_?7"), QString(),
                                                TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
        == mrYes)
        FInterruption = true;
}

// Rewrites the label once in 30 ticks. Tick 30 gives "1mn"; tick 1860 gives 1860 / 1800 = 1 hour
// and (1860 % 1800) / 30 = 2 minutes, with the translated separator between them.
void TFicheSolutioneur::ActualiserSurTimer()
{
    ++F->Ticks;
    if (F->Ticks % KTicksParMinute != 0)
        return;
    const int32_t heures = F->Ticks / KTicksParHeure;
    const int32_t minutes = (F->Ticks % KTicksParHeure) / KTicksParMinute;
    const QString h = heures > 0 ? QString::number(heures) + SeparateurHeureTraduit() : QString();
    F->LabelTemps->setText(h + QString::number(minutes) + QStringLiteral("mn"));
}

// Passes 0 and 1 both read as the first; from 2 on the number is put before the suffix. The
// maximum is not shown.
void TFicheSolutioneur::IndiquerPasse(uint32_t APasse, uint32_t)
{
    const QString passe =
        APasse <= 1 ? Txt_(u"SupConst1ère_passe3") : QString::number(APasse) + Txt_(u"SupOptimEmePasse");
    F->LabelPasse->setText(QStringLiteral("(") + passe + QStringLiteral(") :"));
}

void TFicheSolutioneur::AfficherEtat(uint32_t ADureeEchecsDepart, uint32_t ADureeEchecs, uint32_t ADureeEchecsIrrem,
                                     uint32_t ADureeEchec, uint32_t ADureeEchecsEnCours)
{
    // The gauge counts whole hours, and 1 keeps the division defined when the base has no valid
    // grid. With 4 places per hour, a load of 10 gives a maximum of 10 / 4 = 2.
    uint32_t placesParHeure = 1;
    if (const TBaseXiOV* base = &F->Base; base->ParametresTemps()
                                                    && base->ParametresTemps()->PlacesParHeureValides())
        placesParHeure = base->ParametresTemps()->PlacesParHeure();
    F->JaugeEchecs->SetMaxValue(int(ADureeEchecsEnCours / placesParHeure));
    F->JaugeEchecs->SetValue(int(ADureeEchec / placesParHeure));
    F->ValeurEchecs->setText(TexteDuree(ADureeEchecs));
    F->ValeurSansSolution->setText(TexteDuree(ADureeEchecsIrrem));
    // Solved is what the other two leave of the start: 10, 4 and 1 give 5. The values are
    // unsigned, so with 10, 8 and 3 the test yields 0 where the subtraction would wrap to a huge
    // number.
    const uint32_t resolus = ADureeEchecsDepart >= ADureeEchecs + ADureeEchecsIrrem
                                 ? ADureeEchecsDepart - ADureeEchecs - ADureeEchecsIrrem
                                 : 0;
    F->ValeurSolution->setText(TexteDuree(resolus));
    // Draws at once; update would wait for the event loop, which the running search holds up.
    F->Forme->repaint();
}

void TFicheSolutioneur::EtatModifie()
{
    F->SignalerModification();
}

// The pointers returned from here on stay the property of the window and are valid until the
// destructor resets it.
TSXSkinFormArrondie* TFicheSolutioneur::Fenetre() const { return F->Forme.get(); }
TSXbsSkinButton* TFicheSolutioneur::BtnLancer() const { return F->BtnLancer; }
TSXbsSkinButton* TFicheSolutioneur::BtnInterrompre() const { return F->BtnInterrompre; }
TSXbsSkinButton* TFicheSolutioneur::BtnFermer() const { return F->BtnFermer; }
TSXSkinCheckBox* TFicheSolutioneur::CheckBoxFractionnerFixes() const { return F->CheckBoxFractionnerFixes; }
TSXSkinCheckBox* TFicheSolutioneur::CheckInit() const { return F->CheckInit; }
QLabel* TFicheSolutioneur::Label1() const { return F->Label1; }
QLabel* TFicheSolutioneur::Label2() const { return F->Label2; }
QLabel* TFicheSolutioneur::LabelPasse() const { return F->LabelPasse; }
QLabel* TFicheSolutioneur::LabelTemps() const { return F->LabelTemps; }
QLabel* TFicheSolutioneur::ValeurEchecs() const { return F->ValeurEchecs; }
QLabel* TFicheSolutioneur::ValeurSolution() const { return F->ValeurSolution; }
QLabel* TFicheSolutioneur::ValeurSansSolution() const { return F->ValeurSansSolution; }
TSXbsSkinGaugeLabels* TFicheSolutioneur::JaugeEchecs() const { return F->JaugeEchecs; }
QTimer* TFicheSolutioneur::Timer() const { return F->LeTimer; }

} // namespace orv

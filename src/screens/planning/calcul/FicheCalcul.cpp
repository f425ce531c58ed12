/*
 * Builds and drives the window that runs an automatic placement and follows its progress. Showing
 * it hides the course sheet, disables the other windows and counts the hours by state. The launch
 * button then hands the window itself to the solver as its progress listener. The run reports back
 * through the phase, value and pass methods, and it asks Interruption whether to stop. Two flags
 * carry a stop: FInterruption for the current phase, FInterruptionGlobale for the whole run. When
 * the run returns, the launch method closes any phase left open and reloads the sheet and the
 * display.
 */
#include "screens/planning/calcul/FicheCalcul.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinPanel.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/DesactivationFenetres.h"
#include "runtime/patience/FichePatience.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/planning/calcul/EtatsCalcul.h"
#include "screens/planning/calcul/internal/ControlesFormePilotee.h"
#include "screens/planning/calcul/internal/FormePilotee.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTabBar>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

constexpr int KLargeurCalcul = 560;
constexpr int KHauteurCalcul = 470;
constexpr int KHauteurCriteres = 250;
// The red of the time gauge (0x00BBGGRR).
constexpr int32_t KRougeJaugeResolution = 0x0000FF;

// Milliseconds since the first call, since the static timer starts there. Only differences between
// two readings mean anything, which is how ProgresserResolution uses them.
int64_t HorlogeProcessusCalcul()
{
    static const QElapsedTimer depart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return depart.elapsed();
}

// Fills the empty entries so that the window can call them without testing each one. FicheCours
// and CreerPageOnglet may still be null and are tested where they are used.
TContexteFicheCalcul CompleterContexteCalcul(TBaseXiOV& ABase, TContexteFicheCalcul C)
{
    CompleterContexteForme(C);
    if (!C.PlacementAutoAvecResoluteur)
        C.PlacementAutoAvecResoluteur = [] { return false; };
    if (!C.ArretSur1erEchec)
        C.ArretSur1erEchec = [] { return false; };
    if (!C.CoursFiche)
        C.CoursFiche = [] { return std::vector<uint32_t>(); };
    if (!C.ChargerFicheCours)
        C.ChargerFicheCours = [](const std::vector<uint32_t>&) {};
    if (!C.RetrierListeCours)
        C.RetrierListeCours = [] {};
    // The default launch keeps a pointer to the base and its own copy of the placement entries, so
    // the base must live as long as the context.
    if (!C.Lancer)
        C.Lancer = [base = &ABase, P = C.Placement](const IPtr<IProgressionCalculCours>& AProgression,
                                                     TypeInfosModeCalcul AMode, const TypeDomaine& ADomaine) {
            LancerPlacementAutomatique(*base, AProgression, AMode, ADomaine, P);
        };
    if (!C.Horloge)
        C.Horloge = &HorlogeProcessusCalcul;
    return C;
}

void Colorer(QLabel* ALabel, const QString& AStyle)
{
    ALabel->setStyleSheet(AStyle);
}

} // namespace

// The window's state behind the class. The plain widget pointers are owned by their Qt parents
// inside the form and die with it, so they must not be deleted here. Only the waiting box is owned
// directly.
struct TFicheCalcul::TImpl : TEtatFormePilotee<TFicheCalcul, TContexteFicheCalcul>
{
    using TEtatFormePilotee::TEtatFormePilotee;
    QWidget* PanelCriteres = nullptr;
    QTabBar* ControleOnglets = nullptr;
    TSXbsSkinPanel* SkinPanelArrondi = nullptr;
    QWidget* Page = nullptr;
    TSXSkinCheckBox* CheckInit = nullptr;
    // First index the column (failed, imposed, placed, to place), second index 0 for all courses
    // and 1 for the extracted ones, the same row order as TTableEtatsCalcul::Durees.
    QLabel* Valeurs[4][2] = {};
    TSXbsSkinGauge* GaugeCalculateur = nullptr;
    QLabel* LabelPlacement = nullptr;
    QLabel* LabelResolution = nullptr;
    TSXbsSkinGauge* JaugeResolution = nullptr;
    QLabel* Coursreclasser = nullptr;
    QLabel* CaptionAReclasser = nullptr;
    TSXbsSkinButton* BoutonLancerCalcul = nullptr;
    TSXbsSkinButton* BoutonAbandonner = nullptr;
    TSXbsSkinButton* BoutonAnnuler = nullptr;
    Possede<IFichePatience> Patience;
    TTableEtatsCalcul Table;
    TypeDomaine DomaineDeTravail;
    // Whether the course sheet was showing when the window opened, so that FormHide knows whether
    // to bring it back.
    bool FicheVisible = false;
    // Set while this window has an override cursor in place. Qt stacks these cursors, so each one
    // set must be restored exactly once.
    bool CurseurRemplace = false;
    int64_t DebutResolution = 0;
    // The tab whose page is shown; -1 until a first page has been made.
    int OngletCourant = -1;
};

// Builds the controls but neither counts courses nor creates a tab page: both wait for FormShow.
TFicheCalcul::TFicheCalcul(TBaseXiOV& ABase, const TContexteFicheCalcul& AContexte) : F(FairePossede<TImpl>(ABase))
{
    F->Contexte = CompleterContexteCalcul(ABase, AContexte);
    QWidget* client = F->OuvrirForme(*this, QSize(KLargeurCalcul, KHauteurCalcul), &TFicheCalcul::EnCalcul);
    TImpl::TForme& forme = *F->Forme;
    forme.setWindowTitle(Txt_(u"EcrCalcuTitreFenetre"));

    // The settings: the tab bar above the page of the active tab, the re-initialisation box.
    F->PanelCriteres = FairePossede<QWidget>(client).release();
    F->PanelCriteres->setGeometry(0, 0, KLargeurCalcul, KHauteurCriteres);
    F->ControleOnglets = FairePossede<QTabBar>(F->PanelCriteres).release();
    F->ControleOnglets->setGeometry(8, 4, KLargeurCalcul - 16, 22);
    F->ControleOnglets->setExpanding(false);
    const QString noms[] = {Txt_(u"SupConstPause_déjeuner3"), Txt_(u"SupConstSites"),
                            Txt_(u"EcrParametrePreferencePlacementEspacementMin"), Txt_(u"SupConstPlacement")};
    // The names above must keep the order and the number of OngletsFicheCalcul, since one index
    // reads both. The identifier stored as tab data is what CreerPageOnglet later receives.
    for (size_t i = 0; i < std::size(OngletsFicheCalcul); ++i) {
        const int n = F->ControleOnglets->addTab(noms[i]);
        F->ControleOnglets->setTabData(n, QString::fromUtf16(OngletsFicheCalcul[i]));
    }
    F->SkinPanelArrondi = FairePossede<TSXbsSkinPanel>(F->PanelCriteres).release();
    F->SkinPanelArrondi->setGeometry(8, 26, KLargeurCalcul - 16, KHauteurCriteres - 52);
    F->CheckInit = FairePossede<TSXSkinCheckBox>(F->PanelCriteres).release();
    F->CheckInit->setGeometry(8, KHauteurCriteres - 22, KLargeurCalcul - 16, 18);
    F->CheckInit->SetCaption(Txt_(u"SupConstRéinitialiser_la_famille_des_cours_dépla8"));
    // Connected after the tabs are added, because QTabBar already signals a current tab when it
    // gets its first one, and that would create a page during construction. The form is the
    // connection's context, so the link ends with it.
    QObject::connect(F->ControleOnglets, &QTabBar::currentChanged, &forme, [this](int AIndex) { ActiverOnglet(AIndex); });

    // The hours of teaching by state.
    auto* resultats = FairePossede<TSXbsSkinPanel>(client).release();
    resultats->setGeometry(8, KHauteurCriteres + 4, KLargeurCalcul - 16, 170);
    LibelleForme(resultats, 8, 4, 300)->setText(Txt_(u"EcrCalcuEnCours"));
    LibelleForme(resultats, 8, 46, 90)->setText(Txt_(u"EcrCalcuExtraits"));
    LibelleForme(resultats, 8, 66, 90)->setText(Txt_(u"SupConstTotal_:3"));
    const QString colonnes[] = {Txt_(u"SupConstEn_échec3"), Txt_(u"SupConstVerrouillés2"), Txt_(u"SupConstPlacés2"),
                                Txt_(u"EcrCalcuReste")};
    for (int c = 0; c < 4; ++c) {
        // Columns are 108 apart and 104 wide: column 2 starts at 316 and ends at 420, 4 short of
        // column 3.
        const int x = 100 + c * 108;
        LibelleForme(resultats, x, 26, 104, Qt::AlignRight)->setText(colonnes[c]);
        for (int e = 0; e < 2; ++e) {
            // The extracted row (e == 1) sits above the total row, at the heights of the two
            // captions created earlier.
            F->Valeurs[c][e] = LibelleForme(resultats, x, e == 1 ? 46 : 66, 104, Qt::AlignRight);
            F->Valeurs[c][e]->setText(Txt_(u"EcrCalcuCalcul"));
        }
    }
    F->LabelPlacement = LibelleForme(resultats, 8, 92, 130);
    F->LabelPlacement->setText(Txt_(u"EcrCalcuPlacementCours"));
    F->GaugeCalculateur = FairePossede<TSXbsSkinGauge>(resultats).release();
    F->GaugeCalculateur->setGeometry(140, 92, KLargeurCalcul - 164, 18);
    F->GaugeCalculateur->setTextVisible(false);
    F->LabelResolution = LibelleForme(resultats, 8, 116, 130);
    F->LabelResolution->setText(Txt_(u"EcrCalcuResolution"));
    F->JaugeResolution = FairePossede<TSXbsSkinGauge>(resultats).release();
    F->JaugeResolution->setGeometry(140, 116, KLargeurCalcul - 164, 18);
    F->JaugeResolution->setTextVisible(false);
    F->JaugeResolution->SetSXCouleur(KRougeJaugeResolution);
    F->Coursreclasser = LibelleForme(resultats, 8, 142, 200);
    F->Coursreclasser->setText(Txt_(u"EcrCalcuCoursReclasser"));
    F->CaptionAReclasser = LibelleForme(resultats, 212, 142, 80, Qt::AlignRight);
    F->CaptionAReclasser->setAutoFillBackground(true);

    // The three buttons share the client and the height, so only the left edge and the width vary.
    auto bouton = [&](int AX, int ALargeur) { return BoutonForme(client, KHauteurCalcul, AX, ALargeur); };
    F->BoutonLancerCalcul = bouton(8, 150);
    F->BoutonLancerCalcul->SetCaption(Txt_(u"SupConstLancer_le_calcul3"));
    F->BoutonLancerCalcul->OnClick = [this] { BoutonLancerCalculClick(); };
    F->BoutonAbandonner = bouton(166, 150);
    F->BoutonAbandonner->SetCaption(Txt_(u"SupConstArrêter_le_calcul4"));
    // Stopping makes sense only during a run: SetEnCalcul enables this button while it disables
    // the launch and close buttons.
    F->BoutonAbandonner->setEnabled(false);
    F->BoutonAbandonner->OnClick = [this] { BoutonAbandonnerClick(); };
    F->BoutonAnnuler = bouton(KLargeurCalcul - 98, 90);
    F->BoutonAnnuler->SetCaption(Txt_(u"SupConstFermer1"));
    F->BoutonAnnuler->SetModalResult(mrCancel);
    F->BoutonAnnuler->OnClick = [this] { F->Forme->close(); };
}

TFicheCalcul::~TFicheCalcul()
{
    // Leaves the shown state first, while the form and the context still exist. It does nothing if
    // the window was already hidden.
    FormHide();
    // A window destroyed during a resolution would otherwise leave the busy cursor on the whole
    // application.
    if (F->CurseurRemplace)
        QApplication::restoreOverrideCursor();
    F->Patience.reset();
    F->Forme.reset();
}

void TFicheCalcul::FormShow()
{
    // The deactivation object also marks the window as shown. A second pass would find the sheet
    // already hidden and record that it had not been visible.
    if (F->Desactivation)
        return;
    // Read before the sheet is hidden just below; afterwards the answer would be lost.
    F->FicheVisible = F->Contexte.FicheCours && F->Contexte.FicheCours->EstVisible();
    if (F->Contexte.FicheCours)
        F->Contexte.FicheCours->DefinirVisible(false);
    F->Desactivation = FairePossede<TDesactivationFenetres>(F->Forme.get());
    F->JaugeResolution->hide();
    F->LabelResolution->hide();
    // The working weeks are fixed here for as long as the window shows: the counts and the run
    // both use this copy, not the period active later.
    F->DomaineDeTravail = F->Contexte.DomainePeriodeActive();
    FEtatCalcul = TypeEtatProgressionCalcul::epcDebutCalcul;
    AfficherEtatCalcul();
    // Only the first showing creates a page; later ones find the last tab's page still in place.
    if (!F->Page)
        ActiverOnglet(F->ControleOnglets->currentIndex());
}

void TFicheCalcul::FormHide()
{
    // Nothing to undo unless FormShow ran, so the destructor can call this again after a normal
    // hide.
    if (!F->Desactivation)
        return;
    F->Desactivation.reset();
    // The sheet comes back if it was visible before, and also when the run stopped on a failed
    // course, which the launch method has loaded into it for the user to see.
    if (F->Contexte.FicheCours && (F->FicheVisible || FArretSurEchecNumero != 0))
        F->Contexte.FicheCours->DefinirVisible(true);
}

void TFicheCalcul::ActiverOnglet(int AIndex)
{
    // The test on the page lets the very first activation through.
    if (AIndex == F->OngletCourant && F->Page)
        return;
    // An in-place input still open keeps its page: it is cancelled and the tab stays.
    if (F->Page && SaisieDynamiqueEnCours()) {
        (void)TerminerSaisieDynamique(true);
        // With signals blocked, putting the former tab back is not taken for another tab change.
        const QSignalBlocker blocage(F->ControleOnglets);
        F->ControleOnglets->setCurrentIndex(F->OngletCourant);
        return;
    }
    const QString id = F->ControleOnglets->tabData(AIndex).toString();
    // With no factory, or a factory that answers null, the page is a centred label bearing the
    // tab's name, so the panel is never left empty.
    QWidget* page = F->Contexte.CreerPageOnglet ? F->Contexte.CreerPageOnglet(id, F->SkinPanelArrondi) : nullptr;
    if (!page) {
        auto* l = FairePossede<QLabel>(F->SkinPanelArrondi).release();
        l->setAlignment(Qt::AlignCenter);
        l->setText(F->ControleOnglets->tabText(AIndex));
        page = l;
    }
    page->setObjectName(QString());
    page->setGeometry(0, 0, F->SkinPanelArrondi->width(), F->SkinPanelArrondi->height());
    page->show();
    // The former page is held by a local owner and deleted when the method returns, after the new
    // one is in place. A pointer obtained earlier from PageOnglet is dangling from then on.
    Possede<QWidget> ancienne(std::exchange(F->Page, page));
    F->OngletCourant = AIndex;
}

// Recounts from the base and keeps the result for TableauEtats and the display. The answer tells
// whether at least one extracted course was counted, without which there is nothing to launch.
bool TFicheCalcul::MAJTableEtatCalcul(const TypeDomaine& ADomaineTravail)
{
    F->Table = CompterEtatsCalcul(F->Base, ADomaineTravail, F->Contexte.FractionnerCoursFixes());
    return F->Table.AvecExtraits;
}

void TFicheCalcul::AfficherEtatCalcul()
{
    const bool extraits = MAJTableEtatCalcul(F->DomaineDeTravail);
    // During a run the button's state belongs to SetEnCalcul and is left alone.
    if (!EnCalcul())
        F->BoutonLancerCalcul->setEnabled(F->BoutonLancerCalcul->isEnabled() && extraits);
    const TTableEtatsCalcul& t = F->Table;
    const uint32_t reste = t.Durees[1][size_t(TypeEtatCours::APoser)];
    // The gauge shows the extracted hours that are no longer to place: with 120 in all and 30 left
    // it stands at 90 of 120. Failed courses therefore move it forward as placed ones do.
    F->GaugeCalculateur->InitialiserLimites(0, int(t.DureeTotaleExtraite), int(t.DureeTotaleExtraite - reste));
    const TypeEtatCours colonnes[] = {TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                      TypeEtatCours::APoser};
    const TBaseXiOV* base = &F->Base;
    for (int c = 0; c < 4; ++c)
        for (int e = 0; e < 2; ++e) {
            const uint32_t duree = t.Durees[size_t(e)][size_t(colonnes[c])];
            // The plain number remains as the text when the base has no display queries to format
            // a duration.
            QString texte = QString::number(duree);
            if (base && base->RequetesVisuParametresTemps())
                base->RequetesVisuParametresTemps()->LongueDureeEnChaine(2 * duree, texte, QString());
            F->Valeurs[c][e]->setText(texte);
        }
    // Paints at once instead of queueing an update, so new figures show even while a run has not
    // yet given control back to the event loop.
    F->Forme->repaint();
}

const TTableEtatsCalcul& TFicheCalcul::TableauEtats() const
{
    return F->Table;
}

// Switches the window between idle and running. The phase and the buttons change together here,
// and a call that changes nothing returns early so that a phase in progress is not reset to plain
// placement.
void TFicheCalcul::SetEnCalcul(bool AValeur)
{
    if (AValeur == EnCalcul())
        return;
    FEtatCalcul = AValeur ? TypeEtatProgressionCalcul::epcCalculPlacement : TypeEtatProgressionCalcul::epcDebutCalcul;
    for (QWidget* w : {static_cast<QWidget*>(F->BoutonLancerCalcul), static_cast<QWidget*>(F->BoutonAnnuler),
                       F->PanelCriteres, static_cast<QWidget*>(F->SkinPanelArrondi),
                       static_cast<QWidget*>(F->CheckInit)})
        w->setEnabled(!AValeur);
    F->BoutonAbandonner->setEnabled(AValeur);
}

// Opens (true) or closes (false) a phase of the run. Closing re-evaluation, optimisation or the
// resolver always returns to the placement phase, so phases do not nest.
void TFicheCalcul::SetEnEtat(TypeEtatProgressionCalcul AEtat, bool AValeur)
{
    using E = TypeEtatProgressionCalcul;
    switch (AEtat) {
    // The count of courses to place again has a lime background for as long as this phase lasts.
    case E::epcCalculReevaluation:
        FEtatCalcul = AValeur ? E::epcCalculReevaluation : E::epcCalculPlacement;
        Colorer(F->CaptionAReclasser, AValeur ? QStringLiteral("background-color: lime;") : QString());
        break;
    case E::epcCalculOptimisation:
        if (AValeur) {
            FEtatCalcul = E::epcCalculOptimisation;
            F->Patience = DonnerDialoguesApplication().CreerFichePatience(
                Txt_(u"EcrCalcuTitreFenetre"), Txt_(u"SupCalcuOptimisationEnCours"), false, true, false);
            // The dialogue provider may give no box; the optimisation then goes on without one.
            if (F->Patience)
                F->Patience->Afficher();
        } else {
            if (F->Patience)
                F->Patience->Masquer();
            F->Patience.reset();
            FEtatCalcul = E::epcCalculPlacement;
        }
        break;
    case E::epcCalculResoluteur:
        if (AValeur) {
            FEtatCalcul = E::epcCalculResoluteur;
            Colorer(F->Coursreclasser, QStringLiteral("color: red;"));
            Colorer(F->CaptionAReclasser, QStringLiteral("color: red;"));
            F->Coursreclasser->setText(Txt_(u"EcrCalcuPasseResoluteur"));
            F->CaptionAReclasser->clear();
            // Opening the phase twice must not stack a second cursor, as closing it restores only
            // one.
            if (!F->CurseurRemplace) {
                QApplication::setOverrideCursor(Qt::BusyCursor);
                F->CurseurRemplace = true;
            }
            // The gauge counts the milliseconds since the start of this course's resolution.
            F->DebutResolution = F->Contexte.Horloge();
            F->JaugeResolution->InitialiserLimites(0, int(F->Contexte.Parametres.DureeResolutionMs), 0);
        } else {
            F->JaugeResolution->setValue(F->JaugeResolution->maximum());
            FEtatCalcul = E::epcCalculPlacement;
            Colorer(F->Coursreclasser, QString());
            Colorer(F->CaptionAReclasser, QString());
            F->Coursreclasser->setText(Txt_(u"EcrCalcuCoursReclasser"));
            F->CaptionAReclasser->setText(QStringLiteral("0"));
            if (std::exchange(F->CurseurRemplace, false))
                QApplication::restoreOverrideCursor();
            // The gauge and its caption start hidden for each course; ProgresserResolution shows
            // them only if the resolution lasts.
            F->JaugeResolution->hide();
            F->LabelResolution->hide();
        }
        break;
    // Leaving this phase changes nothing. While it lasts, SetValeur reads its argument as a course
    // number.
    case E::epcFinCalcul:
        if (AValeur)
            FEtatCalcul = E::epcFinCalcul;
        break;
    // These two phases are not entered from here: SetEnCalcul sets them, and closing another phase
    // returns to placement.
    case E::epcDebutCalcul:
    case E::epcCalculPlacement:
        break;
    }
    // A stop that concerned one phase ends with it. If one course used up its resolution time, the
    // flag is cleared here and the run can go on; a stop of the whole run stays in force.
    if (!AValeur && !FInterruptionGlobale)
        FInterruption = false;
}

// The meaning of the value depends on the phase: a count during re-evaluation, the number of the
// failed course at the end of the calculation. In other phases it is ignored.
void TFicheCalcul::SetValeur(uint32_t AValeur)
{
    if (FEtatCalcul == TypeEtatProgressionCalcul::epcCalculReevaluation) {
        // At least 1, so that a step of zero cannot cause a division by zero. With a step of 10,
        // the values 10 and 20 are written and 15 is not, unless a stop was asked, when each value
        // shows.
        const uint32_t pas = std::max<uint32_t>(F->Contexte.Parametres.PasReclassement, 1);
        if (AValeur % pas == 0 || FInterruption)
            F->CaptionAReclasser->setText(QString::number(AValeur));
    } else if (FEtatCalcul == TypeEtatProgressionCalcul::epcFinCalcul) {
        NotifierArretSurEchec(AValeur);
    }
}

// Shows the pass as "2/5" in the label that otherwise holds the count. A late call outside the
// resolver phase, or one with no maximum, is ignored.
void TFicheCalcul::IndiquerPasse(uint32_t APasse, uint32_t APasseMax)
{
    if (FEtatCalcul == TypeEtatProgressionCalcul::epcCalculResoluteur && APasseMax != 0)
        F->CaptionAReclasser->setText(QStringLiteral("%1/%2").arg(APasse).arg(APasseMax));
}

// Moves the time gauge and answers whether the time allowed for this course is used up. With 5000
// ms allowed and a delay of 1000, the gauge stays hidden at 400 ms, appears by 1200, and the
// answer becomes true at 5000.
bool TFicheCalcul::ProgresserResolution()
{
    // Never below zero, should the clock handed in go backwards.
    const int64_t ecoule = std::max<int64_t>(F->Contexte.Horloge() - F->DebutResolution, 0);
    const int64_t duree = F->Contexte.Parametres.DureeResolutionMs;
    F->JaugeResolution->setValue(int(std::min(ecoule, duree)));
    if (ecoule >= F->Contexte.Parametres.DelaiJaugeResolutionMs) {
        F->JaugeResolution->show();
        F->LabelResolution->show();
    }
    return ecoule >= duree;
}

// The question the run asks to learn whether it must stop. It is more than a read: in the resolver
// phase each call also advances the time gauge, so the gauge moves only as often as this is
// called.
bool TFicheCalcul::Interruption()
{
    if (FEtatCalcul == TypeEtatProgressionCalcul::epcCalculOptimisation) {
        // Only a TFichePatience can report that the user asked to stop; with another kind of box,
        // or none, the flag keeps its value.
        if (const auto* patience = dynamic_cast<const TFichePatience*>(F->Patience.get());
            patience && patience->InterruptionDemandee())
            FInterruption = true;
    } else if (FEtatCalcul == TypeEtatProgressionCalcul::epcCalculResoluteur) {
        // A stop asked with the button holds as well as the end of the time.
        const bool tempsEcoule = ProgresserResolution();
        // Once raised, the flag holds until its phase closes or a new run starts.
        FInterruption = FInterruption || tempsEcoule;
    }
    return FInterruption;
}

void TFicheCalcul::EtatModifie()
{
    F->SignalerModification();
}

bool TFicheCalcul::Confirmer(const QString& ATexte, bool AvecAnnuler)
{
    const TOzMMsgDlgButtons boutons = AvecAnnuler ? (MDBYes | MDBNo | MDBCancel) : (MDBYes | MDBNo);
    // Only an explicit yes counts; no and cancel are treated alike.
    return DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTConfirmation, boutons)
           == mrYes;
}

// What a click stops depends on the phase. In plain placement the whole run is at stake, so
// nothing is stopped before a yes. In the other phases the current phase stops at once, and for
// re-evaluation and the resolver the question only decides whether the run stops too.
void TFicheCalcul::BoutonAbandonnerClick()
{
    using E = TypeEtatProgressionCalcul;
    switch (FEtatCalcul) {
    case E::epcCalculPlacement:
        if (!FInterruption && Confirmer(Txt_(u"SupConstVoulez-vous_interrompre_le_placement_aut6"), false)) {
            FInterruption = true;
            FInterruptionGlobale = true;
        }
        break;
    case E::epcCalculReevaluation:
        FInterruption = true;
        // Not asked again once a stop of the whole run has been accepted.
        if (!FInterruptionGlobale && Confirmer(Txt_(u"SupConstVoulez-vous_interrompre_le_placement_aut6"), false))
            FInterruptionGlobale = true;
        break;
    case E::epcCalculResoluteur:
        FInterruption = true;
        if (!FInterruptionGlobale && Confirmer(Txt_(u"EcrCalcuConfirmArretResoluteur"), true))
            FInterruptionGlobale = true;
        break;
    default:
        FInterruption = true;
        break;
    }
}

void TFicheCalcul::BoutonLancerCalculClick()
{
    // Read before the run, to put the same courses back into the sheet afterwards.
    std::vector<uint32_t> cours = F->Contexte.CoursFiche();
    // The function returns a reference to a shared setting, written here before the launch from
    // the re-initialisation box.
    EffacerMarquesDeplacement() = F->CheckInit->Checked() ? 1 : 0;
    F->CheckInit->setEnabled(false);
    SetEnCalcul(true);
    // Cleared so that a failure from an earlier run neither replaces the sheet's courses below nor
    // makes FormHide show the sheet.
    FArretSurEchecNumero = 0;
    TypeInfosModeCalcul mode;
    if (F->Contexte.PlacementAutoAvecResoluteur())
        mode.Inclure(TypeInfoModeCalcul::ResoluteurIntegre);
    if (F->Contexte.ArretSur1erEchec())
        mode.Inclure(TypeInfoModeCalcul::ArretAuPremierEchec);
    // Both flags must be down before the launch, or a stop left from the previous run would be
    // reported at the first question.
    FInterruption = false;
    FInterruptionGlobale = false;

    // Whatever the run ends with, the window leaves the calculation: phases closed, the box and
    // the sheet given back; an error is told once the window can be closed again.
    QString erreur;
    try {
        // The window goes to the run as its listener, and its methods are called back before this
        // returns. The code after it treats the run as over.
        F->Contexte.Lancer(IPtr<IProgressionCalculCours>(this), mode, F->DomaineDeTravail);
    } catch (const Exception& E) {
        erreur = E.Message();
    } catch (const std::exception& E) {
        erreur = QString::fromLocal8Bit(E.what());
    }
    // Closing a phase returns to placement, so at most one of these three tests succeeds. They
    // matter when an error left the run in the middle of a phase, with a cursor or a waiting box
    // still showing.
    if (FEtatCalcul == TypeEtatProgressionCalcul::epcCalculResoluteur)
        SetEnEtat(TypeEtatProgressionCalcul::epcCalculResoluteur, false);
    if (FEtatCalcul == TypeEtatProgressionCalcul::epcCalculOptimisation)
        SetEnEtat(TypeEtatProgressionCalcul::epcCalculOptimisation, false);
    if (FEtatCalcul == TypeEtatProgressionCalcul::epcCalculReevaluation)
        SetEnEtat(TypeEtatProgressionCalcul::epcCalculReevaluation, false);
    // Re-initialisation is asked for one run at a time, so the box is cleared after each.
    F->CheckInit->InitialiserChecked(false);
    F->CheckInit->setEnabled(true);
    // Guarded separately, so that a failure while refreshing still lets the window leave its
    // running state. The first error met is the one reported.
    try {
        F->Contexte.RetrierListeCours();
        // When the run stopped on a failed course, the sheet receives that course alone instead of
        // those it held.
        if (FArretSurEchecNumero != 0)
            cours = {FArretSurEchecNumero};
        F->Contexte.ChargerFicheCours(cours);
        F->Contexte.RafraichirAffichageCourant();
    } catch (const Exception& E) {
        erreur = erreur.isEmpty() ? E.Message() : erreur;
    } catch (const std::exception& E) {
        erreur = erreur.isEmpty() ? QString::fromLocal8Bit(E.what()) : erreur;
    }
    // The sheet must stay hidden while this window shows; FormHide is what gives it back.
    if (F->FicheVisible && F->Contexte.FicheCours)
        F->Contexte.FicheCours->DefinirVisible(false);
    SetEnCalcul(false);
    if (!erreur.isEmpty())
        DonnerDialoguesApplication().OzmMessage(erreur, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// These accessors lend pointers that the form owns, valid no longer than it.
TSXSkinFormArrondie* TFicheCalcul::Fenetre() const { return F->Forme.get(); }
TSXbsSkinButton* TFicheCalcul::BoutonLancerCalcul() const { return F->BoutonLancerCalcul; }
TSXbsSkinButton* TFicheCalcul::BoutonAbandonner() const { return F->BoutonAbandonner; }
TSXbsSkinButton* TFicheCalcul::BoutonAnnuler() const { return F->BoutonAnnuler; }
TSXSkinCheckBox* TFicheCalcul::CheckInit() const { return F->CheckInit; }
QTabBar* TFicheCalcul::ControleOnglets() const { return F->ControleOnglets; }
// Null until the window is first shown, and another widget after each change of tab.
QWidget* TFicheCalcul::PageOnglet() const { return F->Page; }
TSXbsSkinGauge* TFicheCalcul::GaugeCalculateur() const { return F->GaugeCalculateur; }
TSXbsSkinGauge* TFicheCalcul::JaugeResolution() const { return F->JaugeResolution; }
QLabel* TFicheCalcul::LabelResolution() const { return F->LabelResolution; }
QLabel* TFicheCalcul::Coursreclasser() const { return F->Coursreclasser; }
QLabel* TFicheCalcul::CaptionAReclasser() const { return F->CaptionAReclasser; }
QLabel* TFicheCalcul::LabelValeur(int32_t AColonne, bool AExtraits) const
{
    // A column out of range is brought to the nearest one: 7 gives the label of column 3, the
    // hours still to place.
    return F->Valeurs[std::clamp(AColonne, 0, 3)][AExtraits ? 1 : 0];
}

} // namespace orv

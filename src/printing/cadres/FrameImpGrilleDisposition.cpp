/*
 * Builds the controls that lay out a printed grid and keeps them in step with two option objects
 * and an optional sketch. Handlers write the user's choice into the options and, all but those of
 * the hour lists, end in Actualiser, which places the axis captions and updates the sketch.
 * Loading goes the other way: ActualiserAffichageAvecOptions corrects the saved range, fills the
 * controls, then redraws. Legends are stored by kind of information but shown by side of the page;
 * HorairesEnLignes converts between the two.
 */
#include "printing/cadres/FrameImpGrilleDisposition.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/EvenementsCadre.h"
#include "printing/cadres/Messages.h"
#include "printing/cadres/TaillesCadres.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/options/OptionsRapport.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

using namespace cadres;

namespace {

// Tops of the two rows of the axis panel, in pixels; Actualiser moves PanelJours and PanelHeures
// between them.
constexpr int LigneHorizontale = 0;
constexpr int LigneVerticale = 17;

// Returns a changed copy, so the result has to be stored. Member n is bit n: for AMembre = 1,
// binary 01 becomes 11 when APresent is true, and 11 becomes 01 when it is false.
TypePositionsInfoGrilleImp Avec(TypePositionsInfoGrilleImp AEnsemble, int AMembre, bool APresent)
{
    const auto bit = TypePositionsInfoGrilleImp(1u << AMembre);
    return APresent ? TypePositionsInfoGrilleImp(AEnsemble | bit) : TypePositionsInfoGrilleImp(AEnsemble & ~bit);
}

bool Contient(TypePositionsInfoGrilleImp AEnsemble, int AMembre)
{
    return (AEnsemble & (1u << AMembre)) != 0;
}

} // namespace

// The option pointers are still null here and the handlers test them, so a click before Init
// changes nothing. The cursors are registered first because ConstruireAxes asks for one of them.
TFrameImpGrilleDisposition::TFrameImpGrilleDisposition(QWidget* AParent) : TSXSkinFrame(AParent)
{
    // The axis captions show the double-click cursor: a double click swaps the axes.
    EnregistrerCurseurs();
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    ConstruireAxes();
    disposition->addWidget(PanelDefinitionAxes);
    PanelOrientation = FairePossede<TSXSkinPanel>(this).release();
    PanelOrientation->SetBevelOuter(TBevelCut::bvNone);
    auto* orientation = new QHBoxLayout(PanelOrientation);
    orientation->setContentsMargins(4, 2, 4, 2);
    RBPortrait = FairePossede<TSXSkinRadioButton>(PanelOrientation).release();
    RBPaysage = FairePossede<TSXSkinRadioButton>(PanelOrientation).release();
    orientation->addWidget(RBPortrait);
    orientation->addWidget(RBPaysage);
    disposition->addWidget(PanelOrientation);
    // OnClick outlives this call, so it holds copies of the button and the orientation. The host
    // receives the button as the control that changed, before the sketch is redrawn.
    auto orienter = [this](TSXSkinRadioButton* ARadio, TPrinterOrientation AOrientation) {
        ARadio->OnClick = [this, ARadio, AOrientation](TSXCustomCBRB&) {
            if (!FOptionsRapport)
                return;
            FOptionsRapport->Orientation = AOrientation;
            if (FProcActualiserFiche)
                FProcActualiserFiche(ARadio);
            Actualiser();
        };
    };
    orienter(RBPortrait, TPrinterOrientation::poPortrait);
    orienter(RBPaysage, TPrinterOrientation::poLandscape);
    ConstruirePlage();
    disposition->addWidget(PanelDefinitionPlage);
}

TFrameImpGrilleDisposition::~TFrameImpGrilleDisposition()
{
    LibererCurseurs();
}

// Uses fixed coordinates instead of a Qt layout, which would undo the positions Actualiser gives
// to the two axis captions whenever it was recomputed.
void TFrameImpGrilleDisposition::ConstruireAxes()
{
    PanelDefinitionAxes = FairePossede<TSXSkinPanel>(this).release();
    PanelDefinitionAxes->SetBevelOuter(TBevelCut::bvNone);
    PanelDefinitionAxes->setMinimumSize(330, 60);
    LabelEnColonne = new QLabel(PanelDefinitionAxes);
    LabelEnColonne->setGeometry(4, LigneHorizontale, 70, 16);
    LabelEnLigne = new QLabel(PanelDefinitionAxes);
    LabelEnLigne->setGeometry(4, LigneVerticale, 70, 16);
    // Takes the pointers by reference so that one body fills the members of either axis. Both
    // panels start on the upper row, one over the other, until Actualiser separates them.
    auto panneauAxe = [this](TSXSkinPanel*& APanel, QLabel*& ALabel) {
        APanel = FairePossede<TSXSkinPanel>(PanelDefinitionAxes).release();
        APanel->setGeometry(76, LigneHorizontale, 90, 16);
        ALabel = new QLabel(APanel);
        ALabel->setGeometry(4, 0, 86, 16);
        // The label covers its panel except for 4 pixels on the left, so both get the cursor and
        // the handler and the whole caption responds.
        for (QWidget* w : {static_cast<QWidget*>(APanel), static_cast<QWidget*>(ALabel)}) {
            w->setCursor(CurseurPartage(CurseurDoubleClic));
            SurDoubleClic(w, [this] { PermuterAxes(); });
        }
    };
    panneauAxe(PanelJours, LabelJours);
    panneauAxe(PanelHeures, LabelHeures);
    BtnPermuterAxesFlecheHaut = FairePossede<TSXbsSkinButton>(PanelDefinitionAxes).release();
    BtnPermuterAxesFlecheHaut->setGeometry(170, LigneHorizontale, 16, 16);
    BtnPermuterAxesFlecheBas = FairePossede<TSXbsSkinButton>(PanelDefinitionAxes).release();
    BtnPermuterAxesFlecheBas->setGeometry(170, LigneVerticale, 16, 16);
    for (TSXbsSkinButton* b : {BtnPermuterAxesFlecheHaut, BtnPermuterAxesFlecheBas})
        b->OnClick = [this] { PermuterAxes(); };
    auto legende = [this](TSXSkinCheckBox*& ACase, int AX, int AY) {
        ACase = FairePossede<TSXSkinCheckBox>(PanelDefinitionAxes).release();
        ACase->setGeometry(AX, AY, 70, 16);
    };
    legende(CBEnHaut, 190, LigneHorizontale);
    legende(CBEnBas, 262, LigneHorizontale);
    legende(CBAGauche, 190, LigneVerticale);
    legende(CBADroite, 262, LigneVerticale);
    // A pair that would end with neither box checked gets the other one back.
    CBAGauche->OnClick = [this](TSXCustomCBRB&) { CocherLegende(CBAGauche, CBADroite, true, impPosNormal); };
    CBADroite->OnClick = [this](TSXCustomCBRB&) { CocherLegende(CBADroite, CBAGauche, true, impPosInverse); };
    // The third argument is false for the horizontal axis. impPosNormal stands for the left or top
    // side, impPosInverse for the right or bottom one.
    CBEnHaut->OnClick = [this](TSXCustomCBRB&) { CocherLegende(CBEnHaut, CBEnBas, false, impPosNormal); };
    CBEnBas->OnClick = [this](TSXCustomCBRB&) { CocherLegende(CBEnBas, CBEnHaut, false, impPosInverse); };
}

void TFrameImpGrilleDisposition::ConstruirePlage()
{
    PanelDefinitionPlage = FairePossede<TSXSkinPanel>(this).release();
    PanelDefinitionPlage->SetBevelOuter(TBevelCut::bvNone);
    auto* grille = new QGridLayout(PanelDefinitionPlage);
    grille->setContentsMargins(4, 2, 4, 2);
    auto combo = [this](TSXbsSkinComboBox*& ACombo) {
        ACombo = FairePossede<TSXbsSkinComboBox>(PanelDefinitionPlage).release();
        ACombo->setMinimumWidth(80);
    };
    combo(ComboBoxJourDebut);
    combo(ComboBoxJourFin);
    combo(ComboBoxHeureDebut);
    combo(ComboBoxHeureFin);
    grille->addWidget(new QLabel(Txt_(u"SupConstDu1"), PanelDefinitionPlage), 0, 0);
    grille->addWidget(ComboBoxJourDebut, 0, 1);
    grille->addWidget(new QLabel(Txt_(u"SupConstAu"), PanelDefinitionPlage), 0, 2);
    grille->addWidget(ComboBoxJourFin, 0, 3);
    grille->addWidget(new QLabel(Txt_(u"SupConstDe1"), PanelDefinitionPlage), 1, 0);
    grille->addWidget(ComboBoxHeureDebut, 1, 1);
    grille->addWidget(new QLabel(Txt_(u"SupConstà1"), PanelDefinitionPlage), 1, 2);
    grille->addWidget(ComboBoxHeureFin, 1, 3);
    ComboBoxJourDebut->OnChange = [this] { ChangerJours(true); };
    ComboBoxJourFin->OnChange = [this] { ChangerJours(false); };
    ComboBoxHeureDebut->OnChange = [this] { ChangerHeures(true); };
    ComboBoxHeureFin->OnChange = [this] { ChangerHeures(false); };

    PanelPositionDates = FairePossede<TSXSkinPanel>(PanelDefinitionPlage).release();
    PanelPositionDates->SetBevelOuter(TBevelCut::bvNone);
    auto* dates = new QHBoxLayout(PanelPositionDates);
    dates->setContentsMargins(0, 0, 0, 0);
    dates->addWidget(new QLabel(TxtDates(), PanelPositionDates));
    RBJourParJour = FairePossede<TSXSkinRadioButton>(PanelPositionDates).release();
    RBDebutFinSemaine = FairePossede<TSXSkinRadioButton>(PanelPositionDates).release();
    dates->addWidget(RBJourParJour);
    dates->addWidget(RBDebutFinSemaine);
    grille->addWidget(PanelPositionDates, 2, 0, 1, 4);
    // The hidden state also counts as data: Actualiser reads it to decide whether the sketch shows
    // dates day by day.
    PanelPositionDates->hide();
    // One boolean stands for both buttons, so the two handlers read RBJourParJour whichever was
    // clicked.
    for (TSXSkinRadioButton* r : {RBJourParJour, RBDebutFinSemaine})
        r->OnClick = [this](TSXCustomCBRB&) {
            if (!FOptionsGrille)
                return;
            FOptionsGrille->DatesJourParJour = RBJourParJour->Checked();
            Actualiser();
        };
}

// Keeps the addresses of both option objects and of the sketch, which must stay alive while the
// frame is in use; the ranges are copied. The sketch may be null and the callback empty.
void TFrameImpGrilleDisposition::Init(TOptionsRapport& AOptionsRapport, TOptionsImprimableGrille& AOptionsGrille,
                                      TSXSkinImpressionPrevi* AVisualisation, TProcActualiserFiche AProcedureActualiserFiche,
                                      const TPlagesGrilleImp& APlages)
{
    FOptionsRapport = &AOptionsRapport;
    FOptionsGrille = &AOptionsGrille;
    FVisualisation = AVisualisation;
    FProcActualiserFiche = std::move(AProcedureActualiserFiche);
    FPlages = APlages;
    LabelHeures->setText(TxtHeures());
    // Init restores this standard caption and, below, hides the date choice, so SetLabelTranche
    // and SetPositionDatesVisibilite have to be called after it to last.
    LabelJours->setText(TxtJours());
    LabelEnColonne->setText(TxtHorizontal());
    LabelEnLigne->setText(TxtVertical());
    CBAGauche->SetCaption(TxtAGauche());
    CBADroite->SetCaption(TxtADroite());
    CBEnHaut->SetCaption(TxtEnHaut());
    CBEnBas->SetCaption(TxtEnBas());
    RBPortrait->SetCaption(Txt_(u"SupConstPortrait1"));
    RBPaysage->SetCaption(Txt_(u"SupConstPaysage1"));
    RBJourParJour->SetCaption(TxtJourParJour());
    RBDebutFinSemaine->SetCaption(TxtDebutEtFinDeSemaine());
    PanelPositionDates->hide();
    for (TSXbsSkinButton* b : {BtnPermuterAxesFlecheHaut, BtnPermuterAxesFlecheBas})
        b->setToolTip(Txt_(u"FrameImpressionGrilleDipositionPermuterAxes"));
    ActualiserAffichageAvecOptions();
    TaillerControles(this);
    if (FProcActualiserFiche)
        FProcActualiserFiche(nullptr);
}

// Reloads the controls after the options were changed elsewhere. Testing one pointer is enough
// because Init sets both together. ChargerLegendes must precede Actualiser, which reads the legend
// boxes and not the option sets.
void TFrameImpGrilleDisposition::ActualiserAffichageAvecOptions()
{
    if (!FOptionsRapport)
        return;
    RemplirPlages();
    const bool portrait = FOptionsRapport->Orientation == TPrinterOrientation::poPortrait;
    RBPortrait->InitialiserChecked(portrait);
    RBPaysage->InitialiserChecked(!portrait);
    RBJourParJour->InitialiserChecked(FOptionsGrille->DatesJourParJour);
    RBDebutFinSemaine->InitialiserChecked(!FOptionsGrille->DatesJourParJour);
    ChargerLegendes();
    Actualiser();
}

// Also writes to the options: a saved range that no longer fits the lists is corrected there, not
// just on screen. Expects FOptionsGrille to be set.
void TFrameImpGrilleDisposition::RemplirPlages()
{
    TRenduGrille& rendu = FOptionsGrille->RenduGrille;
    for (TSXbsSkinComboBox* c : {ComboBoxJourDebut, ComboBoxJourFin, ComboBoxHeureDebut, ComboBoxHeureFin})
        c->InitClear();
    for (const QString& j : FPlages.Jours) {
        ComboBoxJourDebut->InitAddStrComboBox(j);
        ComboBoxJourFin->InitAddStrComboBox(j);
    }
    for (const QString& h : FPlages.DebutsPlaces)
        ComboBoxHeureDebut->InitAddStrComboBox(h);
    for (const QString& h : FPlages.FinsPlaces)
        ComboBoxHeureFin->InitAddStrComboBox(h);

    // The list of ends bounds both indexes. With 10 entries the last is 9: a saved 3 to 14 becomes
    // 3 to 9, and 12 to 14 becomes 0 to 9. Without the empty case, 0 - 1 would turn into
    // 4294967295 and let every index through.
    const uint32_t derniereHeure = FPlages.FinsPlaces.isEmpty() ? 0 : uint32_t(FPlages.FinsPlaces.size() - 1);
    if (rendu.HeureDebut > derniereHeure)
        rendu.HeureDebut = 0;
    if (rendu.HeureFin > derniereHeure)
        rendu.HeureFin = derniereHeure;
    // A range saved with more working days than the base has now is brought back within them.
    const uint32_t dernierJour = FPlages.Jours.isEmpty() ? 0 : uint32_t(FPlages.Jours.size() - 1);
    // front() and back() are undefined on an empty vector, so an empty selection becomes the first
    // day.
    if (rendu.JoursUtiles.empty())
        rendu.JoursUtiles = {0};
    // Only the two ends are tested; when both fit, the vector stays as saved, gaps included. With
    // five days (last index 4), {2,3,4,5,6} becomes {2,3,4}, while {5,6} has its ends sent to 0
    // and 4 and so becomes all five days.
    uint32_t premier = rendu.JoursUtiles.front();
    uint32_t dernier = rendu.JoursUtiles.back();
    if (premier > dernierJour || dernier > dernierJour) {
        premier = premier > dernierJour ? 0 : premier;
        dernier = dernier > dernierJour ? dernierJour : dernier;
        rendu.JoursUtiles.clear();
        for (uint32_t j = premier; j <= dernier; ++j)
            rendu.JoursUtiles.push_back(j);
    }
    ComboBoxJourDebut->InitIndex(int(premier));
    ComboBoxJourFin->InitIndex(int(dernier));
    ComboBoxHeureDebut->InitIndex(int(rendu.HeureDebut));
    ComboBoxHeureFin->InitIndex(int(rendu.HeureFin));
}

// The end just moved wins and drags the other along: start 4 with end 2 gives 4 to 4, and end 1
// with start 3 gives 1 to 1. An index below 0, meaning no choice, leaves the options untouched.
void TFrameImpGrilleDisposition::ChangerJours(bool ADebut)
{
    if (!FOptionsGrille || ComboBoxJourDebut->currentIndex() < 0 || ComboBoxJourFin->currentIndex() < 0)
        return;
    int premier = ComboBoxJourDebut->currentIndex();
    int dernier = ComboBoxJourFin->currentIndex();
    if (ADebut && premier > dernier) {
        dernier = premier;
        ComboBoxJourFin->InitIndex(dernier);
    } else if (!ADebut && dernier < premier) {
        premier = dernier;
        ComboBoxJourDebut->InitIndex(premier);
    }
    std::vector<uint32_t>& jours = FOptionsGrille->RenduGrille.JoursUtiles;
    // Rebuilt in ascending order without gaps, so that front() and back() are the first and last
    // days when RemplirPlages reads them.
    jours.clear();
    for (int j = premier; j <= dernier; ++j)
        jours.push_back(uint32_t(j));
    Actualiser();
}

// Same rule as for the days, on two indexes instead of a list: start 6 with end 4 gives 6 to 6.
// Actualiser is not called, as it passes no hours to the sketch.
void TFrameImpGrilleDisposition::ChangerHeures(bool ADebut)
{
    if (!FOptionsGrille || ComboBoxHeureDebut->currentIndex() < 0 || ComboBoxHeureFin->currentIndex() < 0)
        return;
    TRenduGrille& rendu = FOptionsGrille->RenduGrille;
    rendu.HeureDebut = uint32_t(ComboBoxHeureDebut->currentIndex());
    rendu.HeureFin = uint32_t(ComboBoxHeureFin->currentIndex());
    if (ADebut && rendu.HeureDebut > rendu.HeureFin) {
        rendu.HeureFin = rendu.HeureDebut;
        ComboBoxHeureFin->InitIndex(int(rendu.HeureFin));
    } else if (!ADebut && rendu.HeureFin < rendu.HeureDebut) {
        rendu.HeureDebut = rendu.HeureFin;
        ComboBoxHeureDebut->InitIndex(int(rendu.HeureDebut));
    }
}

// With HorairesEnLignes true, left and right come from PositionsHoraire, top and bottom from
// PositionsTranche; otherwise the sources are exchanged. CocherLegende has to keep to the same
// mapping when it writes.
void TFrameImpGrilleDisposition::ChargerLegendes()
{
    const bool heuresEnLignes = FOptionsGrille->RenduGrille.HorairesEnLignes;
    const TypePositionsInfoGrilleImp verticales = heuresEnLignes ? FOptionsGrille->PositionsHoraire : FOptionsGrille->PositionsTranche;
    const TypePositionsInfoGrilleImp horizontales = heuresEnLignes ? FOptionsGrille->PositionsTranche : FOptionsGrille->PositionsHoraire;
    CBAGauche->InitialiserChecked(Contient(verticales, impPosNormal));
    CBADroite->InitialiserChecked(Contient(verticales, impPosInverse));
    CBEnHaut->InitialiserChecked(Contient(horizontales, impPosNormal));
    CBEnBas->InitialiserChecked(Contient(horizontales, impPosInverse));
}

void TFrameImpGrilleDisposition::CocherLegende(TSXCustomCBRB* ACase, TSXCustomCBRB* AAutre, bool AVerticale, int AMembre)
{
    if (!FOptionsGrille)
        return;
    // The left and right legends are the hours' when the hours run down the vertical axis.
    const bool horaires = AVerticale == FOptionsGrille->RenduGrille.HorairesEnLignes;
    // A reference, so the assignment below changes the options themselves. For the top box with
    // HorairesEnLignes true, false == true selects PositionsTranche, the set ChargerLegendes reads
    // for that box.
    TypePositionsInfoGrilleImp& ensemble = horaires ? FOptionsGrille->PositionsHoraire : FOptionsGrille->PositionsTranche;
    ensemble = Avec(ensemble, AMembre, ACase->Checked());
    if (!ACase->Checked() && !AAutre->Checked())
        AAutre->SetChecked(true);
    Actualiser();
}

// Flipping the flag and exchanging the sets together leaves each side of the page with its
// legends, so the boxes need no reloading. If the hours held A at left and right and the other
// axis B at top and bottom, PositionsHoraire becomes B and PositionsTranche A, and left and right
// still read A.
void TFrameImpGrilleDisposition::PermuterAxes()
{
    if (!FOptionsGrille)
        return;
    FOptionsGrille->RenduGrille.HorairesEnLignes = !FOptionsGrille->RenduGrille.HorairesEnLignes;
    std::swap(FOptionsGrille->PositionsHoraire, FOptionsGrille->PositionsTranche);
    if (FProcActualiserFiche)
        FProcActualiserFiche(nullptr);
    Actualiser();
}

void TFrameImpGrilleDisposition::SetLabelTranche(const QString& ATexte)
{
    LabelJours->setText(ATexte);
}

void TFrameImpGrilleDisposition::SetPositionDatesVisibilite(bool AVisible)
{
    PanelPositionDates->setVisible(AVisible);
    Actualiser();
}

void TFrameImpGrilleDisposition::Actualiser()
{
    if (!FOptionsGrille)
        return;
    const bool heuresEnLignes = FOptionsGrille->RenduGrille.HorairesEnLignes;
    // Done before the test on the sketch, so the captions follow the axes even without one. With
    // the hours vertical, PanelHeures goes to 17 and PanelJours to 0.
    PanelHeures->move(PanelHeures->x(), heuresEnLignes ? LigneVerticale : LigneHorizontale);
    PanelJours->move(PanelJours->x(), heuresEnLignes ? LigneHorizontale : LigneVerticale);
    if (!FVisualisation)
        return;
    FVisualisation->SetFormat(FOptionsRapport->Orientation == TPrinterOrientation::poPortrait
                                  ? TSXSkinImpressionPrevi::TFormat::Portrait
                                  : TSXSkinImpressionPrevi::TFormat::Paysage);
    FVisualisation->SetOrientation(heuresEnLignes ? TSXSkinImpressionPrevi::TOrientation::Abscisse
                                                  : TSXSkinImpressionPrevi::TOrientation::Ordonnee);
    FVisualisation->SetLegendeGauche(CBAGauche->Checked());
    FVisualisation->SetLegendeDroite(CBADroite->Checked());
    FVisualisation->SetLegendeHaut(CBEnHaut->Checked());
    FVisualisation->SetLegendeBas(CBEnBas->Checked());
    // isHidden() reports on the panel itself, whereas isVisible() would also be false as long as a
    // parent window is not shown.
    FVisualisation->SetDatesParJour(!PanelPositionDates->isHidden() && RBJourParJour->Checked());
    FVisualisation->Rafraichir();
}

} // namespace orv

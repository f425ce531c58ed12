/*
 * Lets the user set how a printed grid looks (fonts and sizes, where the times go, lines and
 * frames, course colours) and writes each choice at once into the report's options. The
 * constructor builds and wires the controls while there is still no report, so the handlers do
 * nothing until Initialisation has attached one and loaded its options. Font changes then go
 * through Propager to the printable; times, lines and colours go through ActualiserVisualisation
 * to the sketch. The options are the one shared state: controls are loaded from them and handlers
 * look them up again at each event.
 */
#include "printing/cadres/FrameImpGrillePresentation.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/EvenementsCadre.h"
#include "printing/cadres/Messages.h"
#include "printing/cadres/TaillesCadres.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"
#include "printing/grillesimprimees/ImprimableGrilleOV.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/rapport/AccesRapport.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orv {

using namespace cadres;

namespace {

// Sizes run from 1 to this value without a gap; the index conversions below rely on that.
constexpr int TailleMaxCombo = 20;

// These accessors are plain functions so that LierTailles and LierTailleSeule can take them as
// pointers and find the font in the report at the time of the change. They return references into
// the options, not copies. The page footer's font belongs to the report itself, the others to its
// printable.
TPoliceImpression& PoliceCours(TRapport& R) { return DonnerOptionsImprimable(R).Police; }
TPoliceImpression& PoliceTitre(TRapport& R) { return DonnerOptionsImprimable(R).RenduTitre.Police; }
TPoliceImpression& PoliceCommentaire(TRapport& R) { return DonnerOptionsImprimable(R).PoliceCommentaire; }
TPoliceImpression& PoliceTranches(TRapport& R) { return DonnerOptionsGrille(R).PoliceTranches; }
TPoliceImpression& PolicePied(TRapport& R) { return R.Options().PolicePied; }

QString TexteLargeur(long double A)
{
    // One decimal with a French comma: 6.33 is shown as "6,3". The text is rounded, so the exact
    // width has to be read from the options, not from the field.
    return QLocale(QLocale::French).toString(double(A), 'f', 1);
}

// Entry 0 stands for size 1. With no entry chosen the index is -1 and the result 0.
int TailleDeCombo(const TSXbsSkinComboBox* ACombo)
{
    return ACombo->currentIndex() + 1;
}

// Inverse of TailleDeCombo, bounded to the list: a stored 24 selects the entry 20 (index 19), a
// stored 0 the entry 1. Only the display is bounded; the stored size stays as it is until the user
// picks another.
void ChargerTaille(TSXbsSkinComboBox* ACombo, int ATaille)
{
    ACombo->InitIndex(std::clamp(ATaille, 1, TailleMaxCombo) - 1);
}

// The background family, single colour included; a caller that treats the single colour apart must
// test it first.
bool EstFond(TypeCouleurCoursImp A)
{
    using T = TypeCouleurCoursImp;
    return A == T::impCouleurFondMatiere || A == T::impCouleurFondUni || A == T::impCouleurFondTypologie ||
           A == T::impCouleurFondSite;
}

// The text family. impCouleurSans belongs to neither family, which leaves both rows of sub-choices
// disabled.
bool EstTexte(TypeCouleurCoursImp A)
{
    using T = TypeCouleurCoursImp;
    return A == T::impCouleurTexteMatiere || A == T::impCouleurTexteTypologie || A == T::impCouleurTexteSite;
}

TSXSkinRadioButton* Radio(QWidget* AParent, QGridLayout* ADisposition, int ALigne, int AColonne, int AGroupe)
{
    auto* r = FairePossede<TSXSkinRadioButton>(AParent).release();
    // The group number separates the choices that share a panel: on the colour panel 0 is the main
    // choice, 1 the kind of background and 2 the kind of text.
    r->SetGroupeIndex(AGroupe);
    ADisposition->addWidget(r, ALigne, AColonne);
    return r;
}

TSXbsSkinComboBox* ComboTailles(QWidget* AParent)
{
    auto* c = FairePossede<TSXbsSkinComboBox>(AParent).release();
    // Padded to two characters (" 9", "10"). The order of insertion gives the index, so nothing
    // may be added before or between these entries.
    for (int i = 1; i <= TailleMaxCombo; ++i)
        c->InitAddStrComboBox(QStringLiteral("%1").arg(i, 2));
    c->setFixedWidth(48);
    return c;
}

// The single colour's panel answers clicks only while it is the chosen colouring.
class TPanelCouleurUni : public TSXSkinPanel
{
public:
    using TSXSkinPanel::TSXSkinPanel;
    // Holds the action to run; it is filled in at the end of ConstruireCouleurs. The test on the
    // current colouring is made there, not in this class.
    std::function<void()> OnClic;

protected:
    void mouseReleaseEvent(QMouseEvent* AEvenement) override
    {
        // OnClic is tested because calling an empty std::function throws.
        if (AEvenement->button() == Qt::LeftButton && OnClic)
            OnClic();
    }
};

} // namespace

TFrameImpGrillePresentation::TFrameImpGrillePresentation(QWidget* AParent) : TSXSkinFrame(AParent)
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    // The order of this list is the order of the panels from top to bottom. The four must exist
    // before the Construire methods below, which use them as parents and hang their layouts on
    // them.
    for (TSXSkinPanel** p : {&PanelPolice, &PanelHoraire, &PanelLigneGrille, &PanelCouleurs}) {
        *p = FairePossede<TSXSkinPanel>(this).release();
        (*p)->SetBevelOuter(TBevelCut::bvNone);
        disposition->addWidget(*p);
    }
    // Default colour chooser, kept in a member and called through it. Its contract: true with the
    // new colour in ACouleur, or false with ACouleur untouched when the dialog is cancelled.
    ChoisirCouleur = [](int32_t& ACouleur) {
        TSXbsSkinColorDialog dialogue;
        dialogue.SetColor(ACouleur);
        if (!dialogue.Execute(nullptr))
            return false;
        ACouleur = dialogue.Color();
        return true;
    };
    ConstruirePolices();
    ConstruireHoraires();
    ConstruireLignes();
    ConstruireCouleurs();
}

// Lays out the wished sizes in column 1 and the minimum sizes in column 3, then links each combo
// to its font. The two inner panels group controls so that a whole block can be shown or hidden at
// once.
void TFrameImpGrillePresentation::ConstruirePolices()
{
    auto* grille = new QGridLayout(PanelPolice);
    grille->setContentsMargins(4, 4, 4, 4);
    ComboBoxNomPolice = FairePossede<TSXbsSkinComboBox>(PanelPolice).release();
    grille->addWidget(new QLabel(AvecDeuxPoints(Txt_(u"SupConstNom")), PanelPolice), 0, 0);
    grille->addWidget(ComboBoxNomPolice, 0, 1, 1, 3);
    grille->addWidget(new QLabel(TxtTailleDansLesCours(), PanelPolice), 1, 0, 1, 4);
    ComboBoxTaillePolice = ComboTailles(PanelPolice);
    ComboBoxTailleMinPolice = ComboTailles(PanelPolice);
    grille->addWidget(new QLabel(TxtSouhaitee(), PanelPolice), 2, 0);
    grille->addWidget(ComboBoxTaillePolice, 2, 1);
    grille->addWidget(new QLabel(TxtMinimaleAutorisee(), PanelPolice), 2, 2);
    grille->addWidget(ComboBoxTailleMinPolice, 2, 3);

    // A panel of its own, so that SetVisibiliteTaillePoliceTranche hides the label and both combos
    // in one call.
    PanelTaillePoliceTranche = FairePossede<TSXSkinPanel>(PanelPolice).release();
    PanelTaillePoliceTranche->SetBevelOuter(TBevelCut::bvNone);
    auto* tranche = new QGridLayout(PanelTaillePoliceTranche);
    tranche->setContentsMargins(0, 0, 0, 0);
    LabelTaillePoliceTranche = new QLabel(TxtTailleNomRessources(), PanelTaillePoliceTranche);
    ComboBoxTaillePoliceTranche = ComboTailles(PanelTaillePoliceTranche);
    ComboBoxTaillePoliceTrancheMin = ComboTailles(PanelTaillePoliceTranche);
    tranche->addWidget(LabelTaillePoliceTranche, 0, 0, 1, 4);
    tranche->addWidget(ComboBoxTaillePoliceTranche, 1, 1);
    tranche->addWidget(ComboBoxTaillePoliceTrancheMin, 1, 3);
    grille->addWidget(PanelTaillePoliceTranche, 3, 0, 1, 4);

    PanelAutresTailles = FairePossede<TSXSkinPanel>(PanelPolice).release();
    PanelAutresTailles->SetBevelOuter(TBevelCut::bvNone);
    auto* autres = new QGridLayout(PanelAutresTailles);
    autres->setContentsMargins(0, 0, 0, 0);
    LabelLargeurMaxTranche = new QLabel(TxtLargeurMaxAxeVertical(), PanelAutresTailles);
    EditLargeurMaxTranche = FairePossede<TSXbsSkinEdit>(PanelAutresTailles).release();
    // Nothing is typed here directly: a click opens the in-place editor, whose value passes
    // through the bounds of AppliquerSaisieLargeurMaxTranche.
    EditLargeurMaxTranche->setReadOnly(true);
    EditLargeurMaxTranche->setFixedWidth(48);
    LabelCm = new QLabel(TxtCm(), PanelAutresTailles);
    autres->addWidget(LabelLargeurMaxTranche, 0, 0, 1, 2);
    autres->addWidget(EditLargeurMaxTranche, 0, 2);
    autres->addWidget(LabelCm, 0, 3);
    autres->addWidget(new QLabel(TxtTailleTitreGrille(), PanelAutresTailles), 1, 0, 1, 4);
    ComboBoxTaillePoliceTitreDeGrille = ComboTailles(PanelAutresTailles);
    ComboBoxTailleMinPoliceTitreDeGrille = ComboTailles(PanelAutresTailles);
    autres->addWidget(ComboBoxTaillePoliceTitreDeGrille, 2, 1);
    autres->addWidget(ComboBoxTailleMinPoliceTitreDeGrille, 2, 3);
    auto* labelInfos = new QLabel(TxtInfosEtPiedDeGrille(), PanelAutresTailles);
    labelInfos->setToolTip(TxtInfosComplementaires());
    ComboBoxTaillePoliceInfosEtPiedDeGrille = ComboTailles(PanelAutresTailles);
    ComboBoxTaillePoliceInfosEtPiedDeGrille->setToolTip(TxtInfosComplementaires());
    autres->addWidget(labelInfos, 3, 0, 1, 3);
    autres->addWidget(ComboBoxTaillePoliceInfosEtPiedDeGrille, 3, 3);
    ComboBoxTaillePolicePiedDePage = ComboTailles(PanelAutresTailles);
    autres->addWidget(new QLabel(TxtPiedDePage(), PanelAutresTailles), 4, 0, 1, 3);
    autres->addWidget(ComboBoxTaillePolicePiedDePage, 4, 3);
    grille->addWidget(PanelAutresTailles, 4, 0, 1, 4);

    ComboBoxNomPolice->OnChange = [this] {
        // An index below 0 means no family is chosen; leaving then keeps the font name in the
        // options from being replaced by an empty one.
        if (!FRapport || ComboBoxNomPolice->currentIndex() < 0)
            return;
        PoliceCours(*FRapport).Nom = ComboBoxNomPolice->currentText();
        Propager();
    };
    // Three fonts have a minimum the user can set; the two single combos after them adjust theirs
    // by the rule of LierTailleSeule.
    LierTailles(ComboBoxTaillePolice, ComboBoxTailleMinPolice, &PoliceCours);
    LierTailles(ComboBoxTaillePoliceTitreDeGrille, ComboBoxTailleMinPoliceTitreDeGrille, &PoliceTitre);
    LierTailles(ComboBoxTaillePoliceTranche, ComboBoxTaillePoliceTrancheMin, &PoliceTranches);
    LierTailleSeule(ComboBoxTaillePoliceInfosEtPiedDeGrille, &PoliceCommentaire);
    LierTailleSeule(ComboBoxTaillePolicePiedDePage, &PolicePied);

    SurRelachementGauche(EditLargeurMaxTranche, [this] {
        // Follows SetEditableLargeurMaxTranche: while the width is locked, the editor does not
        // open.
        if (!FRapport || !EditLargeurMaxTranche->isEnabled())
            return;
        // The editor starts from the stored width rather than the rounded text of the field.
        double valeur = double(DonnerOptionsGrille(*FRapport).LargeurMaxTranche_cm);
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        // geometry() is relative to the parent widget, which is why the parent is passed with it:
        // together they place the editor over the field. If the entry is not confirmed, the
        // options and the field stay as they were.
        if (SaisirReel(EditLargeurMaxTranche->parentWidget(), EditLargeurMaxTranche->geometry(), false, 0, 99, 1,
                       true, true, nullptr, touche, valeur, false, QString()))
            AppliquerSaisieLargeurMaxTranche(valeur, true);
    });
}

// Keeps the minimum at or below the wished size, whichever of the two combos is changed. With 10
// wished and 8 minimum, wishing 6 brings the minimum down to 6; raising the minimum to 9 then
// takes the wished size up to 9. The lambdas hold the combos and the accessor by value and look
// the font up at each change, so they follow the report given by a later Initialisation.
void TFrameImpGrillePresentation::LierTailles(TSXbsSkinComboBox* ASouhaitee, TSXbsSkinComboBox* AMin,
                                              TPoliceImpression& (*APolice)(TRapport&))
{
    // The wished size never below the minimum: the other follows.
    ASouhaitee->OnChange = [this, ASouhaitee, AMin, APolice] {
        if (!FRapport)
            return;
        TPoliceImpression& police = APolice(*FRapport);
        police.TailleSouhaitee = TailleDeCombo(ASouhaitee);
        // The pair is put in order before Propager, so that the printable does not receive a
        // minimum above the wished size. The other combo is reloaded to show the value it was
        // given.
        if (police.TailleSouhaitee < police.TailleMin) {
            police.TailleMin = police.TailleSouhaitee;
            ChargerTaille(AMin, int(police.TailleMin));
        }
        Propager();
    };
    AMin->OnChange = [this, ASouhaitee, AMin, APolice] {
        if (!FRapport)
            return;
        TPoliceImpression& police = APolice(*FRapport);
        police.TailleMin = TailleDeCombo(AMin);
        if (police.TailleMin > police.TailleSouhaitee) {
            police.TailleSouhaitee = police.TailleMin;
            ChargerTaille(ASouhaitee, int(police.TailleSouhaitee));
        }
        Propager();
    };
}

// For a font whose minimum has no combo on the page. Only the wished size is written in the
// ordinary case; the minimum is touched when the wished size falls under about half of it.
void TFrameImpGrillePresentation::LierTailleSeule(TSXbsSkinComboBox* ASouhaitee, TPoliceImpression& (*APolice)(TRapport&))
{
    // Without a minimum of its own, the minimum goes down only for a size well below it.
    ASouhaitee->OnChange = [this, ASouhaitee, APolice] {
        if (!FRapport)
            return;
        TPoliceImpression& police = APolice(*FRapport);
        police.TailleSouhaitee = TailleDeCombo(ASouhaitee);
        // Whole-number division: with a minimum of 8 the threshold is 8 / 2 + 1 = 5, so a size of
        // 5 leaves the minimum at 8 while a size of 4 brings it down to 4.
        if (police.TailleSouhaitee < int(police.TailleMin) / 2 + 1)
            police.TailleMin = police.TailleSouhaitee;
        Propager();
    };
}

void TFrameImpGrillePresentation::ConstruireHoraires()
{
    auto* grille = new QGridLayout(PanelHoraire);
    grille->setContentsMargins(4, 4, 4, 4);
    RadioButtonHorairesGrille = Radio(PanelHoraire, grille, 0, 0, 0);
    RadioButtonHorairesCours = Radio(PanelHoraire, grille, 1, 0, 0);
    BtnModifierHoraire = FairePossede<TSXbsSkinButton>(PanelHoraire).release();
    grille->addWidget(BtnModifierHoraire, 2, 0);
    // Makes one handler per radio button, each with its own copy of the value to store. Both
    // buttons thus share the same path: option first, then sketch.
    auto horaires = [this](TypeAffichageHorairesImp AValeur) {
        return [this, AValeur](TSXCustomCBRB&) {
            if (!FRapport)
                return;
            DonnerOptionsGrille(*FRapport).HorairesAffiches = AValeur;
            ActualiserVisualisation();
        };
    };
    RadioButtonHorairesGrille->OnClick = horaires(TypeAffichageHorairesImp::impHorairesSurGrille);
    RadioButtonHorairesCours->OnClick = horaires(TypeAffichageHorairesImp::impHorairesDansCours);
    // The action is looked up at the click, so it can be supplied after construction; without one
    // the button does nothing.
    BtnModifierHoraire->OnClick = [this] {
        if (OnModifierHoraires)
            OnModifierHoraires();
    };
}

void TFrameImpGrillePresentation::ConstruireLignes()
{
    auto* grille = new QGridLayout(PanelLigneGrille);
    grille->setContentsMargins(4, 4, 4, 4);
    // Creates one box and ties it to one flag of TRenduGrille through a pointer to member, so a
    // new line option needs just a call below and its loading in ActualiserAffichageAvecOptions.
    auto ligne = [&](TSXSkinCheckBox*& ACase, bool TRenduGrille::*AChamp, int ALigne) {
        ACase = FairePossede<TSXSkinCheckBox>(PanelLigneGrille).release();
        grille->addWidget(ACase, ALigne, 0);
        // ACase must be assigned before this capture: the lambda copies the widget pointer it
        // refers to at this moment, and that copy stays valid once the reference parameter is
        // gone.
        ACase->OnClick = [this, ACase, AChamp](TSXCustomCBRB&) {
            if (!FRapport)
                return;
            DonnerRenduGrille(*FRapport).*AChamp = ACase->Checked();
            ActualiserVisualisation();
        };
    };
    ligne(CheckBoxLignesGrille, &TRenduGrille::QuadrillerFond, 0);
    ligne(CheckBoxLignesDemiPension, &TRenduGrille::DemiPension, 1);
    ligne(CheckBoxCadreJours, &TRenduGrille::EncadrerTranches, 2);
    ligne(CheckBoxCadreHoraires, &TRenduGrille::EncadrerHoraires, 3);
}

// Three rows: no colour, background with its kinds, text with its kinds. A main button picks its
// family and takes the kind from the sub-button that is ticked; a sub-button sets its kind
// directly. All of them end in SetCouleurCours.
void TFrameImpGrillePresentation::ConstruireCouleurs()
{
    using T = TypeCouleurCoursImp;
    auto* grille = new QGridLayout(PanelCouleurs);
    grille->setContentsMargins(4, 4, 4, 4);
    RadioButtonCouleurAucune = Radio(PanelCouleurs, grille, 0, 0, 0);
    RadioButtonFondCouleur = Radio(PanelCouleurs, grille, 1, 0, 0);
    RadioButtonFondMatiere = Radio(PanelCouleurs, grille, 1, 1, 1);
    RadioButtonFondType = Radio(PanelCouleurs, grille, 1, 2, 1);
    RadioButtonFondSite = Radio(PanelCouleurs, grille, 1, 3, 1);
    RadioButtonFondAutre = Radio(PanelCouleurs, grille, 1, 4, 1);
    // Kept under its own type because OnClic, set at the end of this method, does not exist on the
    // TSXSkinPanel type.
    auto* panel = FairePossede<TPanelCouleurUni>(PanelCouleurs).release();
    PanelCouleurFondUni = panel;
    PanelCouleurFondUni->setFixedSize(24, 16);
    grille->addWidget(PanelCouleurFondUni, 1, 5);
    RadioButtonTexteCouleur = Radio(PanelCouleurs, grille, 2, 0, 0);
    RadioButtonTexteMatiere = Radio(PanelCouleurs, grille, 2, 1, 2);
    RadioButtonTexteType = Radio(PanelCouleurs, grille, 2, 2, 2);
    RadioButtonTexteSite = Radio(PanelCouleurs, grille, 2, 3, 2);

    RadioButtonCouleurAucune->OnClick = [this](TSXCustomCBRB&) { SetCouleurCours(T::impCouleurSans); };
    RadioButtonFondCouleur->OnClick = [this](TSXCustomCBRB&) {
        // The ticked sub-button decides. SetCouleurCours does not change these ticks, so a
        // background kind chosen earlier is found again after a pass through the text colours. A
        // hidden site button is ignored even when ticked, and with nothing usable the subject is
        // taken and ticked, so that option and buttons agree.
        T kind = T::impCouleurFondMatiere;
        if (RadioButtonFondAutre->Checked())
            kind = T::impCouleurFondUni;
        else if (RadioButtonFondType->Checked())
            kind = T::impCouleurFondTypologie;
        else if (RadioButtonFondSite->Checked() && !RadioButtonFondSite->isHidden())
            kind = T::impCouleurFondSite;
        else
            RadioButtonFondMatiere->InitialiserChecked(true);
        SetCouleurCours(kind);
    };
    RadioButtonTexteCouleur->OnClick = [this](TSXCustomCBRB&) {
        // Same rule for the text family, which has no single colour: type, then site if shown,
        // otherwise the subject.
        T kind = T::impCouleurTexteMatiere;
        if (RadioButtonTexteType->Checked())
            kind = T::impCouleurTexteTypologie;
        else if (RadioButtonTexteSite->Checked() && !RadioButtonTexteSite->isHidden())
            kind = T::impCouleurTexteSite;
        else
            RadioButtonTexteMatiere->InitialiserChecked(true);
        SetCouleurCours(kind);
    };
    // No main button is ticked here: ActivationCouleurs enables a sub-button only while its family
    // is the current one, so the main button is already right.
    auto sous = [this](TSXSkinRadioButton* ARadio, T AKind) {
        ARadio->OnClick = [this, AKind](TSXCustomCBRB&) { SetCouleurCours(AKind); };
    };
    sous(RadioButtonFondMatiere, T::impCouleurFondMatiere);
    sous(RadioButtonFondType, T::impCouleurFondTypologie);
    sous(RadioButtonFondSite, T::impCouleurFondSite);
    sous(RadioButtonFondAutre, T::impCouleurFondUni);
    sous(RadioButtonTexteMatiere, T::impCouleurTexteMatiere);
    sous(RadioButtonTexteType, T::impCouleurTexteTypologie);
    sous(RadioButtonTexteSite, T::impCouleurTexteSite);
    // Opens the chooser only when the single colour is the current colouring; in the other kinds a
    // click on the panel has no effect. The options are written after the choice is accepted, so a
    // cancel changes neither report nor sketch.
    auto choisir = [this] {
        if (!FRapport || DonnerOptionsGrilleOV(*FRapport).CouleurCours != T::impCouleurFondUni || !ChoisirCouleur)
            return;
        TRenduGrille& rendu = DonnerRenduGrille(*FRapport);
        // The stored colour goes through CouleurRGBImp first, as the chooser works on a plain
        // integer that it changes in place.
        int32_t couleur = int32_t(CouleurRGBImp(rendu.CouleurCoursUni));
        if (!ChoisirCouleur(couleur))
            return;
        rendu.CouleurCoursUni = TColor(couleur);
        ActualiserPanelCouleur();
        ActualiserVisualisation();
    };
    // Single and double click run the same lambda, hence the same conditions.
    panel->OnClic = choisir;
    SurDoubleClic(PanelCouleurFondUni, choisir);
}

// Attaches the page to a report and a sketch, then loads everything. It must come before any use
// of the setters below that change a caption, a visibility or the width's state, since it puts
// several of them back to their defaults.
void TFrameImpGrillePresentation::Initialisation(TRapport& ARapport, TSXSkinImpressionPrevi* AVisualisation,
                                                 bool ASitesActifs)
{
    // Only the address is kept: the report, and the sketch if there is one, must live as long as
    // the page can receive events.
    FRapport = &ARapport;
    FVisualisation = AVisualisation;
    FSitesActifs = ASitesActifs;
    // Starting state: resource name size hidden, column width locked. A caller that wants them
    // calls the two setters after Initialisation.
    SetVisibiliteTaillePoliceTranche(false);
    SetEditableLargeurMaxTranche(false);
    RadioButtonHorairesGrille->SetCaption(Txt_(u"EcrImpressionEmploiHorairesSurLaGrille"));
    RadioButtonHorairesCours->SetCaption(Txt_(u"EcrImpressionEmploiHorairesDansLesCours"));
    BtnModifierHoraire->SetCaption(Txt_(u"EcrImpressionEmploiHorairesModifier"));
    CheckBoxLignesGrille->SetCaption(Txt_(u"EcrImpressionEmploiQuadrillage"));
    CheckBoxLignesDemiPension->SetCaption(Txt_(u"EcrImpressionEmploiTraitsMiJournee"));
    CheckBoxCadreJours->SetCaption(Txt_(u"EcrImpressionEmploiEncadrerJours"));
    CheckBoxCadreHoraires->SetCaption(Txt_(u"EcrImpressionEmploiEncadrerHoraires"));
    RadioButtonCouleurAucune->SetCaption(Txt_(u"SupConstAucune1"));
    RadioButtonFondCouleur->SetCaption(Txt_(u"EcrImpressionEmploiCouleurFond"));
    RadioButtonTexteCouleur->SetCaption(Txt_(u"EcrImpressionEmploiCouleurTexte"));
    for (TSXSkinRadioButton* r : {RadioButtonFondMatiere, RadioButtonTexteMatiere})
        r->SetCaption(Txt_(u"SupConstMatière2"));
    for (TSXSkinRadioButton* r : {RadioButtonFondType, RadioButtonTexteType})
        r->SetCaption(Txt_(u"SupConstType1"));
    for (TSXSkinRadioButton* r : {RadioButtonFondSite, RadioButtonTexteSite})
        r->SetCaption(Txt_(u"SupConstSite1"));
    RadioButtonFondAutre->SetCaption(Txt_(u"SupConstAutre1"));
    // Needs FSitesActifs, set above, to decide on the site buttons.
    ActualiserAffichageAvecOptions();
    TaillerControles(this);
}

// Reloads the controls from the options, and can be called again after the options have changed
// elsewhere. It is not a pure display: it bounds the column width, replaces a site colouring when
// sites are off, and passes the fonts on to the printable.
void TFrameImpGrillePresentation::ActualiserAffichageAvecOptions()
{
    if (!FRapport)
        return;
    using T = TypeCouleurCoursImp;
    // Emptied first, otherwise each reload would add the families a second time.
    ComboBoxNomPolice->InitClear();
    QStringList familles = QFontDatabase::families();
    // Without regard to case, so that a family written in lower case is not sent after all the
    // capitals.
    familles.sort(Qt::CaseInsensitive);
    for (const QString& f : familles)
        ComboBoxNomPolice->InitAddStrComboBox(f);
    ComboBoxNomPolice->InitIndex(ComboBoxNomPolice->FindItem(PoliceCours(*FRapport).Nom));

    ChargerTaille(ComboBoxTaillePolice, int(PoliceCours(*FRapport).TailleSouhaitee));
    ChargerTaille(ComboBoxTailleMinPolice, int(PoliceCours(*FRapport).TailleMin));
    ChargerTaille(ComboBoxTaillePoliceTranche, int(PoliceTranches(*FRapport).TailleSouhaitee));
    ChargerTaille(ComboBoxTaillePoliceTrancheMin, int(PoliceTranches(*FRapport).TailleMin));
    ChargerTaille(ComboBoxTaillePoliceTitreDeGrille, int(PoliceTitre(*FRapport).TailleSouhaitee));
    ChargerTaille(ComboBoxTailleMinPoliceTitreDeGrille, int(PoliceTitre(*FRapport).TailleMin));
    ChargerTaille(ComboBoxTaillePoliceInfosEtPiedDeGrille, int(PoliceCommentaire(*FRapport).TailleSouhaitee));
    ChargerTaille(ComboBoxTaillePolicePiedDePage, int(PolicePied(*FRapport).TailleSouhaitee));
    DonnerImprimableGrilleOV(*FRapport).PropagerPoliceImprimable();

    TOptionsImprimableGrilleOV& grille = DonnerOptionsGrilleOV(*FRapport);
    EditLargeurMaxTranche->setText(TexteLargeur(grille.LargeurMaxTranche_cm));
    // The limit depends on the paper, the orientation and the margins, which may differ from those
    // in force when the width was saved. The field is written again afterwards to show the width
    // that was kept.
    ModifierLargeurTrancheMaxSiHorsLimite(FRapport);
    EditLargeurMaxTranche->setText(TexteLargeur(grille.LargeurMaxTranche_cm));

    // Two opposite tests on one value, so exactly one of the buttons is ticked; a value other than
    // impHorairesDansCours counts as times on the grid.
    RadioButtonHorairesGrille->InitialiserChecked(grille.HorairesAffiches != TypeAffichageHorairesImp::impHorairesDansCours);
    RadioButtonHorairesCours->InitialiserChecked(grille.HorairesAffiches == TypeAffichageHorairesImp::impHorairesDansCours);

    const TRenduGrille& rendu = grille.RenduGrille;
    CheckBoxLignesGrille->InitialiserChecked(rendu.QuadrillerFond);
    CheckBoxLignesDemiPension->InitialiserChecked(rendu.DemiPension);
    CheckBoxCadreJours->InitialiserChecked(rendu.EncadrerTranches);
    CheckBoxCadreHoraires->InitialiserChecked(rendu.EncadrerHoraires);

    // Without sites their buttons are hidden, so a saved site colouring would have no visible
    // button. It becomes the subject colouring of the same family, in the report itself, and this
    // must precede ChargerCouleurs, which reads the option.
    if (!FSitesActifs) {
        if (grille.CouleurCours == T::impCouleurFondSite)
            grille.CouleurCours = T::impCouleurFondMatiere;
        else if (grille.CouleurCours == T::impCouleurTexteSite)
            grille.CouleurCours = T::impCouleurTexteMatiere;
    }
    RadioButtonFondSite->setVisible(FSitesActifs);
    RadioButtonTexteSite->setVisible(FSitesActifs);
    ChargerCouleurs();
    // Each reload shows this box again, so SetVisibleCBCadreHoraire(false) has to be repeated
    // after it.
    CheckBoxCadreHoraires->setVisible(true);
    ActualiserPanelCouleur();
    ActualiserVisualisation();
}

// Ticks the buttons from the option: the main ones by family, the sub-buttons by exact kind. A
// background by type ticks RadioButtonFondCouleur and RadioButtonFondType; no colour ticks
// RadioButtonCouleurAucune alone. The report must be attached, as it is read without a test.
void TFrameImpGrillePresentation::ChargerCouleurs()
{
    using T = TypeCouleurCoursImp;
    const T c = DonnerOptionsGrilleOV(*FRapport).CouleurCours;
    const std::pair<TSXSkinRadioButton*, bool> radios[] = {
        {RadioButtonCouleurAucune, c == T::impCouleurSans},
        {RadioButtonFondCouleur, EstFond(c)},
        {RadioButtonTexteCouleur, EstTexte(c)},
        {RadioButtonFondMatiere, c == T::impCouleurFondMatiere},
        {RadioButtonFondType, c == T::impCouleurFondTypologie},
        {RadioButtonFondSite, c == T::impCouleurFondSite},
        {RadioButtonFondAutre, c == T::impCouleurFondUni},
        {RadioButtonTexteMatiere, c == T::impCouleurTexteMatiere},
        {RadioButtonTexteType, c == T::impCouleurTexteTypologie},
        {RadioButtonTexteSite, c == T::impCouleurTexteSite},
    };
    for (const auto& [radio, coche] : radios)
        radio->InitialiserChecked(coche);
    ActivationCouleurs();
}

void TFrameImpGrillePresentation::ActivationCouleurs()
{
    const TypeCouleurCoursImp c = DonnerOptionsGrilleOV(*FRapport).CouleurCours;
    for (TSXSkinRadioButton* r : {RadioButtonFondMatiere, RadioButtonFondType, RadioButtonFondSite, RadioButtonFondAutre})
        r->setEnabled(EstFond(c));
    // The panel is enabled for the whole background family, not just the single colour;
    // ActualiserPanelCouleur makes the finer distinction with the bevel.
    PanelCouleurFondUni->setEnabled(EstFond(c));
    for (TSXSkinRadioButton* r : {RadioButtonTexteMatiere, RadioButtonTexteType, RadioButtonTexteSite})
        r->setEnabled(EstTexte(c));
}

void TFrameImpGrillePresentation::SetCouleurCours(TypeCouleurCoursImp ACouleur)
{
    if (!FRapport)
        return;
    DonnerOptionsGrilleOV(*FRapport).CouleurCours = ACouleur;
    // Must come before ActualiserPanelCouleur, which reads whether the panel is enabled. The ticks
    // of the buttons are left as they are.
    ActivationCouleurs();
    ActualiserPanelCouleur();
    ActualiserVisualisation();
}

void TFrameImpGrillePresentation::ActualiserPanelCouleur()
{
    const TOptionsImprimableGrilleOV& grille = DonnerOptionsGrilleOV(*FRapport);
    const bool uni = grille.CouleurCours == TypeCouleurCoursImp::impCouleurFondUni;
    // Raised like a button only when a click on it would open the chooser. The colour itself is
    // shown in every case, so the user sees what the single colour would be.
    PanelCouleurFondUni->SetBevelOuter(PanelCouleurFondUni->isEnabled() && uni ? TBevelCut::bvRaised : TBevelCut::bvNone);
    PanelCouleurFondUni->SetColor(QColorImp(grille.RenduGrille.CouleurCoursUni));
}

void TFrameImpGrillePresentation::Propager()
{
    if (FRapport)
        DonnerImprimableGrilleOV(*FRapport).PropagerPoliceImprimable();
}

// Largest column width in centimetres: a third of the width left between the side margins, and at
// least 1. For a 2100 by 2970 paper upright with margins of 1 cm: 210 - 10 - 10 = 190 mm, and 190
// / 30 gives about 6.33 cm. On its side: 297 - 20 = 277 mm, about 9.23 cm.
long double TFrameImpGrillePresentation::LargeurMaxTrancheLimite(const TRapport& ARapport)
{
    const QSize papier = ARapport.TaillePapier();
    const bool paysage = ARapport.Options().Orientation == TPrinterOrientation::poLandscape;
    // Taking the longer or shorter side by the orientation gives the same result whether or not
    // the paper size has already been turned.
    const int coteDixiemes = paysage ? std::max(papier.width(), papier.height()) : std::min(papier.width(), papier.height());
    const TMarges& m = ARapport.Options().MargesPage;
    // Everything in millimetres: the paper size comes in tenths of a millimetre, the margins in
    // centimetres.
    const long double utileMm = coteDixiemes / 10.0L - m.Gauche() * 10.0L - m.Droite() * 10.0L;
    // Dividing by 30 takes the third and converts to centimetres in one step. The floor of 1 also
    // keeps the bounds of the std::clamp calls in order when wide margins leave little room, as
    // clamp requires.
    return std::max(1.0L, utileMm / 30.0L);
}

void TFrameImpGrillePresentation::ModifierLargeurTrancheMaxSiHorsLimite(TRapport* ARapport)
{
    if (!ARapport)
        return;
    long double& largeur = DonnerOptionsGrille(*ARapport).LargeurMaxTranche_cm;
    // With a limit of 6.33, a width of 8 becomes 6.33 and 0.4 becomes 1. Zero or a negative width
    // is left alone, unlike a typed one.
    if (largeur > 0)
        largeur = std::clamp(largeur, 1.0L, LargeurMaxTrancheLimite(*ARapport));
}

// Stores a typed width after bounding it: with a limit of 6.33, 8 gives 6.33 and 0 gives 1. The
// message appears only if the value had to change and the caller asks for it; the bounded value is
// kept either way.
void TFrameImpGrillePresentation::AppliquerSaisieLargeurMaxTranche(double AValeur, bool AAvecMessage)
{
    if (!FRapport)
        return;
    const long double limite = LargeurMaxTrancheLimite(*FRapport);
    const long double valeur = std::clamp((long double)AValeur, 1.0L, limite);
    // Exact comparison is right here, as clamp returns an accepted value unchanged.
    if (valeur != (long double)AValeur && AAvecMessage)
        (void)DonnerDialoguesApplication().OzmMessage(MsgLargeurMaxTranche().arg(QStringLiteral("1"), TexteLargeur(limite)),
                                                      TxtValeurImpossible(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    DonnerOptionsGrille(*FRapport).LargeurMaxTranche_cm = valeur;
    EditLargeurMaxTranche->setText(TexteLargeur(valeur));
}

// Initialisation puts the caption for days back, so another wording must be set after it.
void TFrameImpGrillePresentation::SetCaptionCBCadreJours(const QString& ATexte)
{
    CheckBoxCadreJours->SetCaption(ATexte);
}

void TFrameImpGrillePresentation::SetVisibleCBCadreHoraire(bool ABoolean)
{
    CheckBoxCadreHoraires->setVisible(ABoolean);
}

// This text is given at construction and not reset by Initialisation, so it stays from one report
// to the next.
void TFrameImpGrillePresentation::SetLabelTaillePoliceNomRessource(const QString& ATexte)
{
    LabelTaillePoliceTranche->setText(ATexte);
}

void TFrameImpGrillePresentation::SetVisibiliteTaillePoliceTranche(bool AEstVisible)
{
    PanelTaillePoliceTranche->setVisible(AEstVisible);
}

// Greys the label, the field and the unit together; the click handler reads the field's state to
// decide whether the editor may open.
void TFrameImpGrillePresentation::SetEditableLargeurMaxTranche(bool AEstEditable)
{
    LabelLargeurMaxTranche->setEnabled(AEstEditable);
    LabelCm->setEnabled(AEstEditable);
    EditLargeurMaxTranche->setEnabled(AEstEditable);
}

// Copies times, lines and colours from the options to the sketch. Fonts and column width are not
// part of it. Without a sketch the options still change and this does nothing.
void TFrameImpGrillePresentation::ActualiserVisualisation()
{
    if (!FVisualisation || !FRapport)
        return;
    using T = TypeCouleurCoursImp;
    const TOptionsImprimableGrilleOV& grille = DonnerOptionsGrilleOV(*FRapport);
    const TRenduGrille& rendu = grille.RenduGrille;
    FVisualisation->SetHorairesAffiches(grille.HorairesAffiches == TypeAffichageHorairesImp::impHorairesDansCours
                                            ? TypeAffichageHorairesPrevi::PreviHorairesDansCours
                                            : TypeAffichageHorairesPrevi::PreviHorairesSurGrille);
    FVisualisation->SetAfficheDemiPension(rendu.DemiPension);
    FVisualisation->SetAfficheQuadrillage(rendu.QuadrillerFond);
    FVisualisation->SetAfficheContourJours(rendu.EncadrerTranches);
    FVisualisation->SetAfficheContourHoraires(rendu.EncadrerHoraires);
    FVisualisation->SetCouleurFondUni(QColorImp(rendu.CouleurCoursUni));
    // The sketch gets a simpler set of colourings: backgrounds by type or by site are shown as by
    // subject, and likewise for text. The single colour is tested first because EstFond accepts it
    // too.
    TypeCouleurCoursPrevi temoin = TypeCouleurCoursPrevi::PreviCouleurSans;
    if (grille.CouleurCours == T::impCouleurFondUni)
        temoin = TypeCouleurCoursPrevi::PreviCouleurFondUni;
    else if (EstFond(grille.CouleurCours))
        temoin = TypeCouleurCoursPrevi::PreviCouleurFondMatiere;
    else if (EstTexte(grille.CouleurCours))
        temoin = TypeCouleurCoursPrevi::PreviCouleurTexteMatiere;
    FVisualisation->SetCouleurCoursTemoin(temoin);
    // Last, once all the settings are in, so that one refresh covers them.
    FVisualisation->Rafraichir();
}

} // namespace orv

/*
 * Shows the schooling of the students selected in the world: labels and a frame of assignments for
 * one student, a box of shared settings for several. ActualiserAffichageInfosEleveScola reads the
 * selection, fills the matching part and ends with Disposer, which computes the whole layout from
 * the texts and the frame's height. Edits go to the world, and the multi-selection controls are
 * then filled again from it. OnActualise is raised while controls are filled, so that their
 * handlers ignore changes the user didn't make. At most one of the two frames exists at a time,
 * made on demand by BtnAffectationsClick.
 */
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScola.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/scolarite/FrameHistoriquePromosEtudiant.h"
#include "screens/personnes/scolarite/FrameListeAffectationsPromosEtudiants.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"
#include "screens/personnes/scolarite/TextesScolarite.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

namespace orv {

using namespace scolarite;

namespace {

constexpr int KHauteurTitreScola = 24;
constexpr int KHauteurLigneScola = 20;
constexpr int KMargeScola = 5;
constexpr int KLargeurLibelleScola = 150;
constexpr int KTailleCrayonScola = 20;
// Caps the TD label alone; the promotion and options labels take their full third of the width.
constexpr int KLargeurMaxTD = 200;
constexpr int KHauteurRadios = 20;
constexpr int KEcartCrayon = 14;
// Height kept free under the previous year's panel when the frame's share is worked out.
constexpr int KReserveBas = 18;

// The height a label needs for its explicit line breaks; wrapping isn't counted. With a font 15
// pixels high, "A\nB" gives 2 * 15 + 2 = 32.
int HauteurTexte(const QLabel* ALabel)
{
    // Without this an empty text would count as one line, since the count below starts from 1.
    if (ALabel->text().isEmpty())
        return 0;
    return int(ALabel->text().count(QLatin1Char('\n')) + 1) * QFontMetrics(ALabel->font()).height() + 2;
}

// A change of the selected students the service refused, told once with its reasons; the view
// then shows the students as the base holds them.
void DireRefusTableau(IMondeScolariteEleve& AMonde, const TStatut& AStatut)
{
    // A status that tests true is a success and says nothing.
    if (!AStatut)
        AMonde.Message(MessageOuSansRaison(AStatut),
                       TxtOuDefaut(u"SupEditeModificationImpossible", QStringLiteral("Modification impossible")));
}

} // namespace

void RemplirComboModalitesAdmission(TSXbsSkinComboBox& ACombo, IMondeScolariteEleve& AMonde)
{
    ACombo.InitClear();
    ACombo.InitAddStrComboBox(QString());
    for (const TypeEntreeModaliteAdmission& m : AMonde.ModalitesAdmission())
        ACombo.InitAddStrComboBox(m.Libelle);
}

void SelectionnerModaliteAdmission(TSXbsSkinComboBox& ACombo, IMondeScolariteEleve& AMonde, uint32_t AModalite)
{
    int ligne = 0;
    if (AModalite != 0) {
        const std::vector<TypeEntreeModaliteAdmission> modalites = AMonde.ModalitesAdmission();
        for (size_t i = 0; i < modalites.size(); ++i)
            if (modalites[i].Numero == AModalite)
                ligne = int(i) + 1;
    }
    ACombo.InitIndex(ligne);
}

// The reverse way, from a combo line to a modality number. The list is read again from the world,
// so the combo must have been filled from the same list.
uint32_t ModaliteAdmissionDeLigne(IMondeScolariteEleve& AMonde, int ALigne)
{
    const std::vector<TypeEntreeModaliteAdmission> modalites = AMonde.ModalitesAdmission();
    return ALigne >= 1 && size_t(ALigne) <= modalites.size() ? modalites[size_t(ALigne) - 1].Numero : 0;
}

// Creates the controls, wires them and does a first fill. No frame is made here: that waits for
// Entrer, or for a later refresh that finds a student.
TFicheAffichageInfosEleveScola::TFicheAffichageInfosEleveScola(QWidget* AProprietaire, IMondeScolariteEleve& AMonde)
    : TSXSkinFrame(AProprietaire), FMonde(AMonde)
{
    // Raised until the end of the constructor, so that filling the controls can't send a change to
    // the world or make a frame.
    OnActualise = true;
    setObjectName(QStringLiteral("FicheAffichageInfosEleveScola"));
    PanelInfosEleveScola = ControleNomme<QWidget>(this, "PanelInfosEleveScola");
    PanelTitreScolarite = ControleNomme<QWidget>(PanelInfosEleveScola, "PanelTitreScolarite");
    IdentitePuceTitreScolarite = CreerLabelIdentite(PanelTitreScolarite, "IdentitePuceTitreScolarite");
    QFont gras = IdentitePuceTitreScolarite->font();
    gras.setBold(true);
    IdentitePuceTitreScolarite->setFont(gras);
    IdentitePuceTitreScolarite->setText(MsgScolarite());
    ImgBtnCrayonScolarite = ControleNomme<TSXFlatBoutonImage>(PanelTitreScolarite, "ImgBtnCrayonScolarite");
    ImgBtnCrayonScolarite->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
    ImgBtnCrayonScolarite->OnClick = [this] { EditerScolarite(); };
    LabelRedoublant = CreerLabelIdentite(PanelTitreScolarite, "LabelRedoublant");

    PanelScolarite = ControleNomme<QWidget>(PanelInfosEleveScola, "PanelScolarite");
    PanelModaliteAdmission = ControleNomme<QWidget>(PanelScolarite, "PanelModaliteAdmission");
    LabelModAdm = CreerLabelIdentite(PanelModaliteAdmission, "LabelModAdm");
    LabelModAdm->setText(MsgModaliteAdmissionLibelle());
    LabelAdmission = CreerLabelIdentite(PanelModaliteAdmission, "LabelAdmission");
    PanelPromotionTD = ControleNomme<QWidget>(PanelScolarite, "PanelPromotionTD");
    LabelPromotion = CreerLabelIdentite(PanelPromotionTD, "LabelPromotion");
    LabelPromotion->setFont(gras);
    LabelTD = CreerLabelIdentite(PanelPromotionTD, "LabelTD");
    LabelOptions = CreerLabelIdentite(PanelPromotionTD, "LabelOptions");
    PanelListeAffectations = ControleNomme<QWidget>(PanelScolarite, "PanelListeAffectations");
    PanelChangements = ControleNomme<QWidget>(PanelListeAffectations, "PanelChangements");
    PanelBoutonsRadio = ControleNomme<QWidget>(PanelScolarite, "PanelBoutonsRadio");
    BtnListeAffectation = ControleNomme<TSXSkinRadioButton>(PanelBoutonsRadio, "BtnListeAffectation");
    BtnListeAffectation->SetCaption(MsgListeAffectations());
    BtnHistorique = ControleNomme<TSXSkinRadioButton>(PanelBoutonsRadio, "BtnHistorique");
    BtnHistorique->SetCaption(MsgHistorique());
    // Both buttons share one handler, which reads their state to know which frame to show.
    BtnListeAffectation->OnClick = [this](TSXCustomCBRB&) { BtnAffectationsClick(); };
    BtnHistorique->OnClick = [this](TSXCustomCBRB&) { BtnAffectationsClick(); };

    PanelAnneePrecedente = ControleNomme<QWidget>(PanelScolarite, "PanelAnneePrecedente");
    TitreAnneePrecedente = CreerLabelIdentite(PanelAnneePrecedente, "TitreAnneePrecedente");
    TitreAnneePrecedente->setFont(gras);
    TitreAnneePrecedente->setText(MsgAnneePrecedente());
    lblFormationAnt = CreerLabelIdentite(PanelAnneePrecedente, "lblFormationAnt");
    lblFormationAnt->setText(MsgFormationAnterieureLibelle());
    Labelcursus = CreerLabelIdentite(PanelAnneePrecedente, "Labelcursus");
    BtnCrayon2 = ControleNomme<TSXFlatBoutonImage>(PanelAnneePrecedente, "BtnCrayon2");
    BtnCrayon2->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
    BtnCrayon2->OnClick = [this] { EditerScolarite(); };

    GroupBoxScolaMultiSel = ControleNomme<QWidget>(PanelInfosEleveScola, "GroupBoxScolaMultiSel");
    LabelMultiAdmission = CreerLabelIdentite(GroupBoxScolaMultiSel, "LabelMultiAdmission");
    LabelMultiAdmission->setText(MsgModaliteAdmissionLibelle());
    CBModaliteMultiAdmission = ControleNomme<TSXbsSkinComboBox>(GroupBoxScolaMultiSel, "CBModaliteMultiAdmission");
    CBModaliteMultiAdmission->OnChange = [this] { CBModaliteMultiAdmissionChange(); };
    BtnModaliteMultiAdmission = ControleNomme<TSXFlatBoutonImage>(GroupBoxScolaMultiSel, "BtnModaliteMultiAdmission");
    BtnModaliteMultiAdmission->AffecterGlyphDepuisRessourcePng(QStringLiteral("Btn3Points"));
    BtnModaliteMultiAdmission->setToolTip(MsgHintEditionModalite());
    BtnModaliteMultiAdmission->OnClick = [this] { BtnModaliteMultiAdmissionClick(); };
    CBEleveMultiRedoublant = ControleNomme<TSXSkinCheckBox>(GroupBoxScolaMultiSel, "CBEleveMultiRedoublant");
    CBEleveMultiRedoublant->SetCaption(MsgEleveRedoublant());
    // A click goes between ticked and unticked; the grey state is set by RemplirMultiSelection
    // alone, for a mixed selection.
    CBEleveMultiRedoublant->SetAllowGrayed(false);
    CBEleveMultiRedoublant->OnClick = [this](TSXCustomCBRB&) { CBEleveMultiRedoublantClick(); };
    GroupBoxScolaMultiSel->hide();
    RemplirComboModalitesAdmission(*CBModaliteMultiAdmission, FMonde);

    const bool modification = FMonde.Acces() == TypeAcces::Modification;
    // The filter is what brings these labels' double clicks to eventFilter. A label added here
    // also needs its place in that method's tests, or its double click opens nothing.
    for (QLabel* l : {LabelAdmission, LabelModAdm, Labelcursus, lblFormationAnt, LabelRedoublant, LabelPromotion,
                      LabelTD, LabelOptions}) {
        l->installEventFilter(this);
        // The double-click cursor is shown under modification access only; the access is read
        // once, at construction.
        if (modification)
            l->setCursor(CurseurPartage(CurseurDoubleClic));
    }
    ActualiserAffichageInfosEleveScola(false);
    OnActualise = false;
}

TFicheAffichageInfosEleveScola::~TFicheAffichageInfosEleveScola()
{
    // The frames read the world through their tables: they go while the view is whole.
    Possede<TFrameHistoriquePromosEtudiant>(std::exchange(FFrameHistorique, nullptr)).reset();
    Possede<TFrameListeAffectationsPromosEtudiants>(std::exchange(FFrameListeAffectations, nullptr)).reset();
}

// True when a handler must drop the change: the controls are being filled, or
// TerminerSaisieDynamique returned true. OnActualise is tested first, so the world isn't called
// during a fill.
bool TFicheAffichageInfosEleveScola::IgnorerChangement()
{
    return OnActualise || FMonde.TerminerSaisieDynamique();
}

// Opens on the history. Without a student the click does nothing, and the next refresh that finds
// one makes the frame.
void TFicheAffichageInfosEleveScola::Entrer()
{
    BtnHistorique->SetChecked(true);
    BtnAffectationsClick();
}

// Reads the selection again and shows the part that fits it. The argument isn't used: true and
// false do the same. An empty selection leaves the texts and panels as they were and only lays
// them out again.
void TFicheAffichageInfosEleveScola::ActualiserAffichageInfosEleveScola(bool)
{
    // The former value is kept rather than assuming false: a call made during another fill must
    // not lower the outer guard.
    const bool ancien = std::exchange(OnActualise, true);
    FSelection = FMonde.ElevesSelectionnes();
    // The first selected student is the one the frames and edits use; 0 means none, and those
    // methods test for it.
    FEleveSelectionne = FSelection.empty() ? 0 : FSelection.front();
    if (FSelection.size() > 1) {
        GroupBoxScolaMultiSel->setEnabled(FMonde.Acces() == TypeAcces::Modification);
        RemplirMultiSelection(true);
        GroupBoxScolaMultiSel->show();
        PanelScolarite->hide();
        IdentitePuceTitreScolarite->setText(MsgScolarite() + QStringLiteral(" (") + QString::number(FSelection.size())
                                            + QLatin1Char(' ') + MsgEtudiantsSelectionnes() + QLatin1Char(')'));
        LabelRedoublant->clear();
        ImgBtnCrayonScolarite->hide();
    } else if (FSelection.size() == 1) {
        // The whole panel is enabled only with both the right to modify and an access other than
        // consultation.
        PanelInfosEleveScola->show();
        PanelInfosEleveScola->setEnabled(FMonde.DroitModification() && FMonde.Acces() != TypeAcces::Consultation);
        // An existing frame is pointed at the new student rather than rebuilt, which keeps the
        // user's choice between history and list.
        if (FFrameHistorique)
            FFrameHistorique->Actualiser(FEleveSelectionne);
        if (FFrameListeAffectations)
            FFrameListeAffectations->Actualiser(FEleveSelectionne);
        PanelScolarite->show();
        GroupBoxScolaMultiSel->hide();
        RemplirLabels();
        IdentitePuceTitreScolarite->setText(MsgScolarite());
        ImgBtnCrayonScolarite->show();
    }
    // Put back before the test below, which needs the caller's state: it is still true when the
    // constructor calls, so no frame is made there.
    OnActualise = ancien;
    // Entered without a student, the view makes the chosen frame for the first one shown.
    if (FEleveSelectionne != 0 && !FFrameHistorique && !FFrameListeAffectations && !OnActualise)
        BtnAffectationsClick();
    // The texts, the visible panels and the frame may all have changed, and the layout depends on
    // each of them.
    Disposer();
}

// Fills the labels for the single student. They are emptied first, so a student whose record can't
// be read doesn't keep the previous one's texts.
void TFicheAffichageInfosEleveScola::RemplirLabels()
{
    for (QLabel* l : {LabelRedoublant, LabelTD, LabelAdmission, Labelcursus, LabelPromotion, LabelOptions})
        l->clear();
    TypeScolariteEleve scolarite;
    if (FEleveSelectionne == 0 || !FMonde.LireScolarite(FEleveSelectionne, scolarite))
        return;
    Labelcursus->setText(QLatin1Char(' ') + scolarite.Cursus);
    // Modality 0 means none and is never matched, even if the list had an entry numbered 0; the
    // label then stays empty.
    for (const TypeEntreeModaliteAdmission& m : FMonde.ModalitesAdmission())
        if (m.Numero != 0 && m.Numero == scolarite.NumeroModaliteAdmission)
            LabelAdmission->setText(m.Libelle);
    if (scolarite.Redoublant)
        LabelRedoublant->setText(MsgRedoublantSuffixe());
    LabelPromotion->setText(FMonde.TextePromotions(FEleveSelectionne));
    LabelTD->setText(FMonde.TexteTDs(FEleveSelectionne));
    LabelOptions->setText(FMonde.TexteOptions(FEleveSelectionne));
    // Disposer gives these labels a fixed width that can cut a long text; the tooltip shows it
    // whole.
    Labelcursus->setToolTip(Labelcursus->text());
    LabelAdmission->setToolTip(LabelAdmission->text());
}

// Works out what the selected students have in common and shows it in the box and the combo. The
// argument has no effect.
void TFicheAffichageInfosEleveScola::RemplirMultiSelection(bool AAvecEtat)
{
    // Refilling the combo and setting its line could otherwise call the change handlers, which
    // would write to the students and come back here.
    const bool ancien = std::exchange(OnActualise, true);
    RemplirComboModalitesAdmission(*CBModaliteMultiAdmission, FMonde);
    bool premier = true;
    bool tousRedoublants = true;
    bool unRedoublant = false;
    bool memeModalite = true;
    uint32_t modalite = 0;
    // A student whose record can't be read is skipped and weighs on neither result.
    for (const uint32_t eleve : FSelection) {
        TypeScolariteEleve s;
        if (!FMonde.LireScolarite(eleve, s))
            continue;
        tousRedoublants = tousRedoublants && s.Redoublant;
        unRedoublant = unRedoublant || s.Redoublant;
        // The first student read gives the reference modality. The flag is lowered after a
        // successful read only, so a skipped student can't serve as the reference.
        if (premier)
            modalite = s.NumeroModaliteAdmission;
        else if (modalite != s.NumeroModaliteAdmission)
            memeModalite = false;
        premier = false;
    }
    // Ticked when all repeat, grey when some do, unticked when none does: repeaters yes, no, yes
    // give grey. If no record was read, tousRedoublants is still true, and unRedoublant is what
    // makes the box unticked.
    CBEleveMultiRedoublant->InitialiserEtat(tousRedoublants && unRedoublant ? TCheckBoxState::cbChecked
                                            : unRedoublant                  ? TCheckBoxState::cbGrayed
                                                                            : TCheckBoxState::cbUnchecked);
    // A shared modality is shown, including 0 as the empty line. Different ones give index -1, no
    // line at all, so that "mixed" can't be taken for "none".
    if (memeModalite)
        SelectionnerModaliteAdmission(*CBModaliteMultiAdmission, FMonde, modalite);
    else
        CBModaliteMultiAdmission->InitIndex(-1);
    (void)AAvecEtat;
    OnActualise = ancien;
}

// Sends the box's new state to all the selected students at once.
void TFicheAffichageInfosEleveScola::CBEleveMultiRedoublantClick()
{
    if (IgnorerChangement())
        return;
    // A grey box clicked becomes ticked: the value sent is the box's new state.
    DireRefusTableau(FMonde, FMonde.ModifierRedoublantTableau(FSelection, CBEleveMultiRedoublant->State()
                                                                             != TCheckBoxState::cbUnchecked));
    // Done after a refusal as well: the box goes back to what the world holds instead of keeping
    // the refused tick.
    RemplirMultiSelection(true);
}

void TFicheAffichageInfosEleveScola::CBModaliteMultiAdmissionChange()
{
    if (IgnorerChangement())
        return;
    // The line is turned into a number before the combo is filled again, since the refill replaces
    // the lines and the index. Choosing the empty line sends modality 0.
    DireRefusTableau(FMonde, FMonde.ModifierModaliteAdmissionTableau(
                                 FSelection, ModaliteAdmissionDeLigne(FMonde, CBModaliteMultiAdmission->ItemIndex())));
    RemplirMultiSelection(false);
}

// Opens the editing of the modalities, then gives the one returned to all the selected students.
void TFicheAffichageInfosEleveScola::BtnModaliteMultiAdmissionClick()
{
    if (IgnorerChangement())
        return;
    // 0 means no modality was chosen and the students are left alone. The refill below runs even
    // then, as the list itself may have been edited.
    if (const uint32_t modalite = FMonde.EditerModalitesAdmission())
        DireRefusTableau(FMonde, FMonde.ModifierModaliteAdmissionTableau(FSelection, modalite));
    RemplirMultiSelection(true);
}

void TFicheAffichageInfosEleveScola::EditerScolarite()
{
    if (FEleveSelectionne != 0)
        FMonde.EditerScolarite();
}

// Edits the first selected student's promotions, then refreshes: the three promotion texts and the
// frame depend on them.
void TFicheAffichageInfosEleveScola::EditerPromotions()
{
    if (FEleveSelectionne == 0)
        return;
    FMonde.EditerPromotions(FEleveSelectionne);
    ActualiserAffichageInfosEleveScola(false);
}

// Swaps the frame for the one the radio buttons ask for. It also serves Entrer and the refresh, so
// it must stand being called when nothing has changed.
void TFicheAffichageInfosEleveScola::BtnAffectationsClick()
{
    if (FEleveSelectionne == 0)
        return;
    // The history wins when neither button is ticked, so a first call always has a frame to make.
    const bool historique = BtnHistorique->Checked() || !BtnListeAffectation->Checked();
    // A click on the button already chosen keeps its frame, along with whatever state that frame
    // holds.
    if ((historique && FFrameHistorique) || (!historique && FFrameListeAffectations))
        return;
    // The old frame goes before the new one is made, as both live in PanelChangements. The
    // exchange empties the member before the frame is destroyed, so nothing can reach a dying
    // frame through it.
    Possede<TFrameHistoriquePromosEtudiant>(std::exchange(FFrameHistorique, nullptr)).reset();
    Possede<TFrameListeAffectationsPromosEtudiants>(std::exchange(FFrameListeAffectations, nullptr)).reset();
    // The constructor receives the student, so no Actualiser follows. release leaves the frame in
    // the raw member; this method or the destructor takes it back to destroy it.
    if (historique)
        FFrameHistorique =
            FairePossede<TFrameHistoriquePromosEtudiant>(PanelChangements, FMonde, FEleveSelectionne).release();
    else
        FFrameListeAffectations =
            FairePossede<TFrameListeAffectationsPromosEtudiants>(PanelChangements, FMonde, false, FEleveSelectionne)
                .release();
    // A child widget added to a parent already on show stays hidden until show is called.
    AfficherFrameChangements();
    Disposer();
}

void TFicheAffichageInfosEleveScola::AfficherFrameChangements()
{
    if (FFrameHistorique)
        FFrameHistorique->show();
    if (FFrameListeAffectations)
        FFrameListeAffectations->show();
}

// Double clicks on the promotion, TD and options labels edit the promotions; those on the other
// watched labels edit the schooling. Returning true stops the event there; everything else goes on
// to the base class.
bool TFicheAffichageInfosEleveScola::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonDblClick) {
        if (AObjet == LabelPromotion || AObjet == LabelTD || AObjet == LabelOptions) {
            EditerPromotions();
            return true;
        }
        if (AObjet == LabelAdmission || AObjet == LabelModAdm || AObjet == Labelcursus || AObjet == lblFormationAnt
            || AObjet == LabelRedoublant) {
            EditerScolarite();
            return true;
        }
    }
    return TSXSkinFrame::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageInfosEleveScola::resizeEvent(QResizeEvent* AEvenement)
{
    TSXSkinFrame::resizeEvent(AEvenement);
    Disposer();
}

// Places every control by hand from the current size, texts and frame. The order matters: several
// positions are read from the geometry set just before. The max(0, ...) keep widths and heights
// from going negative in a small window.
void TFicheAffichageInfosEleveScola::Disposer()
{
    const int largeur = width();
    PanelInfosEleveScola->setGeometry(0, 0, largeur, height());
    PanelTitreScolarite->setGeometry(0, 0, largeur, KHauteurTitreScola);
    // With a width of 400 the pencil starts at 400 - 20 - 14 = 366; the title and the repeater
    // label share what lies to its left.
    const int gaucheCrayon = std::max(0, largeur - KTailleCrayonScola - KEcartCrayon);
    ImgBtnCrayonScolarite->setGeometry(gaucheCrayon, 2, KTailleCrayonScola, KTailleCrayonScola);
    // The title takes the width of its text, which grows with the count of selected students, but
    // never runs under the pencil.
    const int largeurTitre = QFontMetrics(IdentitePuceTitreScolarite->font()).horizontalAdvance(
                                 IdentitePuceTitreScolarite->text()) + 2 * KMargeScola;
    IdentitePuceTitreScolarite->setGeometry(KMargeScola, 2, std::min(largeurTitre, std::max(0, gaucheCrayon - 2)),
                                            KHauteurLigneScola);
    // QRect's right() is the last pixel inside, x + width - 1, hence the + 1 to start just after
    // the title.
    LabelRedoublant->setGeometry(IdentitePuceTitreScolarite->geometry().right() + 1, 2,
                                 std::max(0, gaucheCrayon - IdentitePuceTitreScolarite->geometry().right() - 2),
                                 KHauteurLigneScola);

    const int hautContenu = KHauteurTitreScola + 6;
    GroupBoxScolaMultiSel->setGeometry(0, hautContenu, largeur, 3 * KHauteurLigneScola + 2 * KMargeScola);
    LabelMultiAdmission->setGeometry(KMargeScola, KMargeScola, KLargeurLibelleScola, KHauteurLigneScola);
    // With a width of 400 the combo spans 155 to 369, that is 400 - 150 - 15 - 20 = 215 pixels,
    // and the button placed from its right edge starts at 374.
    CBModaliteMultiAdmission->setGeometry(KMargeScola + KLargeurLibelleScola, KMargeScola,
                                          std::max(0, largeur - KLargeurLibelleScola - 3 * KMargeScola - KTailleCrayonScola),
                                          KHauteurLigneScola);
    BtnModaliteMultiAdmission->setGeometry(CBModaliteMultiAdmission->geometry().right() + KMargeScola, KMargeScola,
                                           KTailleCrayonScola, KHauteurLigneScola);
    CBEleveMultiRedoublant->setGeometry(KMargeScola, KMargeScola + KHauteurLigneScola + KMargeScola,
                                        std::max(0, largeur - 2 * KMargeScola), KHauteurLigneScola);

    // One student: the current year from the top, the previous year at the bottom.
    const int hauteurPrecedente = 2 * KHauteurLigneScola + KMargeScola;
    PanelScolarite->setGeometry(0, hautContenu, largeur, std::max(0, height() - hautContenu));
    PanelModaliteAdmission->setGeometry(0, 0, largeur, KHauteurLigneScola);
    LabelModAdm->setGeometry(KMargeScola, 0, KLargeurLibelleScola, KHauteurLigneScola);
    LabelAdmission->setGeometry(KMargeScola + KLargeurLibelleScola, 0,
                                std::max(0, largeur - KLargeurLibelleScola - 2 * KMargeScola), KHauteurLigneScola);
    // With no promotion, TD or option text, the three panels are hidden and the previous year
    // moves up into their place.
    const bool avecPromotions =
        !LabelPromotion->text().isEmpty() || !LabelTD->text().isEmpty() || !LabelOptions->text().isEmpty();
    PanelPromotionTD->setVisible(avecPromotions);
    PanelListeAffectations->setVisible(avecPromotions);
    PanelBoutonsRadio->setVisible(avecPromotions);
    // The three labels stand side by side, so the tallest sets the height, with one line as the
    // minimum.
    const int hauteurPromotions =
        avecPromotions ? std::max({HauteurTexte(LabelPromotion), HauteurTexte(LabelTD), HauteurTexte(LabelOptions),
                                   KHauteurLigneScola})
                       : 0;
    PanelPromotionTD->setGeometry(0, PanelModaliteAdmission->geometry().bottom() + 1, largeur, hauteurPromotions);
    // With a width of 400 each third is (400 - 10) / 3 = 130. Above 200 the TD label stops
    // growing, while the options still start at two thirds.
    const int tiers = std::max(0, (largeur - 2 * KMargeScola) / 3);
    LabelPromotion->setGeometry(KMargeScola, 0, tiers, hauteurPromotions);
    LabelTD->setGeometry(KMargeScola + tiers, 0, std::min(tiers, KLargeurMaxTD), hauteurPromotions);
    LabelOptions->setGeometry(KMargeScola + 2 * tiers, 0, tiers, hauteurPromotions);
    for (QLabel* l : {LabelPromotion, LabelTD, LabelOptions})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Half the radio buttons' height is left above the list, as they straddle its top edge. With
    // one line of promotions: 20 + 20 + 10 + 5 = 55.
    const int hautListe = PanelPromotionTD->y() + hauteurPromotions + KHauteurRadios / 2 + KMargeScola;
    const int largeurListe = std::max(0, largeur - 2 * KMargeScola);
    // What the frame may take once the previous year and the bottom reserve are set aside: in a
    // panel 300 high, 300 - 55 - 45 - 18 = 182.
    const int place = std::max(0, PanelScolarite->height() - hautListe - hauteurPrecedente - KReserveBas);
    int hauteurFrame = 0;
    if (FFrameHistorique) {
        // Only the width is set here; Retailler receives the room available, and the height is
        // read back after it because the panels below are placed from the real one.
        FFrameHistorique->resize(std::max(0, largeurListe - 2), FFrameHistorique->height());
        FFrameHistorique->Retailler(place);
        hauteurFrame = FFrameHistorique->height();
    }
    if (FFrameListeAffectations) {
        FFrameListeAffectations->resize(std::max(0, largeurListe - 2), FFrameListeAffectations->height());
        FFrameListeAffectations->Retailler(place);
        hauteurFrame = FFrameListeAffectations->height();
    }
    // The list panel wraps the frame: a pixel on each side, and at the top the half of the radio
    // buttons that overlaps it. A frame 100 high gives 100 + 10 + 2 = 112.
    PanelListeAffectations->setGeometry(KMargeScola, hautListe, largeurListe, hauteurFrame + KHauteurRadios / 2 + 2);
    PanelChangements->setGeometry(1, KHauteurRadios / 2 + 1, std::max(0, largeurListe - 2), hauteurFrame);
    PanelBoutonsRadio->setGeometry(KMargeScola * 3, hautListe - KHauteurRadios / 2 + 1,
                                   std::max(0, largeurListe - 4 * KMargeScola), KHauteurRadios);
    const int moitie = PanelBoutonsRadio->width() / 2;
    BtnListeAffectation->setGeometry(0, 0, moitie, KHauteurRadios);
    BtnHistorique->setGeometry(moitie, 0, moitie, KHauteurRadios);
    // The radio panel overlaps the list panel, its sibling, and has to be above it to be seen
    // whole and clicked.
    PanelBoutonsRadio->raise();

    // The previous year follows the list. With a list from 55 and 112 high it starts at 55 + 112 +
    // 5 = 172; without promotions it starts at 20 + 5 = 25, just under the admission line.
    const int hautPrecedente = avecPromotions ? PanelListeAffectations->geometry().bottom() + 1 + KMargeScola
                                              : PanelPromotionTD->y() + KMargeScola;
    PanelAnneePrecedente->setGeometry(0, hautPrecedente, largeur, hauteurPrecedente);
    TitreAnneePrecedente->setGeometry(KMargeScola, 0, std::max(0, gaucheCrayon - 6 - KMargeScola), KHauteurLigneScola);
    BtnCrayon2->setGeometry(gaucheCrayon, 0, KTailleCrayonScola, KTailleCrayonScola);
    lblFormationAnt->setGeometry(KMargeScola, KHauteurLigneScola, KLargeurLibelleScola, KHauteurLigneScola);
    Labelcursus->setGeometry(KMargeScola + KLargeurLibelleScola, KHauteurLigneScola,
                             std::max(0, largeur - KLargeurLibelleScola - 2 * KMargeScola), KHauteurLigneScola);
}

} // namespace orv

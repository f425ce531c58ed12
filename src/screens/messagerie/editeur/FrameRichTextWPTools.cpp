/*
 * Builds the letter editor's frame and keeps three things in step: the letter (a TCourrier), the
 * editor showing one of its two documents, and the controls around them. The constructor makes the
 * widgets and wires them while there is no letter yet; InstallerCourrier, run later from the
 * derived class, creates it and binds it. Page settings go from the letter through AppliquerPage
 * to the editor and rulers, and user actions change the letter and report through DocumentChange.
 * FPiedEnEdition, the shared state, says whether the editor holds the footer or the body, and the
 * page layout and painting depend on it.
 */
#include "screens/messagerie/editeur/FrameRichTextWPTools.h"

#include "controls/anciens/OzmSpeedButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "mail/courrier/Courrier.h"
#include "mail/courrier/PeintreCourrier.h"
#include "mail/orthographe/ModuleCorrecteurOrthographique.h"
#include "mail/orthographe/SurligneurOrthographe.h"
#include "mail/rubriques/BaliseIgnore.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/rubriques/Rubriques.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/editeur/BarreOutilsEditeur.h"
#include "screens/messagerie/editeur/DialogueOrthographe.h"
#include "screens/messagerie/editeur/Messages.h"
#include "screens/messagerie/editeur/RegleEditeur.h"
#include "screens/messagerie/editeur/internal/EditeurCourrier.h"
#include "screens/messagerie/editeur/MenuRubriquesEditeur.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orv {

using namespace editeurcourrier;

namespace {

// Thickness in pixels of the frame's two scroll bars. DisposerPanelEditeur takes it off the
// editor's width or height when the bar on that side is shown.
constexpr int LargeurBarre = 19;
// From the paper's bottom edge to the footer's last line, as the printed pages have it.
constexpr double DistancePied = 48.0;

// Shifts a colour's HSL saturation and lightness by the given amounts, keeping its hue. The sums
// are held within 0 to 1, because QColor::fromHslF refuses values outside that range: a lightness
// of 0.98 raised by 0.07 gives 1.0, not 1.05.
QColor Nuance(int32_t ACouleur, double ASaturation, double ALuminance)
{
    const QColor c = QColorDeCouleur(ACouleur).toHsl();
    const auto borne = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromHslF(c.hslHueF(), borne(c.hslSaturationF() + ASaturation), borne(c.lightnessF() + ALuminance));
}

// A filter of the open dialog from "text|pattern" pairs: "text (pattern)" entries.
QString FiltreQt(const QString& AFiltre)
{
    // Pieces are read in pairs: "A|*.a;*.b|C|*.c" becomes "A (*.a *.b);;C (*.c)", since Qt
    // separates patterns with spaces and entries with ";;".
    const QStringList morceaux = AFiltre.split(u'|');
    QStringList r;
    // The test on i + 1 drops a last text that has no pattern: with three pieces, one entry comes
    // out.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2)
        r << QStringLiteral("%1 (%2)").arg(morceaux.at(i), QString(morceaux.at(i + 1)).replace(u';', u' '));
    return r.join(QStringLiteral(";;"));
}

} // namespace

// Courrier() gives null throughout this constructor, even for a derived frame, because a virtual
// call made from a base constructor does not reach the derived override. Whatever needs the letter
// therefore waits for InstallerCourrier, or sits in a lambda that asks for the letter when it
// runs.
TFrameRichTextWPTools::TFrameRichTextWPTools(QWidget* AParent, TSXbsSkinData* ASkinData)
    : TSXSkinFrame(AParent, ASkinData)
{
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    PanelContainer = new QWidget(this);
    racine->addWidget(PanelContainer);
    auto* grille = new QGridLayout(PanelContainer);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setSpacing(0);

    PanelEditeur = new QWidget(PanelContainer);
    // release() gives up the owning pointer at once and leaves the widget to the parent passed to
    // its constructor, so the frame's public pointers own nothing and must not be deleted.
    WPRichText1 = FairePossede<TEditeurCourrier>(PanelEditeur).release();
    HorzScrollBar = FairePossede<TSXbsSkinScrollBar>(Qt::Horizontal, PanelEditeur).release();
    VertScrollBar = FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, PanelEditeur).release();
    // A provisional range: MettreAJourBarres copies the editor's real one as soon as there is
    // something to scroll.
    HorzScrollBar->setRange(0, 100);
    VertScrollBar->setRange(0, 100);
    // Hidden explicitly, or Qt would show both bars together with their panel. The layout code
    // reads this same state through isHidden.
    HorzScrollBar->hide();
    VertScrollBar->hide();
    // The panel has no layout manager; its resize events, caught in eventFilter, are what place
    // the editor and the bars.
    PanelEditeur->installEventFilter(this);

    WPToolBar1 = FairePossede<TBarreOutilsEditeur>(WPRichText1, PanelContainer).release();
    WPRuler1 = FairePossede<TRegleEditeur>(Qt::Horizontal, WPRichText1, PanelContainer).release();
    // The horizontal ruler spans both grid columns while the editor starts after the vertical
    // ruler, so its origin is moved by one ruler thickness to line up with the page.
    WPRuler1->SetDecalageEditeur(TRegleEditeur::Epaisseur);
    WPVertRuler1 = FairePossede<TRegleEditeur>(Qt::Vertical, WPRichText1, PanelContainer).release();
    grille->addWidget(WPToolBar1, 0, 0, 1, 2);
    grille->addWidget(WPRuler1, 1, 0, 1, 2);
    grille->addWidget(WPVertRuler1, 2, 0);
    grille->addWidget(PanelEditeur, 2, 1);
    // The editor's cell takes the spare room in both directions; the toolbar and the rulers keep
    // the size they ask for.
    grille->setRowStretch(2, 1);
    grille->setColumnStretch(1, 1);
    ConstruireBarre();

    PopupMenuInsererRubrique = FairePossede<TSXPopupMenu>(this).release();
    PopupMenuInsererRubrique->MenuItemHeight = 20;
    PopupMenuInsererRubrique->SeparatorHeight = 21;
    PopupMenuInsererRubrique->FlatMenu = true;
    PopupMenuInsererRubrique->UseSystemFont = false;
    PopupMenuInsererRubrique->FontName = QStringLiteral("Arial");
    PopupMenuInsererRubrique->FontSize = 9;

    // The editor's scrolling drives the frame's bars, and the bars the editor.
    for (QScrollBar* interne : {WPRichText1->horizontalScrollBar(), WPRichText1->verticalScrollBar()}) {
        // Range and value are both followed: a page that grows changes the range without moving
        // the view, and the caret can scroll the view without changing the range.
        connect(interne, &QScrollBar::rangeChanged, this, [this] { MettreAJourBarres(); });
        connect(interne, &QScrollBar::valueChanged, this, [this] { MettreAJourBarres(); });
    }
    // Moving the editor's own bar comes back through its valueChanged to MettreAJourBarres, where
    // a signal blocker on the frame's bar ends the round trip.
    connect(HorzScrollBar, &QScrollBar::valueChanged, this,
            [this](int AValeur) { WPRichText1->horizontalScrollBar()->setValue(AValeur); });
    connect(VertScrollBar, &QScrollBar::valueChanged, this,
            [this](int AValeur) { WPRichText1->verticalScrollBar()->setValue(AValeur); });

    WPRichText1->OnPeindrePage = [this](QPainter& APeintre, int APage) { PeindrePage(APeintre, APage); };
    WPRichText1->OnClicDroit = [this](const QPoint& AGlobal) { ClicDroitEditeur(AGlobal); };
    // Returns true only when the letter has handled the shortcut. Keys without Ctrl, or outside A
    // to Z, are turned away before the letter is asked.
    WPRichText1->OnTouche = [this](QKeyEvent& AEvenement) {
        TCourrier* lettre = Courrier();
        if (!lettre || !(AEvenement.modifiers() & Qt::ControlModifier) || AEvenement.key() < Qt::Key_A ||
            AEvenement.key() > Qt::Key_Z)
            return false;
        // The control character of the letter key: Ctrl+G is 7.
        QChar touche(char16_t(AEvenement.key() - Qt::Key_A + 1));
        // textCursor() returns a copy, so what the letter does to the cursor's position or
        // selection reaches the editor only through setTextCursor below.
        QTextCursor c = WPRichText1->textCursor();
        if (!lettre->GereRaccourci(touche, c))
            return false;
        WPRichText1->setTextCursor(c);
        // With no selection, a format switched by the shortcut exists only on the cursor. Giving
        // it to the editor makes the next typed character use it, and the toolbar is refreshed
        // afterwards so that it reads the new state.
        WPRichText1->setCurrentCharFormat(c.charFormat());
        WPToolBar1->Actualiser();
        return true;
    };
    DemanderFichierImage = [this](const QString& AFiltre) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), FiltreQt(AFiltre));
    };
    // The closing message is part of this default and does not depend on Executer's result, so it
    // also appears when no misspelt word was found. A caller that sets its own function replaces
    // the message along with the dialog's run.
    ExecuterDialogueOrthographe = [](TDialogueOrthographe& ADialogue) {
        ADialogue.Executer();
        OzmMessage(true, TxtVerificationTerminee(), TxtTitreOrthographe(), TOzMMsgDlgType::MDTInformation, MDBOK);
    };

    // The three options are on by default. This call must follow ConstruireBarre, because it sets
    // the visibility of the insert button made there.
    SetSXOptionsRichText(TypeSXOptionRichText::SXORT_InsertionBalise | TypeSXOptionRichText::SXORT_AvecRulers |
                         TypeSXOptionRichText::SXORT_AvecToolBar);
    SetPetiteTailleNumberRuler(true);
    // The skin's later changes; the first is applied once the letter is there (InstallerCourrier).
    Evenements().OnPostInitSkinData = [this](TSXbsSkinData* ASkin) { AppliquerSkin(ASkin); };
}

TFrameRichTextWPTools::~TFrameRichTextWPTools()
{
    // The editor shows a document of the letter's: it is given one of its own before the letter
    // goes, so that it never holds a freed one.
    if (WPRichText1)
        WPRichText1->setDocument(new QTextDocument(WPRichText1));
    // The letter is released here, once the editor has let go of its document and while the child
    // widgets still exist: QWidget deletes its children later, in the base destructor.
    FCourrier = nullptr;
}

void TFrameRichTextWPTools::ConstruireBarre()
{
    SBCadreAdresse = FairePossede<TOzmSpeedButton>(WPToolBar1).release();
    // A group of its own in which no button need be down makes this an on/off switch;
    // SBCadreAdresseClick reads its Down state after the click.
    SBCadreAdresse->SetGroupIndex(1);
    SBCadreAdresse->SetAllowAllUp(true);
    SBCadreAdresse->SetFlat(true);
    SBCadreAdresse->SetCaption(QStringLiteral("\u2709"));
    SBCadreAdresse->setFixedSize(24, 22);
    SBCadreAdresse->setToolTip(Txt_(u"LettreTypeHintCadreAdresse"));
    SBCadreAdresse->OnClick = [this](TOzmSpeedButton&) { SBCadreAdresseClick(); };
    WPToolBar1->AjouterControle(SBCadreAdresse);

    BtnInsererRubrique = FairePossede<TOzmSpeedButton>(WPToolBar1).release();
    QFont gras = BtnInsererRubrique->font();
    gras.setBold(true);
    BtnInsererRubrique->setFont(gras);
    BtnInsererRubrique->SetFlat(true);
    BtnInsererRubrique->SetCaption(Txt_(u"LettreTypeInserer"));
    BtnInsererRubrique->setToolTip(Txt_(u"LettreTypeHintInsererRubrique"));
    // As wide as its caption in its font, and 40 more.
    BtnInsererRubrique->setFixedSize(QFontMetrics(gras).horizontalAdvance(BtnInsererRubrique->Caption()) + 40, 22);
    BtnInsererRubrique->OnClick = [this](TOzmSpeedButton&) { BtnInsererRubriqueClick(); };
    WPToolBar1->AjouterControle(BtnInsererRubrique);

    const auto bouton = [this](const char* AImage, const QString& AIndice, std::function<void()> AClic) {
        TSXFlatBoutonImage* b = FairePossede<TSXFlatBoutonImage>(WPToolBar1).release();
        // The picture is set before the size is fixed below, as the size to keep is the one the
        // button has with its picture.
        b->SetGraphic(BandeDeSixCellules(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QString::fromLatin1(AImage))));
        b->setToolTip(AIndice);
        b->OnClick = std::move(AClic);
        // The bar's row gives a widget the room it asks for, and a picture button asks for none:
        // it keeps its picture's cell, or it would be laid out with no room to click in.
        b->setFixedSize(b->size());
        WPToolBar1->AjouterControle(b);
        return b;
    };
    // These pictures are loaded without the skin's colours. AppliquerSkin and
    // MettreAJourImageOrientation load them again by the same resource names, so a renamed
    // resource must be changed in both places.
    BtnABC = bouton("CorrecteurOrthographe", TxtCorrecteur(), [this] { LancerLeCorrecteur(); });
    BtnInsertImage = bouton("InsererImage", TxtInsererImage(), [this] { BtnInsertImageClick(); });
    BtnOrientation = bouton("btnPaysage", TxtOrientation(), [this] { BtnOrientationClick(); });
    BtnInsertPiedDePage = bouton("InsererPiedPage", TxtPiedDePage(), [this] { BtnInsertPiedDePageClick(); });

    CheckBoxEnteteEtablissement = FairePossede<TSXSkinCheckBox>(WPToolBar1).release();
    CheckBoxEnteteEtablissement->SetCaption(Txt_(u"LettreTypeAvecEntete"));
    CheckBoxEnteteEtablissement->setToolTip(Txt_(u"LettreTypeHintEnteteEtablissement"));
    CheckBoxEnteteEtablissement->OnClick = [this](TSXCustomCBRB&) { CheckBoxEnteteEtablissementClick(); };
    WPToolBar1->AjouterControle(CheckBoxEnteteEtablissement);
}

// Must run from the derived constructor, when CreerCourrier and DonnerCourrier already reach the
// derived class. If no letter or no document results, FConstruit stays false and later skin
// changes are ignored.
void TFrameRichTextWPTools::InstallerCourrier()
{
    CreerCourrier();
    TCourrier* lettre = Courrier();
    if (!lettre || !lettre->Document())
        return;
    WPRichText1->setDocument(lettre->Document());
    // A new letter's page has the frame's side margins.
    lettre->Page().MargeGauche = MargeDefautTwips;
    // Set before MiseAJourControleSelonCourrier, which passes the margins on to the editor through
    // AppliquerPage.
    lettre->Page().MargeDroite = MargeDefautTwips;
    // Body and footer report alike, whichever the editor shows. Qt emits contentsChanged for
    // formatting as well as for typed text, so a change of style is reported too.
    connect(lettre->Document(), &QTextDocument::contentsChanged, this, [this] { DocumentChange(); });
    connect(lettre->Pied(), &QTextDocument::contentsChanged, this, [this] { DocumentChange(); });
    // Must come before AppliquerSkin below, which does nothing while this flag is false.
    FConstruit = true;
    MiseAJourControleSelonCourrier();
    if (TSXbsSkinData* skin = SXSkinInformations().GetSXSkinData())
        AppliquerSkin(skin);
}

// The one way out for "the letter changed". The two documents' signals arrive here, and the
// actions that alter the letter without touching its text, such as the orientation, call it
// themselves.
void TFrameRichTextWPTools::DocumentChange()
{
    if (OnChangeText)
        OnChangeText();
}

// Paper size in 96-dpi units: an inch has 1440 twips, so 15 twips make one unit. A4 at 11906 by
// 16838 twips gives about 793.7 by 1122.5.
QSizeF TFrameRichTextWPTools::PapierUnites() const
{
    const TCourrier* lettre = Courrier();
    const TPageRtf page = lettre ? lettre->Page() : TPageRtf{};
    double largeur = page.LargeurPapier / 15.0;
    double hauteur = page.HauteurPapier / 15.0;
    // A missing or negative size falls back to A4, so that the page has an area even without a
    // usable setting.
    if (largeur <= 0 || hauteur <= 0)
        largeur = 793.7, hauteur = 1122.5;
    // Swaps the sides when the flag and the shape disagree: landscape with width below height, or
    // portrait with width above it. The result is right whether or not the letter's paper is
    // already stored turned. With 793.7 by 1122.5 and Paysage true, the sides become 1122.5 by
    // 793.7.
    if (page.Paysage == (largeur < hauteur))
        std::swap(largeur, hauteur);
    return QSizeF(largeur, hauteur);
}

// Run this after any change to the letter's page or to FPiedEnEdition; the editor does not follow
// either by itself. Without a letter it changes nothing.
void TFrameRichTextWPTools::AppliquerPage()
{
    TCourrier* lettre = Courrier();
    if (!lettre)
        return;
    const TPageRtf& p = lettre->Page();
    const QMarginsF marges(p.MargeGauche / 15.0, p.MargeHaut / 15.0, p.MargeDroite / 15.0, p.MargeBas / 15.0);
    const QSizeF papier = PapierUnites();
    // The footer keeps the text's width whether it is edited or drawn at the foot of the pages.
    QTextDocument* pied = lettre->Pied();
    if (FPiedEnEdition) {
        WPRichText1->SetPage(papier, marges, false);
    } else {
        WPRichText1->SetPage(papier, marges, true);
        // Laying out the footer marks its document as modified. The flag is noted here and put
        // back at the end, so that a mere change of page does not make the footer look edited.
        const bool modifie = pied->isModified();
        QTextFrameFormat cadre = pied->rootFrame()->frameFormat();
        cadre.setLeftMargin(marges.left());
        cadre.setRightMargin(marges.right());
        // With no space above or below, the footer's height is that of its lines alone, which
        // PeindrePage relies on to place it.
        cadre.setTopMargin(0);
        cadre.setBottomMargin(0);
        pied->rootFrame()->setFrameFormat(cadre);
        pied->setDocumentMargin(0);
        pied->setTextWidth(papier.width());
        pied->setModified(modifie);
    }
    WPRuler1->update();
    WPVertRuler1->update();
    MettreAJourBarres();
}

// SetEditable also sets the toolbar's visibility, so of the two calls the later one decides it.
void TFrameRichTextWPTools::SetSXOptionsRichText(TypeSXOptionsRichText AOptions)
{
    FSXOptionsRichText = AOptions;
    BtnInsererRubrique->setVisible(AOptions.testFlag(TypeSXOptionRichText::SXORT_InsertionBalise));
    WPRuler1->setVisible(AOptions.testFlag(TypeSXOptionRichText::SXORT_AvecRulers));
    WPVertRuler1->setVisible(AOptions.testFlag(TypeSXOptionRichText::SXORT_AvecRulers));
    WPToolBar1->setVisible(AOptions.testFlag(TypeSXOptionRichText::SXORT_AvecToolBar));
}

void TFrameRichTextWPTools::SetEditable(bool AEditable)
{
    WPRuler1->setEnabled(AEditable);
    WPVertRuler1->setEnabled(AEditable);
    WPToolBar1->setVisible(AEditable);
    WPRichText1->setReadOnly(!AEditable);
    // Disabling this button also turns off the right-click menu, since ClicDroitEditeur tests it.
    BtnInsererRubrique->setEnabled(AEditable);
    SBCadreAdresse->setEnabled(AEditable);
}

void TFrameRichTextWPTools::SetPetiteTailleNumberRuler(bool A)
{
    WPRuler1->SetPetitsNombres(A);
    WPVertRuler1->SetPetitsNombres(A);
}

// Empties the document the editor shows at that moment, which is the footer while it is being
// edited.
void TFrameRichTextWPTools::Clear()
{
    WPRichText1->clear();
    AppliquerPage();
}

// Goes from the letter to the controls, the opposite way to AppliquerOptionPage. Call it after
// reading another letter, or the toggles, the page and the orientation picture keep showing the
// previous one.
void TFrameRichTextWPTools::MiseAJourControleSelonCourrier()
{
    const TCourrier* lettre = Courrier();
    if (!lettre)
        return;
    CheckBoxEnteteEtablissement->InitialiserChecked(lettre->EnteteEtablissement());
    SBCadreAdresse->SetDown(lettre->EnveloppeAFenetre());
    // A letter read anew brings its own page.
    AppliquerPage();
    MettreAJourImageOrientation();
}

// ---- merge tags ---------------------------------------------------------------------------

void TFrameRichTextWPTools::RemplirMenuRubriques()
{
    // The menu is rebuilt at each opening. Clearing comes before the letter test, so without a
    // letter no old entry stays to be picked.
    PopupMenuInsererRubrique->clear();
    TCourrier* lettre = Courrier();
    if (!lettre)
        return;
    // The catalogue is prepared before it is read, here and in ConstruireBaliseIgnore.
    lettre->InitRubriques();
    TMenuRubriquesEditeur menu(*PopupMenuInsererRubrique, [this](TRubriqueItem* AItem) { ChoisirRubrique(AItem); });
    lettre->RubriquesCourrier().FillMenu(menu);
    PopupMenuInsererRubrique->MenuAdded();
}

// The derived frame's hook runs first, so that what it prepares is there when the menu is filled.
void TFrameRichTextWPTools::MontrerMenu(const QPoint& AGlobal)
{
    AvantMenuRubriques();
    RemplirMenuRubriques();
    PopupMenuInsererRubrique->Popup(AGlobal);
}

void TFrameRichTextWPTools::BtnInsererRubriqueClick()
{
    // Under the button, from its left edge.
    MontrerMenu(BtnInsererRubrique->mapToGlobal(QPoint(0, BtnInsererRubrique->height())));
}

void TFrameRichTextWPTools::ClicDroitEditeur(const QPoint& AGlobal)
{
    if (BtnInsererRubrique->isEnabled())
        MontrerMenu(AGlobal);
}

// Envelope and signature are placed by the letter itself; plain and table tags go in as text at
// the caret. An item of another type leaves at once, without marking the document or moving the
// focus.
void TFrameRichTextWPTools::ChoisirRubrique(TRubriqueItem* AItem)
{
    TCourrier* lettre = Courrier();
    if (!AItem || !lettre)
        return;
    switch (AItem->TypeBalise()) {
    case EnumTypeBalise::TB_EnveloppeFenetre:
        lettre->InsererEnveloppeAdresse(AItem->Rubriques());
        // The envelope's block may have narrowed the margins.
        AppliquerPage();
        break;
    case EnumTypeBalise::TB_Signature:
        lettre->InsererSignature();
        break;
    case EnumTypeBalise::TB_SimpleTexte:
    case EnumTypeBalise::TB_Tableau:
        // The cursor is a copy, but its edits act on the document itself. The tag replaces any
        // selected text, and goes into the footer while that is being edited.
        WPRichText1->textCursor().insertText(AItem->BaliseAInserer());
        break;
    default:
        return;
    }
    WPRichText1->document()->setModified(true);
    WPRichText1->viewport()->update();
    WPRichText1->setFocus();
}

// ---- envelope, header, orientation, footer, picture -------------------------------------

void TFrameRichTextWPTools::SBCadreAdresseClick()
{
    AppliquerOptionPage(SBCadreAdresse->Down(), &TCourrier::EnveloppeAFenetre, &TCourrier::SetEnveloppeAFenetre);
}

void TFrameRichTextWPTools::CheckBoxEnteteEtablissementClick()
{
    AppliquerOptionPage(CheckBoxEnteteEtablissement->Checked(), &TCourrier::EnteteEtablissement,
                        &TCourrier::SetEnteteEtablissement);
}

// Shared by the two toggles, which pass the letter's getter and setter as member pointers. The
// control has already changed when this runs, so its new state is the value wanted.
void TFrameRichTextWPTools::AppliquerOptionPage(bool AValeur, bool (TCourrier::*ALire)() const,
                                                void (TCourrier::*AEcrire)(bool))
{
    TCourrier* lettre = Courrier();
    if (!lettre)
        return;
    // Compared before writing, so that a control already in agreement with the letter does not
    // report a change.
    const bool change = AValeur != (lettre->*ALire)();
    if (change)
        (lettre->*AEcrire)(AValeur);
    // The letter is refreshed and the view repainted even when the value is unchanged. The repaint
    // is needed because the envelope window and the header are painted over the page and are not
    // part of the document.
    lettre->Actualiser();
    WPRichText1->viewport()->update();
    // No word changed, but the letter did: whoever keeps it learns it as of a typed change.
    if (change)
        DocumentChange();
}

void TFrameRichTextWPTools::BtnOrientationClick()
{
    TCourrier* lettre = Courrier();
    if (!lettre)
        return;
    // Only the flag turns; the stored paper size is left alone and PapierUnites swaps the sides
    // when the page is applied.
    lettre->Page().Paysage = !lettre->Page().Paysage;
    // The page is written with the body: the body counts as changed, or the letter would be left
    // unstored with its new orientation.
    lettre->Document()->setModified(true);
    AppliquerPage();
    MettreAJourImageOrientation();
    // Marking a document as modified does not emit contentsChanged, so the change is reported by
    // hand.
    DocumentChange();
}

void TFrameRichTextWPTools::MettreAJourImageOrientation()
{
    const TCourrier* lettre = Courrier();
    // The picture names the orientation the button switches to.
    FImageOrientation = lettre && lettre->Page().Paysage ? QStringLiteral("btnPortrait") : QStringLiteral("btnPaysage");
    // Loaded afresh each time because the recolouring works on the image itself, starting from the
    // reference colours; an image already recoloured would not match them.
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, FImageOrientation);
    if (const TSXbsSkinData* skin = SXSkinInformations().GetSXSkinData(); skin && skin->AvecSkin())
        skin->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, true);
    BtnOrientation->SetGraphic(BandeDeSixCellules(image));
}

void TFrameRichTextWPTools::BtnInsertPiedDePageClick()
{
    TCourrier* lettre = Courrier();
    if (!lettre)
        return;
    const QTextDocument* corps = lettre->Document();
    QTextDocument* pied = lettre->Pied();
    // In both directions the flag changes before setDocument and AppliquerPage, since the page
    // layout and PeindrePage choose by it.
    if (!FPiedEnEdition) {
        // The footer of every page in the editor, the caret in it.
        FPiedEnEdition = true;
        // Repainting is held back until the footer has its page, so that it is not drawn with the
        // body's layout.
        WPRichText1->setUpdatesEnabled(false);
        WPRichText1->setDocument(pied);
        AppliquerPage();
        WPRichText1->setUpdatesEnabled(true);
        QTextCursor c(pied);
        c.movePosition(QTextCursor::End);
        WPRichText1->setTextCursor(c);
    } else {
        FPiedEnEdition = false;
        WPRichText1->setDocument(const_cast<QTextDocument*>(corps));
        AppliquerPage();
        // A cursor made from a document stands at its start, so the caret returns to the top of
        // the body and not to where it was.
        WPRichText1->setTextCursor(QTextCursor(lettre->Document()));
    }
    WPRichText1->ensureCursorVisible();
    WPToolBar1->Actualiser();
    WPRichText1->setFocus();
}

void TFrameRichTextWPTools::BtnInsertImageClick()
{
    // Two "text|pattern" pairs joined by a bar, the form FiltreQt splits again for the default
    // file dialog.
    const QString filtre = Txt_(u"ConstFiltreBmp") + u'|' + Txt_(u"ConstFiltreJpg");
    const QString fichier = DemanderFichierImage ? DemanderFichierImage(filtre) : QString();
    if (fichier.isEmpty())
        return;
    // Nowhere to put it: a read-only text has no active paragraph.
    if (WPRichText1->isReadOnly() || !WPRichText1->textCursor().block().isValid())
        return;
    QImage image;
    // A file that cannot be read as a picture is dropped without a message, and the document stays
    // as it was.
    if (!image.load(fichier) || image.isNull())
        return;
    WPRichText1->setFocus();
    QTextDocument* d = WPRichText1->document();
    // The number comes from the count of formats in the document and may already be in use, hence
    // the search below. With 11 formats the name is "image12", then "image12_2", "image12_3" and
    // so on until one is free. Reusing a name would replace the picture already stored under it.
    const QString nom = QStringLiteral("image%1").arg(d->allFormats().size() + 1);
    QString unique = nom;
    for (int i = 2; d->resource(QTextDocument::ImageResource, QUrl(unique)).isValid(); ++i)
        unique = nom + u'_' + QString::number(i);
    d->addResource(QTextDocument::ImageResource, QUrl(unique), image);
    QTextImageFormat f;
    f.setName(unique);
    // At its size on a screen of 96 dpi.
    const double dpi = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    // Each axis uses its own resolution, turned from dots per metre to dots per inch by 0.0254. At
    // 11811 dots per metre, about 300 dpi, 1200 pixels become about 384 units; without a
    // resolution 96 is assumed and pixels count one for one.
    f.setWidth(image.width() * 96.0 / dpi);
    f.setHeight(image.height() * 96.0 / (image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0));
    WPRichText1->textCursor().insertImage(f);
}

// ---- painting -----------------------------------------------------------------------------

void TFrameRichTextWPTools::PeindrePage(QPainter& APeintre, int APage) const
{
    // While the footer is being edited the editor shows that document itself, so the extras of the
    // body's pages are left out.
    const TCourrier* lettre = Courrier();
    if (!lettre || FPiedEnEdition)
        return;
    const QSizeF papier = PapierUnites();
    if (lettre->EnveloppeAFenetre() || lettre->EnteteEtablissement()) {
        // The letter's painters draw on the print engine's canvas, replayed here at 96 dpi.
        TPageEnregistree page(QSize(int(std::lround(papier.width())), int(std::lround(papier.height()))), 96);
        {
            // The canvas lives in a block of its own, so it is destroyed and the recording is over
            // before the page is replayed.
            TCanevasImp canevas(page);
            if (lettre->EnveloppeAFenetre())
                DessineCadreAdresse(canevas, APage, 96, 96, false);
            if (lettre->EnteteEtablissement())
                lettre->EcrireLogo(canevas, APage, 96, 96, false);
        }
        page.Rejouer(APeintre, 1.0);
    }
    QTextDocument* pied = lettre->Pied();
    if (pied && !pied->isEmpty()) {
        APeintre.save();
        // The footer's bottom is fixed and a taller footer grows upwards: on paper 1122.5 high, a
        // footer of 40 starts at 1122.5 - 48 - 40 = 1034.5. The painter is shifted for this, hence
        // the save and restore around it.
        APeintre.translate(0, papier.height() - DistancePied - pied->size().height());
        pied->drawContents(&APeintre);
        APeintre.restore();
    }
}

// ---- spell checking -----------------------------------------------------------------------

Possede<TBaliseIgnore> TFrameRichTextWPTools::ConstruireBaliseIgnore() const
{
    // Without a letter the list stays empty and the result is still a valid object, so callers
    // need no null test.
    QStringList balises;
    if (TCourrier* lettre = Courrier()) {
        lettre->InitRubriques();
        lettre->RubriquesCourrier().RemplirListeBalises(balises);
    }
    return FairePossede<TBaliseIgnore>(balises);
}

void TFrameRichTextWPTools::ConnecterCorrecteur()
{
    TCourrier* lettre = Courrier();
    if (!lettre)
        return;
    // Applies to whichever document the editor shows, body or footer; any selection is lost.
    WPRichText1->setTextCursor(QTextCursor(WPRichText1->document()));
    const TModuleCorrecteurOrthographique& module = DonnerCorrecteurOrthographique();
    // One highlighter a document, made once; the document owns it.
    if (!FSurligneur)
        FSurligneur = FairePossede<TSurligneurOrthographe>(lettre->Document(), module).release();
    // The two pointers are kept for the frame's life while the documents own the highlighters, so
    // the letter must keep the same two documents as long as the frame uses it.
    if (!FSurligneurPied)
        FSurligneurPied = FairePossede<TSurligneurOrthographe>(lettre->Pied(), module).release();
    // Rebuilt at each call, so tags added to the catalogue since are taken in. Each highlighter
    // receives an object of its own, as it takes ownership. Both have their tags before they are
    // switched on, so that no tag is marked as misspelt.
    FSurligneur->SetBalisesIgnorees(ConstruireBaliseIgnore());
    FSurligneurPied->SetBalisesIgnorees(ConstruireBaliseIgnore());
    FSurligneur->SetActif(true);
    FSurligneurPied->SetActif(true);
}

void TFrameRichTextWPTools::LancerLeCorrecteur()
{
    ConnecterCorrecteur();
    // No highlighter means that ConnecterCorrecteur found no letter, so this test also covers the
    // use of Courrier() further down.
    if (!FSurligneur)
        return;
    const TModuleCorrecteurOrthographique& module = DonnerCorrecteurOrthographique();
    if (!module.Disponible()) {
        // Without it every word would pass: the user is told rather than reassured.
        OzmMessage(true, TxtDictionnaireAbsent(module.CheminDictionnaire()), TxtTitreOrthographe(),
                   TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    // The ignored tags are borrowed from the highlighter of the document on screen and stay its
    // property, so they must not be replaced while the dialog is running.
    const TBaliseIgnore* ignore =
        WPRichText1->document() == Courrier()->Pied() ? FSurligneurPied->BalisesIgnorees() : FSurligneur->BalisesIgnorees();
    // The dialog lives on the stack and ends with this method: a function put in
    // ExecuterDialogueOrthographe must finish with it before returning and must not keep the
    // reference.
    TDialogueOrthographe dialogue(*WPRichText1, DonnerCorrecteurOrthographique(), ignore, this);
    if (ExecuterDialogueOrthographe)
        ExecuterDialogueOrthographe(dialogue);
}

// ---- scroll bars and skin -----------------------------------------------------------------

void TFrameRichTextWPTools::MettreAJourBarres()
{
    // isHidden tells whether the bar itself was hidden, even when the whole frame is not on screen
    // yet; isVisible would then be false in both cases.
    const bool hAvant = !HorzScrollBar->isHidden();
    const bool vAvant = !VertScrollBar->isHidden();
    const auto suivre = [](TSXbsSkinScrollBar* ABarre, const QScrollBar* AInterne) {
        const int etendue = AInterne->maximum() - AInterne->minimum();
        // Nothing to scroll in this direction: the bar goes and keeps its old values, which are
        // replaced before it is shown again.
        if (etendue <= 0) {
            ABarre->hide();
            return;
        }
        // Without this, the new range or value would emit valueChanged and push a half-updated
        // position back into the editor.
        const QSignalBlocker bloqueur(ABarre);
        ABarre->setRange(0, AInterne->maximum());
        ABarre->setPageStep(AInterne->pageStep());
        ABarre->setSingleStep(AInterne->pageStep());
        ABarre->setValue(AInterne->value());
        ABarre->show();
    };
    suivre(HorzScrollBar, WPRichText1->horizontalScrollBar());
    suivre(VertScrollBar, WPRichText1->verticalScrollBar());
    // The panel is laid out again only when a bar has appeared or gone. Resizing the editor can
    // change its ranges and call this method again; the test stops that once the bars have
    // settled.
    if (hAvant != !HorzScrollBar->isHidden() || vAvant != !VertScrollBar->isHidden())
        DisposerPanelEditeur();
}

// Places the editor and the bars by hand. In a panel of 800 by 600 with both bars shown, the
// editor gets 781 by 581, the vertical bar starts at x = 781, the horizontal one at y = 581, and a
// 19-pixel corner stays free.
void TFrameRichTextWPTools::DisposerPanelEditeur()
{
    const QSize t = PanelEditeur->size();
    const int v = VertScrollBar->isHidden() ? 0 : LargeurBarre;
    const int h = HorzScrollBar->isHidden() ? 0 : LargeurBarre;
    WPRichText1->setGeometry(0, 0, t.width() - v, t.height() - h);
    VertScrollBar->setGeometry(t.width() - LargeurBarre, 0, LargeurBarre, t.height() - h);
    HorzScrollBar->setGeometry(0, t.height() - LargeurBarre, t.width() - v, LargeurBarre);
}

bool TFrameRichTextWPTools::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == PanelEditeur && AEvent->type() == QEvent::Resize) {
        // The editor takes its new size first, because its scroll ranges, which the bars copy
        // next, depend on it.
        DisposerPanelEditeur();
        MettreAJourBarres();
    }
    // The event is watched, not consumed: the base class still decides what becomes of it.
    return TSXSkinFrame::eventFilter(AObjet, AEvent);
}

void TFrameRichTextWPTools::AppliquerSkin(TSXbsSkinData* ASkinData)
{
    if (!FConstruit || !ASkinData)
        return;
    const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
    TSXPopupMenu& m = *PopupMenuInsererRubrique;
    // The menu's background is the skin's light colour made greyer and a little darker; its
    // gradient ends on the middle colour made stronger and a little lighter. A saturation of 0.2
    // lowered by 0.3 stops at 0.
    m.Color = Nuance(j.CouleurLight, -0.3, -0.07);
    m.EndGradientColor = Nuance(j.CouleurMoyen1, 0.3, 0.07);
    m.Degrade = true;
    m.BarWidth = 10;
    m.BarColor = QColorDeCouleur(j.CouleurMoyen1);
    m.SelectedColor = QColorDeCouleur(j.CouleurSombre);
    m.SelectedBorderColor = QColorDeCouleur(j.CouleurMoyen1);
    m.SeparatorColor = QColorDeCouleur(j.CouleurSombre);
    // The picture buttons in the skin's colours.
    const std::pair<TSXFlatBoutonImage*, QString> boutons[] = {
        {BtnABC, QStringLiteral("CorrecteurOrthographe")},
        {BtnInsertImage, QStringLiteral("InsererImage")},
        {BtnInsertPiedDePage, QStringLiteral("InsererPiedPage")},
    };
    for (const auto& [bouton, nom] : boutons) {
        QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, nom);
        // When no skin is active the buttons get their pictures back in the original colours.
        if (ASkinData->AvecSkin())
            ASkinData->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, true);
        bouton->SetGraphic(BandeDeSixCellules(image));
    }
    // The orientation button is not in the table above because its picture depends on the letter's
    // page as well as on the skin.
    MettreAJourImageOrientation();
    const QColor claire = QColorDeCouleur(j.CouleurLight);
    WPRuler1->SetCouleurFond(claire);
    WPVertRuler1->SetCouleurFond(claire);
    QPalette p = WPToolBar1->palette();
    p.setColor(QPalette::Window, claire);
    WPToolBar1->setPalette(p);
}

} // namespace orv

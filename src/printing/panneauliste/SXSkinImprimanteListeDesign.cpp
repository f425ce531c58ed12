/*
 * Builds the whole print panel in code, with no form file, and keeps it laid out. The constructor
 * creates the controls, wires the column transfer and calls Retailler; Loaded then fills the
 * combos and replaces the provisional captions. Retailler is the single layout pass: the setters,
 * the resize event and the event filter on the containers and inserted controls come back to it,
 * and a flag stops it from re-entering itself. Dialogs insert their own controls through the
 * Affectation methods, which reparent the control, record it and refresh the tabs and heights.
 * Five fixed tab indexes, 0 to 4, link these parts.
 */
#include "printing/panneauliste/SXSkinImprimanteListeDesign.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/mobilier/SXbsSkinTabSheet.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"
#include "printing/panneauliste/Messages.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/panneauliste/SXSkinPanelAvecScroll.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

const TDimensionsImprimanteListe DimPanneau;

// The height a control filling an insertion panel asked for: its own when it was handed (it is
// then stretched to the panel's).
const char* const ProprieteHauteurConfiee = "orvHauteurConfiee";

// French puts a space before the colon, so "Nom" becomes "Nom :". Used where the resource string
// comes without its colon.
QString AvecDeuxPoints(const QString& ATexte)
{
    return ATexte + QStringLiteral(" :");
}

// A bare container without bevels, so that its children can use its full area. It gets no geometry
// here: the caller or Retailler gives it one.
TSXSkinPanel* PanneauListe(QWidget* AParent)
{
    auto* p = FairePossede<TSXSkinPanel>(AParent).release(); // owned by its parent widget
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBevelInner(TBevelCut::bvNone);
    return p;
}

TSXSkinGroupBox* Boite(QWidget* AParent, const QString& ACaption, int ABordure)
{
    auto* b = FairePossede<TSXSkinGroupBox>(AParent).release(); // owned by its parent widget
    b->SetCaption(ACaption);
    b->SetBorderWidth(ABordure);
    return b;
}

// The label is sized once, to the text given here. A later setText leaves that size as it is,
// which is why DefinirLibelles calls adjustSize again on labels whose neighbours are placed from
// their width.
QLabel* Libelle(QWidget* AParent, const QString& ATexte, int AX, int AY)
{
    auto* l = new QLabel(ATexte, AParent);
    l->move(AX, AY);
    l->adjustSize();
    return l;
}

// Makes a check box or a radio button. The caption goes in before the automatic size is switched
// on, as ConstruireEntete reads the width right after the call to place the next box.
template <class T>
T* Case(QWidget* AParent, const QString& ACaption, int AX, int AY)
{
    auto* c = FairePossede<T>(AParent).release(); // owned by its parent widget
    c->SetCaption(ACaption);
    c->move(AX, AY);
    c->SetAutoSize(true);
    return c;
}

TSXbsSkinComboBox* Combo(QWidget* AParent, int AX, int AY, int ALargeur)
{
    auto* c = FairePossede<TSXbsSkinComboBox>(AParent).release(); // owned by its parent widget
    c->setGeometry(AX, AY, ALargeur, 20);
    return c;
}

TSXbsSkinButton* BoutonTexte(QWidget* AParent, const QString& ACaption)
{
    auto* b = FairePossede<TSXbsSkinButton>(AParent).release(); // owned by its parent widget
    b->SetCaption(ACaption);
    b->resize(DimPanneau.LargeurBoutonStrip, DimPanneau.HauteurBoutons);
    return b;
}

// Stacks the shown widgets down from ATop, each followed by its bottom margin.
int Empiler(int ATop, int AGauche, int ALargeur, std::initializer_list<std::pair<QWidget*, int>> AWidgets)
{
    int y = ATop;
    for (const auto& [w, marge] : AWidgets) {
        // isHidden tests the widget's own hide flag, not whether it is on screen. With isVisible,
        // nothing would be stacked while the window has not been shown yet.
        if (w->isHidden())
            continue;
        w->setGeometry(AGauche, y, ALargeur, w->height());
        // A widget of height zero, such as an empty insertion panel, takes no margin either. From
        // 0, heights 0 (margin 3) then 40 (margin 8) give 0 + 0, then 48.
        y += w->height() + (w->height() > 0 ? marge : 0);
    }
    // The last margin is included, so the next widget can start right at this position.
    return y;
}

} // namespace

const TDimensionsImprimanteListe& TSXSkinImprimanteListeDesign::Dimensions()
{
    return DimPanneau;
}

// The order matters: the steps after Construire dereference the children it creates. The three
// display setters bring the check boxes in line with their flags and place the PDF boxes, and the
// last call lays everything out once the filters are in place.
TSXSkinImprimanteListeDesign::TSXSkinImprimanteListeDesign(QWidget* AParent) : TSXCustomSkinPanel(AParent)
{
    // Default font source: the families the system knows. RemplirCombos calls it while the panel
    // is loading, so a replacement has to be set before that.
    PolicesImprimante = [] { return QFontDatabase::families(); };
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    Construire();
    RelierTransfert();
    // These areas can change size outside the panel's own resizeEvent, for instance when the tab
    // control lays out its pages. The filter brings such a change back to Retailler.
    for (QWidget* w : {static_cast<QWidget*>(PageMiseEnPage->GetPanelConteneur()), static_cast<QWidget*>(BoxContenu),
                       static_cast<QWidget*>(PanelSortieImpression), static_cast<QWidget*>(RessAImprimerGBox)})
        w->installEventFilter(this);
    // A control leaving a page or an insertion panel may leave a tab empty or a panel lower.
    for (QWidget* w : ReceveursConfies())
        w->installEventFilter(this);
    SetAffichageUnDocumentParRessource(false);
    SetAffichagePDFUnDocumentParRessource(false);
    SetAffichageEmailApercuDansLeCorpsDuMail(true);
    Retailler();
}

// Cuts what could call back into this object during destruction. The child widgets are deleted by
// the QWidget base, after this class's members are gone, and removing pages or children still
// sends signals and events.
TSXSkinImprimanteListeDesign::~TSXSkinImprimanteListeDesign()
{
    // The panel's children go after its members: nothing they fire may reach them.
    FEnRetaillage = true;
    // Deleting pages changes the current tab, and currentChanged is connected to PlacerDansOnglet,
    // which uses the members.
    if (PageControlePpy)
        PageControlePpy->disconnect();
    for (QWidget* w : {static_cast<QWidget*>(PageMiseEnPage->GetPanelConteneur()), static_cast<QWidget*>(BoxContenu),
                       static_cast<QWidget*>(PanelSortieImpression), static_cast<QWidget*>(RessAImprimerGBox)})
        w->removeEventFilter(this);
    for (QWidget* w : ReceveursConfies())
        w->removeEventFilter(this);
    // The recorded controls belong to the dialogs and may already have been destroyed, so each
    // pointer is tested first.
    for (const TControleConfie& c : FControlesConfies)
        if (c.Controle)
            c.Controle->removeEventFilter(this);
    // A columns panel following the tabs is the form's: it leaves before the pages go.
    if (FControlSurPanelVisible && parentWidget()) {
        // Moved to the panel's own parent, the control outlives the pages. When the panel has no
        // parent widget it stays in its page and is destroyed with it.
        FControlSurPanelVisible->hide();
        FControlSurPanelVisible->setParent(parentWidget());
    }
}

// Creates the areas from top to bottom, but their positions come from Retailler, not from this
// order. ConstruireBoutons has to stay the last of the builders: it ends in SetBoutonsVisible,
// which runs Retailler, and that touches the controls of all the others.
void TSXSkinImprimanteListeDesign::Construire()
{
    Cadre = PanneauListe(this);
    PanelSurChoixDonnees = PanneauListe(Cadre);
    ConstruireDonnees();
    PanelSousChoixDonnees = PanneauListe(Cadre);
    ConstruireSortie();
    PanelSousChoixCible = PanneauListe(Cadre);
    ConstruireOnglets();
    PanelSousOnglet = PanneauListe(Cadre);
    ConstruireBoutons();
    for (TSXSkinPanel* p : {PanelSurChoixDonnees, PanelSousChoixDonnees, PanelSousChoixCible, PanelSousOnglet})
        p->resize(p->width(), 0);
}

// The top of contentsRect is used as the first line, which keeps the controls under the box's
// caption. The horizontal places of Tout and Extraction are provisional: Retailler moves them
// according to the width, keeping their vertical place.
void TSXSkinImprimanteListeDesign::ConstruireDonnees()
{
    RessAImprimerGBox = Boite(Cadre, QStringLiteral(" Données à imprimer "), 3);
    RessAImprimerGBox->resize(RessAImprimerGBox->width(), DimPanneau.HauteurDonnees);
    const int haut = RessAImprimerGBox->contentsRect().top();
    ChkBoxSelection = Case<TSXSkinRadioButton>(RessAImprimerGBox, QStringLiteral("Sélection"), 10, haut);
    ChkBoxTout = Case<TSXSkinRadioButton>(RessAImprimerGBox, QStringLiteral("Tout"), 390, haut);
    ChkBoxExtraction = Case<TSXSkinRadioButton>(RessAImprimerGBox, QStringLiteral("Extraction"), 600, haut);
    LabelTitreDetailRessources = Libelle(RessAImprimerGBox, QStringLiteral("Détail :"), 10, haut + 20);
    // A fixed width of 40 from 10 ends at 50, exactly where the detail text starts.
    LabelTitreDetailRessources->resize(40, LabelTitreDetailRessources->height());
    LabelDetailRessources = Libelle(RessAImprimerGBox, QString(), 50, haut + 20);
    LabelDetailRessources->resize(345, LabelTitreDetailRessources->height());
    // The detail line stays hidden until SetB_DetailRessources(true), which also makes the box
    // higher.
    LabelTitreDetailRessources->hide();
    LabelDetailRessources->hide();
}

// The output box holds a title strip with the three target radios and, under it, three panels
// occupying the same rectangle, one for each kind of target. Just one of them is meant to be shown
// at a time, so two are hidden at the end.
void TSXSkinImprimanteListeDesign::ConstruireSortie()
{
    PanelSortieImpression = FairePossede<TSXSkinPanelArrondi>(Cadre).release(); // owned by the frame
    PanelSortieImpression->Arrondi().SetBordure(true);
    PanelSortieImpression->resize(PanelSortieImpression->width(), DimPanneau.HauteurSortie);
    PanelTypeSortie = FairePossede<TSXSkinPanelArrondi>(PanelSortieImpression).release(); // owned by the box
    PanelTypeSortie->Arrondi().SetParentCoinsArrondis(false);
    PanelTypeSortie->Arrondi().SetCoinsArrondis(CoinsArrondisParDefaut);
    LabelTypeSortie = Libelle(PanelTypeSortie, QStringLiteral("   Type de sortie : "), 0, 4);
    RBSortieImprimante = Case<TSXSkinRadioButton>(PanelTypeSortie, QStringLiteral("Imprimante"), 90, 2);
    RBSortieEmail = Case<TSXSkinRadioButton>(PanelTypeSortie, QStringLiteral("Email"), 170, 2);
    RBSortiePDF = Case<TSXSkinRadioButton>(PanelTypeSortie, QStringLiteral("PDF"), 230, 2);
    ConstruireImprimante();
    ConstruireEmail();
    ConstruirePDF();
    // The binding layer shows the current target's panel; the printer's until then.
    PanelEmail->hide();
    PanelPDF->hide();
}

void TSXSkinImprimanteListeDesign::ConstruireImprimante()
{
    PanelImprimante = PanneauListe(PanelSortieImpression);
    LabelImp1 = Libelle(PanelImprimante, QStringLiteral("Nom : "), 10, 5);
    LabelImp2 = Libelle(PanelImprimante, QString(), LabelImp1->width() + 10, 5);
    LabelCopies = Libelle(PanelImprimante, QStringLiteral("Nb. de copies :"), 10, 23);
    // Left empty here; RemplirCombos puts the numbers 1 to 50 in it.
    ELabelCopies = Combo(PanelImprimante, 90, 21, 50);
    ImpressionNoirEtBlanc = Case<TSXSkinCheckBox>(PanelImprimante, QStringLiteral("Impression en noir et blanc"), 150, 21);
    LabelFormat = Libelle(PanelImprimante, QStringLiteral("Format :"), 10, 41);
    ELabelFormat = Combo(PanelImprimante, 60, 41, 185);
    CBUnDocumentParRessource = Case<TSXSkinCheckBox>(PanelImprimante, QStringLiteral("Un document par ressource"), 10, 61);
    BoutonImprimante = FairePossede<TSXFlatBoutonImage>(PanelImprimante).release(); // owned by the printer panel
    BoutonImprimante->AffecterGlyphDepuisRessourcePng(QStringLiteral("ImpParametres"));
    // Only the vertical place counts here; Retailler puts the button against the right edge of the
    // printer panel.
    BoutonImprimante->move(BoutonImprimante->x(), 10);
    BoutonImprimante->setToolTip(QStringLiteral("Configuration"));
}

// Makes one independent group of size controls in AParent and returns the pointers to it. It is
// called once for the e-mail panel and once for the PDF panel. The structure owns nothing: copying
// it is harmless, and the widgets go with their parent.
TSXSkinImprimanteListeDesign::TTailleFormat TSXSkinImprimanteListeDesign::ConstruireTailleFormat(QWidget* AParent)
{
    TTailleFormat t;
    t.Panel = PanneauListe(AParent);
    t.Panel->setGeometry(350, 20, 220, 80);
    t.RBA5 = Case<TSXSkinRadioButton>(t.Panel, QStringLiteral("A5"), 0, 0);
    t.RBA4 = Case<TSXSkinRadioButton>(t.Panel, QStringLiteral("A4"), 0, 20);
    t.RBA3 = Case<TSXSkinRadioButton>(t.Panel, QStringLiteral("A3"), 0, 40);
    t.RBPersonnalise = Case<TSXSkinRadioButton>(t.Panel, QStringLiteral("Personnalisé"), 40, 0);
    t.LabelL = Libelle(t.Panel, QStringLiteral("L :"), 55, 22);
    t.LabelH = Libelle(t.Panel, QStringLiteral("H :"), 55, 42);
    t.EditL = FairePossede<TSXbsSkinEdit>(t.Panel).release(); // owned by the size group
    t.EditL->setGeometry(75, 20, 50, 20);
    t.EditH = FairePossede<TSXbsSkinEdit>(t.Panel).release(); // owned by the size group
    t.EditH->setGeometry(75, 40, 50, 20);
    t.ComboL = Combo(t.Panel, 130, 20, 45);
    t.ComboH = Combo(t.Panel, 130, 40, 45);
    // The order fixes the meaning of the indexes: 0 is millimetres and 1 is pixels, in both
    // combos.
    for (TSXbsSkinComboBox* c : {t.ComboL, t.ComboH}) {
        c->InitAddStrComboBox(QStringLiteral("mm"));
        c->InitAddStrComboBox(QStringLiteral("px"));
    }
    return t;
}

// The check boxes go down in steps of 17 pixels. The "adjust" box is indented to 30 because it
// depends on the preview box above it; SetAffichageEmailApercuDansLeCorpsDuMail shows or hides
// both together.
void TSXSkinImprimanteListeDesign::ConstruireEmail()
{
    PanelEmail = PanneauListe(PanelSortieImpression);
    EmailLabelJoindre = Libelle(PanelEmail, QStringLiteral("Joindre"), 10, 7);
    EmailCBAvecPDF = Case<TSXSkinCheckBox>(PanelEmail, QStringLiteral("*.pdf"), 52, 5);
    EmailCBProtegerPDF = Case<TSXSkinCheckBox>(PanelEmail, QStringLiteral("Protégé"), 110, 5);
    EmailCBPDFImprimable = Case<TSXSkinCheckBox>(PanelEmail, QStringLiteral("Imprimable"), 180, 5);
    EmailCBAvecMhtml = Case<TSXSkinCheckBox>(PanelEmail, QStringLiteral("*.mhtml"), 52, 22);
    EmailCBApercu = Case<TSXSkinCheckBox>(PanelEmail, QStringLiteral("Aperçu (*.png) dans le corps du mail"), 10, 39);
    EmailCBAjusterDansEditeur = Case<TSXSkinCheckBox>(
        PanelEmail, QStringLiteral("Ajuster dans l'éditeur de mail du destinataire s'il le permet"), 30, 56);
    EmailLabelFormat = Libelle(PanelEmail, QStringLiteral("Format :"), 345, 5);
    EmailTaille = ConstruireTailleFormat(PanelEmail);
}

// The vertical places 25 and 45 suppose that the one-document box is shown. PlacerPDF moves the
// boxes up when it is not, which the constructor triggers at once.
void TSXSkinImprimanteListeDesign::ConstruirePDF()
{
    PanelPDF = PanneauListe(PanelSortieImpression);
    PDFCBUnDocumentParRessource = Case<TSXSkinCheckBox>(PanelPDF, QStringLiteral("Un document *.pdf par ressource"), 10, 5);
    PDFCBProtegerPDF = Case<TSXSkinCheckBox>(PanelPDF, QStringLiteral("Protégé"), 10, 25);
    PDFCBPDFImprimable = Case<TSXSkinCheckBox>(PanelPDF, QStringLiteral("Imprimable"), 125, 25);
    PDFCBOuvertureDossier =
        Case<TSXSkinCheckBox>(PanelPDF, QStringLiteral("Ouvrir le dossier à l'issue de la génération"), 10, 45);
    PDFLabelFormat = Libelle(PanelPDF, QStringLiteral("Format :"), 345, 5);
    PDFTaille = ConstruireTailleFormat(PanelPDF);
}

// Creates the five tabs, then fills the pages, which must exist first.
void TSXSkinImprimanteListeDesign::ConstruireOnglets()
{
    PageControlePpy = FairePossede<TSXbsSkinPageControl>(Cadre).release(); // owned by the frame
    // The members are taken by reference so that one call fills both the tab and its scrolling
    // page. The tab is made without a parent because addTab gives it one.
    const auto onglet = [this](TSXbsSkinTabSheet*& ATab, TSXSkinPanelAvecScroll*& APage, const QString& ACaption) {
        ATab = FairePossede<TSXbsSkinTabSheet>().release(); // the page control takes it over
        auto* disposition = new QVBoxLayout(ATab);
        disposition->setContentsMargins(5, 0, 5, 0);
        APage = FairePossede<TSXSkinPanelAvecScroll>(ATab).release(); // owned by its tab
        disposition->addWidget(APage);
        PageControlePpy->addTab(ATab, ACaption);
    };
    // The order of these five calls sets the tab indexes 0 to 4. They are written as plain numbers
    // in setTabVisible, DefinirLibelles, Confier and PlacerDansOnglet, so a tab inserted in the
    // middle means changing all of them.
    onglet(TabMiseEnPage, PageMiseEnPage, QStringLiteral("Mise en page"));
    onglet(TabContenu, PageContenu, QStringLiteral("Contenu"));
    onglet(TabOptions, PageOptions, QStringLiteral("Options"));
    onglet(TabAutresOptions, PageOptions2, QStringLiteral("Autres options"));
    onglet(TabParametreEmail, PageParametreEmail, QStringLiteral("Paramètres e-mail"));
    PageControlePpy->setTabVisible(1, FContenu_Aff);
    // The two option tabs start hidden, being empty; ActualiserOnglets shows them once a dialog
    // puts a control in them or asks for them.
    PageControlePpy->setTabVisible(2, false);
    PageControlePpy->setTabVisible(3, false);
    // The e-mail target shows its tab.
    PageControlePpy->setTabVisible(4, false);
    ConstruireMiseEnPage();
    ConstruireEntete();
    ConstruireContenu();
}

// Builds the strip of font, orientation and margins. The places given here fit the case where all
// three are shown; ActualiserMiseEnPage closes the gaps when one is switched off.
void TSXSkinImprimanteListeDesign::ConstruireMiseEnPage()
{
    QWidget* page = PageMiseEnPage->GetPanelConteneur();
    CadreMMP = PanneauListe(page);
    CadreMMP->resize(CadreMMP->width(), DimPanneau.HauteurMiseEnPage);
    DefinirAlignement(*CadreMMP, TAlign::alTop);

    BoxPolice = Boite(CadreMMP, QStringLiteral(" Police "), 3);
    BoxPolice->setGeometry(0, 0, 180, DimPanneau.HauteurMiseEnPage);
    const int haut = BoxPolice->contentsRect().top();
    EFont = Combo(BoxPolice, 10, haut, 160);
    TailleFont = Libelle(BoxPolice, QStringLiteral("Taille standard"), 10, haut + 25);
    ETailleFont = Combo(BoxPolice, 125, haut + 23, 45);

    PanelOrientation = PanneauListe(CadreMMP);
    // The holder is 130 wide and its box 120, placed at 5, which leaves 5 pixels free on each
    // side. ActualiserMiseEnPage moves and hides the holder, not the box itself.
    PanelOrientation->setGeometry(180, 0, 130, DimPanneau.HauteurMiseEnPage);
    Orientation = Boite(PanelOrientation, QStringLiteral(" Orientation "), 3);
    Orientation->setGeometry(5, 0, 120, DimPanneau.HauteurMiseEnPage);
    const int hautO = Orientation->contentsRect().top();
    Portrait = Case<TSXSkinRadioButton>(Orientation, QStringLiteral("Portrait"), 10, hautO);
    Paysage = Case<TSXSkinRadioButton>(Orientation, QStringLiteral("Paysage"), 10, hautO + 20);
    ImagePortrait = new QLabel(Orientation);
    ImagePortrait->setPixmap(QPixmap::fromImage(DonnerImageDepuisCache(QStringLiteral("ImpPortrait"))));
    // The box is 120 wide, so both pictures stand at 80, on the line of their radio button.
    ImagePortrait->setGeometry(Orientation->width() - 40, hautO, 24, 24);
    ImagePaysage = new QLabel(Orientation);
    ImagePaysage->setPixmap(QPixmap::fromImage(DonnerImageDepuisCache(QStringLiteral("ImpPaysage"))));
    ImagePaysage->setGeometry(Orientation->width() - 40, hautO + 23 - 4, 24, 24);

    BoxMarges = Boite(CadreMMP, QStringLiteral(" Marges (cm) "), 3);
    const int hautM = BoxMarges->contentsRect().top();
    // Makes one label and its edit. The label sits 2 pixels lower than the 20-pixel edit so that
    // the two texts line up.
    const auto marge = [this, hautM](QLabel*& ALabel, TSXbsSkinMaskEdit*& AEdit, const QString& ACaption, int AX,
                                     int AXEdit, int AY) {
        ALabel = Libelle(BoxMarges, ACaption, AX, hautM + AY + 2);
        AEdit = FairePossede<TSXbsSkinMaskEdit>(BoxMarges).release(); // owned by the margins box
        AEdit->setGeometry(AXEdit, hautM + AY, 33, 20);
        AEdit->setAlignment(Qt::AlignRight);
    };
    marge(Haut, EHaut, QStringLiteral("Haut :"), 10, 45, 0);
    marge(Bas, EBas, QStringLiteral("Bas :"), 10, 45, 20);
    marge(Gauche, EGauche, QStringLiteral("Gauche :"), 95, 147, 0);
    marge(Droite, EDroite, QStringLiteral("Droite :"), 95, 147, 20);
}

void TSXSkinImprimanteListeDesign::ConstruireEntete()
{
    QWidget* page = PageMiseEnPage->GetPanelConteneur();
    TitrePage = Boite(page, QStringLiteral(" Entête et pied de page "), 3);
    // A provisional height: ActualiserMiseEnPage recomputes it from the lines that are shown.
    TitrePage->resize(TitrePage->width(), 104);
    DefinirAlignement(*TitrePage, TAlign::alTop);
    const auto ligne = [this](TSXSkinPanel*& APanel) {
        APanel = PanneauListe(TitrePage);
        APanel->resize(APanel->width(), DimPanneau.HauteurLigneEntete);
    };
    ligne(PanelEntete);
    ImpressionEntete = Libelle(PanelEntete, QStringLiteral("Entête :"), 8, 2);
    // The fixed width of 72 makes the boxes of this line start at 80, the same place as the check
    // boxes of the title and footer lines.
    ImpressionEntete->resize(72, ImpressionEntete->height());
    int x = 8 + 72;
    // Each pair holds the address of a member pointer, so the loop can fill the member itself. The
    // texts are plain char strings with accents, hence fromUtf8. Each box starts 8 pixels after
    // the end of the previous one.
    for (auto [c, texte] : {std::pair{&ImpressionDateEtHeure, "Date et heure"}, std::pair{&ImpressionNumeroPage, "Numéro de page"},
                            std::pair{&AvecNomBase, "Nom de base"}, std::pair{&ImpressionEtablissement, "Nom de l'établissement"}}) {
        *c = Case<TSXSkinCheckBox>(PanelEntete, QString::fromUtf8(texte), x, 2);
        x += (*c)->width() + 8;
    }
    const auto titre = [](TSXSkinPanel* APanel, QLabel*& ALabel, TSXSkinCheckBox*& ACase, TSXbsSkinEdit*& AEdit,
                              const QString& ACaption) {
        ALabel = Libelle(APanel, ACaption, 8, 2);
        ACase = Case<TSXSkinCheckBox>(APanel, QString(), 80, 2);
        // With no caption, the box gets a fixed size instead of an automatic one: 15 wide from 80
        // ends at 95, and the edit starts at 97.
        ACase->SetAutoSize(false);
        ACase->resize(15, 17);
        AEdit = FairePossede<TSXbsSkinEdit>(APanel).release(); // owned by its line
        AEdit->setGeometry(97, 1, 400, 20);
        AEdit->setMaxLength(250);
    };
    ligne(PanelTitrePage);
    titre(PanelTitrePage, ImpressionTitreDePage, ChkTitre, ETitre, QStringLiteral("Titre de page :"));
    ligne(PanelPiedDePage);
    titre(PanelPiedDePage, ImpressionPiedDePage, ChkPied, EPied, QStringLiteral("Pied de page :"));
}

// The transfer control sits in an inner panel rather than directly in the box, so that Retailler
// can inset it by 6 pixels from the box's sides.
void TSXSkinImprimanteListeDesign::ConstruireContenu()
{
    QWidget* page = PageContenu->GetPanelConteneur();
    BoxContenu = Boite(page, QStringLiteral(" Personnalisation des colonnes "), 3);
    BoxContenu->resize(BoxContenu->width(), DimPanneau.HauteurContenu);
    DefinirAlignement(*BoxContenu, TAlign::alTop);
    PanelSelection = PanneauListe(BoxContenu);
    OzmSelection = FairePossede<TSXSkinTransfert>(PanelSelection).release(); // owned by its panel
}

void TSXSkinImprimanteListeDesign::ConstruireBoutons()
{
    Boutons = PanneauListe(Cadre);
    Boutons->resize(Boutons->width(), DimPanneau.HauteurBoutons);
    BoutonPrint = BoutonTexte(Boutons, QStringLiteral("Imprimer"));
    BoutonPreview = BoutonTexte(Boutons, QStringLiteral("Aperçu"));
    BoutonQuitter = BoutonTexte(Boutons, QStringLiteral("Fermer"));
    BoutonQuitter->SetCancel(true);
    // Closes the window just when it is modal. In a panel embedded in an ordinary window, this
    // handler does nothing and the window stays open.
    BoutonQuitter->OnClick = [this] {
        if (QWidget* fenetre = window(); fenetre && fenetre->isModal())
            fenetre->close();
    };
    BoutonFormatImpression = BoutonTexte(Boutons, QString());
    // Goes through this method rather than SetCaption because PlacerBoutons needs the whole
    // caption and its width, both stored there.
    LibellerFormatImpression(QStringLiteral("Gestion des paramètres d'impression"));
    // Applies the default set of buttons, and so runs the first Retailler; all the children have
    // to exist at this point.
    SetBoutonsVisible(FBoutonsVisible);
}

// Routes each event of the transfer control. A handler set by the dialog takes the event alone;
// without one it goes to the column manager, if there is one. The lambdas read both at each call,
// so a handler or a manager set later works without wiring anything again.
void TSXSkinImprimanteListeDesign::RelierTransfert()
{
    OzmSelection->OnListeChange = [this](TSXSkinTransfert* S) {
        if (OnOzmSelectionListeChange)
            OnOzmSelectionListeChange(this, S);
        else if (FGestionnaireColonnes)
            FGestionnaireColonnes->SelectionColonnesChange();
    };
    // The three questions (may this element pass, may the down button work, may the up button
    // work) are answered yes when neither a handler nor a manager is there, so a plain list stays
    // fully usable.
    OzmSelection->SurRequetePassage = [this](TSXSkinTransfert* S, uint32_t AElement) {
        if (OnOzmSelectionSurRequetePassage)
            return OnOzmSelectionSurRequetePassage(this, S, AElement);
        return FGestionnaireColonnes ? FGestionnaireColonnes->SelectionColonnesSurRequetePassage(AElement) : true;
    };
    OzmSelection->SurAutoriserBoutonBas = [this](TSXSkinTransfert* S) {
        if (OnOzmSelectionSurAutoriserBoutonBas)
            return OnOzmSelectionSurAutoriserBoutonBas(this, S);
        return FGestionnaireColonnes ? FGestionnaireColonnes->SelectionSurAutoriserBoutonBas() : true;
    };
    OzmSelection->SurAutoriserBoutonHaut = [this](TSXSkinTransfert* S) {
        if (OnOzmSelectionSurAutoriserBoutonHaut)
            return OnOzmSelectionSurAutoriserBoutonHaut(this, S);
        return FGestionnaireColonnes ? FGestionnaireColonnes->SelectionSurAutoriserBoutonHaut() : true;
    };
    OzmSelection->OnClicDown = [this](TSXSkinTransfert* S, uint32_t AInf, uint32_t ASup) {
        if (OnOzmSelectionClickBoutonBas)
            OnOzmSelectionClickBoutonBas(this, S, AInf, ASup);
        else if (FGestionnaireColonnes)
            FGestionnaireColonnes->SelectionClickBoutonBas(AInf, ASup);
    };
    OzmSelection->OnClicUp = [this](TSXSkinTransfert* S, uint32_t AInf, uint32_t ASup) {
        if (OnOzmSelectionClickBoutonHaut)
            OnOzmSelectionClickBoutonHaut(this, S, AInf, ASup);
        else if (FGestionnaireColonnes)
            FGestionnaireColonnes->SelectionClickBoutonHaut(AInf, ASup);
    };
}

// ---- Loading ----

void TSXSkinImprimanteListeDesign::Loaded()
{
    // The base is loaded first. The captions come before the layout because the widths of the
    // radio buttons decide where Retailler places them.
    TSXCustomSkinPanel::Loaded();
    RemplirCombos();
    // The dialog fills the transfer control here, after the combos and before the captions and the
    // layout.
    if (OnDefinirContenuListe)
        OnDefinirContenuListe(this, OzmSelection);
    DefinirLibelles();
    Retailler();
}

// Fills the lists and gives each its starting choice. It clears them first, so a second call does
// not double the entries.
void TSXSkinImprimanteListeDesign::RemplirCombos()
{
    // An empty function gives an empty list; the font combo is then left without a choice.
    QStringList polices = PolicesImprimante ? PolicesImprimante() : QStringList();
    polices.sort(Qt::CaseInsensitive);
    EFont->InitClear();
    for (const QString& p : polices)
        EFont->InitAddStrComboBox(p);
    if (EFont->count() > 0) {
        // Arial is preferred; when the machine does not have it, the first family in alphabetical
        // order is taken.
        const int arial = EFont->FindItem(QStringLiteral("Arial"));
        EFont->InitIndex(arial >= 0 ? arial : 0);
    }
    RemplirTailles();
    ELabelCopies->InitClear();
    for (int i = 1; i <= 50; ++i)
        ELabelCopies->InitAddStrComboBox(QString::number(i));
    // Index 0 is one copy: the number of copies is the index plus one.
    ELabelCopies->InitIndex(0);
}

// Lists the sizes from the minimum to the maximum, both included, so an entry's index is its size
// less the minimum.
void TSXSkinImprimanteListeDesign::RemplirTailles()
{
    ETailleFont->InitClear();
    for (int32_t t = FTailleFontMin; t <= FTailleFontMax; ++t)
        ETailleFont->InitAddStrComboBox(QString::number(t));
    if (ETailleFont->count() == 0)
        return;
    // Chooses size 8 when the bounds allow it, otherwise the smallest. With a minimum of 6, size 8
    // is at index 2; with a minimum of 10, index 0 gives size 10.
    ETailleFont->InitIndex(8 >= FTailleFontMin && 8 <= FTailleFontMax ? 8 - FTailleFontMin : 0);
}

// Replaces the captions given at construction with the resource strings. Texts can change length,
// so whatever is placed after a label or a box is moved again here or by the Retailler that
// follows in Loaded.
void TSXSkinImprimanteListeDesign::DefinirLibelles()
{
    const auto rs = [](const TResourceString& AChaine) { return LoadResString(AChaine); };
    RessAImprimerGBox->SetCaption(EntreBlancs(rs(ChainesImpressionVCL_RS_RessourceAImprimer)));
    ChkBoxSelection->SetCaption(rs(ChainesImpressionVCL_RS_Selection));
    ChkBoxExtraction->SetCaption(rs(ChainesImpressionVCL_RS_Extraction));
    ChkBoxTout->SetCaption(rs(ChainesImpressionVCL_RS_Tout));
    LabelTitreDetailRessources->setText(rs(ChainesImpressionVCL_RS_Detail));
    LabelTypeSortie->setText(QStringLiteral("  ") + AvecDeuxPoints(rs(ChainesImpressionVCL_RS_TypeDeSortie)));
    LabelTypeSortie->adjustSize();
    RBSortieImprimante->SetCaption(rs(ChainesImpressionVCL_RS_SortieImprimante));
    RBSortieEmail->SetCaption(rs(ChainesImpressionVCL_RS_SortieEmail));
    RBSortiePDF->SetCaption(rs(ChainesImpressionVCL_RS_SortiePdf));
    LabelImp1->setText(AvecDeuxPoints(rs(ChainesImpressionVCL_RS_Nom)));
    LabelImp1->adjustSize();
    // A printer name already written in the label before loading is kept; "none" is just for an
    // empty one.
    if (LabelImp2->text().isEmpty())
        LabelImp2->setText(rs(ChainesImpressionVCL_RS_Aucune));
    LabelImp2->setToolTip(LabelImp2->text());
    // The translated label may be wider or narrower than the first one, so the printer's name is
    // put back 5 pixels after it.
    LabelImp2->move(LabelImp1->x() + LabelImp1->width() + 5, LabelImp2->y());
    for (QLabel* l : {LabelFormat, EmailLabelFormat, PDFLabelFormat}) {
        l->setText(AvecDeuxPoints(rs(ChainesImpressionVCL_RS_Format)));
        l->adjustSize();
    }
    LabelCopies->setText(rs(ChainesImpressionVCL_RS_NombreDeCopies));
    ImpressionNoirEtBlanc->SetCaption(rs(ChainesImpressionVCL_RS_ImpressionNoirEtBlanc));
    BoutonImprimante->setToolTip(rs(ChainesImpressionVCL_RS_Configuration));
    CBUnDocumentParRessource->SetCaption(rs(ChainesImpressionVCL_RS_UnDocParRessource));
    EmailLabelJoindre->setText(rs(ChainesImpressionVCL_RS_Joindre));
    EmailCBAvecPDF->SetCaption(rs(ChainesImpressionVCL_RS_AvecPDF));
    for (TSXSkinCheckBox* c : {EmailCBProtegerPDF, PDFCBProtegerPDF}) {
        c->SetCaption(rs(ChainesImpressionVCL_RS_ProtectionPDF));
        c->setToolTip(rs(ChainesImpressionVCL_RS_ProtectionPDFHint));
    }
    for (TSXSkinCheckBox* c : {EmailCBPDFImprimable, PDFCBPDFImprimable}) {
        c->SetCaption(rs(ChainesImpressionVCL_RS_PDFImprimable));
        c->setToolTip(rs(ChainesImpressionVCL_RS_PDFImprimableHint));
    }
    EmailCBAvecMhtml->SetCaption(rs(ChainesImpressionVCL_RS_AvecMhtml));
    EmailCBApercu->SetCaption(rs(ChainesImpressionVCL_RS_ApercuEmail));
    EmailCBAjusterDansEditeur->SetCaption(rs(ChainesImpressionVCL_RS_AjusterDansEditeur));
    for (TTailleFormat* t : {&EmailTaille, &PDFTaille}) {
        t->RBA5->SetCaption(rs(ChainesImpressionVCL_RS_A5));
        t->RBA4->SetCaption(rs(ChainesImpressionVCL_RS_A4));
        t->RBA3->SetCaption(rs(ChainesImpressionVCL_RS_A3));
        t->RBPersonnalise->SetCaption(rs(ChainesImpressionVCL_RS_Personnalise));
        t->LabelL->setText(rs(ChainesImpressionVCL_RS_L));
        t->LabelH->setText(rs(ChainesImpressionVCL_RS_H));
    }
    PDFCBOuvertureDossier->SetCaption(rs(ChainesImpressionVCL_RS_OuvertureDossier));
    PDFCBUnDocumentParRessource->SetCaption(rs(ChainesImpressionVCL_RS_UnDocPDFParRessource));
    // The same indexes as in ConstruireOnglets. A text can be set on a tab that is hidden.
    PageControlePpy->setTabText(0, rs(ChainesImpressionVCL_RS_Miseenpage));
    PageControlePpy->setTabText(1, rs(ChainesImpressionVCL_RS_Contenu));
    PageControlePpy->setTabText(2, rs(ChainesImpressionVCL_RS_Options));
    PageControlePpy->setTabText(3, rs(ChainesImpressionVCL_RS_AutresOptions));
    PageControlePpy->setTabText(4, rs(ChainesImpressionVCL_RS_ParametreEmail));
    BoxPolice->SetCaption(EntreBlancs(rs(ChainesImpressionVCL_RS_Police)));
    TailleFont->setText(rs(ChainesImpressionVCL_RS_TailleStandard));
    Orientation->SetCaption(EntreBlancs(rs(ChainesImpressionVCL_RS_Orientation)));
    Portrait->SetCaption(rs(ChainesImpressionVCL_RS_Portrait));
    Paysage->SetCaption(rs(ChainesImpressionVCL_RS_Paysage));
    BoxMarges->SetCaption(EntreBlancs(rs(ChainesImpressionVCL_RS_Margescm)));
    Haut->setText(rs(ChainesImpressionVCL_RS_Haut));
    Bas->setText(rs(ChainesImpressionVCL_RS_Bas));
    Gauche->setText(rs(ChainesImpressionVCL_RS_Gauche));
    Droite->setText(rs(ChainesImpressionVCL_RS_Droite));
    TitrePage->SetCaption(EntreBlancs(rs(ChainesImpressionVCL_RS_TitreDePageEtPiedDePage)));
    ImpressionEntete->setText(AvecDeuxPoints(rs(ChainesImpressionVCL_RS_LabelEntete)));
    ImpressionTitreDePage->setText(AvecDeuxPoints(rs(ChainesImpressionVCL_RS_TitreDepage)));
    ImpressionTitreDePage->adjustSize();
    ImpressionPiedDePage->setText(AvecDeuxPoints(rs(ChainesImpressionVCL_RS_PiedDepage)));
    ImpressionPiedDePage->adjustSize();
    ImpressionDateEtHeure->SetCaption(rs(ChainesImpressionVCL_RS_DateEtHeure));
    ImpressionNumeroPage->SetCaption(rs(ChainesImpressionVCL_RS_NumeroPage));
    ImpressionEtablissement->SetCaption(rs(ChainesImpressionVCL_RS_NomEtablissement));
    AvecNomBase->SetCaption(rs(SXSkinImprimanteListeDesign_RS_NomBase));
    // The boxes are packed again with their new widths, starting at 8 + 72 = 80. A first box 100
    // wide puts the next one at 188.
    int x = ImpressionEntete->x() + ImpressionEntete->width();
    for (TSXSkinCheckBox* c : {ImpressionDateEtHeure, ImpressionNumeroPage, AvecNomBase, ImpressionEtablissement}) {
        c->move(x, c->y());
        x += c->width() + 8;
    }
    BoxContenu->SetCaption(EntreBlancs(rs(SXSkinImprimanteListeDesign_RS_PersonnalisationColonnes)));
    BoutonPreview->SetCaption(rs(ChainesImpressionVCL_RS_Apercu));
    BoutonQuitter->SetCaption(rs(ChainesImpressionVCL_RS_Fermer));
    LibellerFormatImpression(rs(ChainesImpressionVCL_RS_GestionFormatImpression));
}

// Takes the colours of the skin: dark for the texts, medium for the title strip, light for its
// label. Without a skin the base still gets the call, and the present colours stay.
void TSXSkinImprimanteListeDesign::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    TSXCustomSkinPanel::InitialiserSkin(ASkinData);
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    // The palette is copied and one role changed, so the other colours are kept.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColorDeCouleur(jeu.CouleurFoncee));
    setPalette(p);
    QPalette titre = PanelTypeSortie->palette();
    titre.setColor(QPalette::Window, QColorDeCouleur(jeu.CouleurMoyen2));
    PanelTypeSortie->setPalette(titre);
    QPalette libelle = LabelTypeSortie->palette();
    libelle.setColor(QPalette::WindowText, QColorDeCouleur(jeu.CouleurLight));
    LabelTypeSortie->setPalette(libelle);
    // The active and inactive borders take the same colour, so the box does not change its look
    // between the two states.
    PanelSortieImpression->Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurMoyen1);
    PanelSortieImpression->Arrondi().CouleurBordure().SetCouleurInactive(jeu.CouleurMoyen1);
}

// ---- Layout ----

void TSXSkinImprimanteListeDesign::resizeEvent(QResizeEvent* AEvenement)
{
    TSXCustomSkinPanel::resizeEvent(AEvenement);
    Retailler();
}

// Watches the containers and the inserted controls. It reacts to the event, then passes it on to
// the base, so nothing is swallowed here.
bool TSXSkinImprimanteListeDesign::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    switch (AEvenement->type()) {
    // Retailler itself resizes watched widgets and so lands here again; its flag makes those inner
    // calls return at once.
    case QEvent::Resize:
        // The pages get their width once the tabs are laid out: the areas in them follow.
        // A control handed to an insertion panel may grow: the panel follows.
        Retailler();
        break;
    // These two events are sent when a widget is shown or hidden relative to its parent, even
    // while the window itself is not on screen. That agrees with the isHidden tests used for the
    // layout.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // A dialog showing or hiding one of its controls: the page lays out what it shows, the
        // tab shows while it holds something, the insertion panel takes the height it needs.
        if (auto* w = qobject_cast<QWidget*>(AObjet)) {
            // Covers controls placed in an insertion panel; the loop below covers those placed in
            // a page.
            if (auto* conteneur = dynamic_cast<TOzMCustomPanel*>(w->parentWidget()))
                conteneur->Realigner();
            for (TSXSkinPanelAvecScroll* page : {PageMiseEnPage, PageContenu, PageOptions, PageOptions2, PageParametreEmail})
                if (w->parentWidget() == page->GetPanelConteneur())
                    page->Realigner();
        }
        // The tabs come first: showing or hiding one may move the control that follows the tabs,
        // and the layout then has to take that into account.
        ActualiserOnglets();
        Retailler();
        break;
    // Sent to the container, not to the control that leaves, which is why the containers in
    // ReceveursConfies are watched too.
    case QEvent::ChildRemoved:
        ActualiserOnglets();
        Retailler();
        break;
    default:
        break;
    }
    return TSXCustomSkinPanel::eventFilter(AObjet, AEvenement);
}

// Lays out the whole panel from the current flags and sizes. It can be called at any time once the
// children exist, and gives the same result when nothing has changed.
void TSXSkinImprimanteListeDesign::Retailler()
{
    if (FEnRetaillage)
        return;
    // From here to the end there must be no early return: with the flag left set, the panel would
    // not be laid out any more.
    FEnRetaillage = true;
    const int m = DimPanneau.MargeCadre;
    // The margin is taken on both sides in width but just at the bottom in height. With a margin
    // of 4, a panel of 600 by 400 gives a frame of 592 by 396.
    Cadre->setGeometry(m, 0, std::max(0, width() - 2 * m), std::max(0, height() - m));
    const int l = Cadre->width();

    // The insertion panels as high as set, or as their controls need.
    for (TypePanelInsertion i : {TypePanelInsertion::PanelSurChoixDonnees, TypePanelInsertion::PanelSousChoixDonnees,
                                 TypePanelInsertion::PanelSousChoixCible, TypePanelInsertion::PanelSousOnglet}) {
        // Done before the stacking below, since Empiler uses the height each panel has at that
        // moment.
        TSXSkinPanel* p = PanelInsertion(i);
        p->resize(p->width(), HauteurPanel(i));
    }

    // Top to bottom; the buttons and the panel under the tabs from the bottom up.
    int bas = Cadre->height();
    // The strip takes its height and a margin from the bottom. With no button chosen it shrinks to
    // zero and the tabs go down to the edge.
    if (!Boutons->isHidden() && FBoutonsVisible != 0) {
        Boutons->setGeometry(0, bas - DimPanneau.HauteurBoutons, l, DimPanneau.HauteurBoutons);
        bas -= DimPanneau.HauteurBoutons + DimPanneau.MargeBoutons;
    } else {
        Boutons->setGeometry(0, bas, l, 0);
    }
    if (PanelSousOnglet->height() > 0) {
        PanelSousOnglet->setGeometry(0, bas - PanelSousOnglet->height(), l, PanelSousOnglet->height());
        bas -= PanelSousOnglet->height() + 5;
    } else {
        PanelSousOnglet->setGeometry(0, bas, l, 0);
    }
    // Empiler leaves out the hidden areas, so what is below moves up by itself. The returned
    // position is the top of the tabs.
    const int haut = Empiler(0, 0, l,
                             {{PanelSurChoixDonnees, 3},
                              {RessAImprimerGBox, 8},
                              {PanelSousChoixDonnees, 8},
                              {PanelSortieImpression, 8},
                              {PanelSousChoixCible, 8}});
    // The tabs take what is left between the two stacks. When the panel is too low the height
    // stops at zero instead of going negative.
    PageControlePpy->setGeometry(0, haut, l, std::max(0, bas - haut));

    // The output box: title strip, one target panel under it; the configuration button at the
    // printer panel's right.
    PanelTypeSortie->setGeometry(3, 3, std::max(0, PanelSortieImpression->width() - 6), DimPanneau.HauteurTitreSortie);
    // All three target panels get the same rectangle, hidden or not, so switching the target needs
    // no new layout. For a box 120 high and a strip of 20, they start at 23 and are 94 high,
    // ending 3 pixels above the bottom.
    for (TSXSkinPanel* p : {PanelImprimante, PanelEmail, PanelPDF})
        p->setGeometry(3, 3 + DimPanneau.HauteurTitreSortie, std::max(0, PanelSortieImpression->width() - 6),
                       std::max(0, PanelSortieImpression->height() - DimPanneau.HauteurTitreSortie - 6));
    BoutonImprimante->move(PanelImprimante->width() - BoutonImprimante->width() - 5, 10);
    // The printer's name stops 10 pixels before the button, so a long one is not drawn under it.
    LabelImp2->resize(std::max(0, BoutonImprimante->x() - LabelImp2->x() - 10), LabelImp2->height());

    // The data choices on the first line.
    const int largeurBoite = RessAImprimerGBox->width();
    const auto place = [](TSXSkinRadioButton* ABouton, int AX) { ABouton->move(AX, ABouton->y()); };
    const int droiteSelection = ChkBoxSelection->x() + ChkBoxSelection->width();
    const bool toutVisible = !ChkBoxTout->isHidden();
    const bool extractionVisible = !ChkBoxExtraction->isHidden();
    // In a box 600 wide with an Extraction button of 80, 420 is left: Extraction goes to 210 when
    // Tout is shown and to 280 when it is not. It also keeps at least 15 pixels after Sélection,
    // which wins when the box is narrow.
    const int reste = largeurBoite - ChkBoxExtraction->width() - 100;
    place(ChkBoxExtraction, toutVisible ? std::max(droiteSelection + 15, reste / 2) : std::max(droiteSelection + 15, reste * 2 / 3));
    const int resteTout = largeurBoite - ChkBoxTout->width() - 100;
    // Tout goes towards the right. In the same box, a Tout of 50 gives 450, beyond the 305 that
    // Extraction at 210 requires. Without Extraction it takes two thirds of that, 300.
    if (extractionVisible)
        place(ChkBoxTout, std::max(ChkBoxExtraction->x() + ChkBoxExtraction->width() + 15, resteTout));
    else
        place(ChkBoxTout, std::max(droiteSelection + 15, resteTout * 2 / 3));

    // The pages first take their width, then the page-setup areas are laid out in it.
    PageMiseEnPage->Realigner();
    ActualiserMiseEnPage();

    // The column box's transfer control fills its inner panel.
    const QRect contenu = BoxContenu->contentsRect();
    // Inset by 6 pixels on each side; the transfer control then fills this panel, in the panel's
    // own coordinates.
    PanelSelection->setGeometry(contenu.left() + 6, contenu.top(), std::max(0, contenu.width() - 12), contenu.height());
    OzmSelection->setGeometry(PanelSelection->rect());

    PlacerBoutons();
    // A panel not shown yet gets its resize event later: its controls are placed now.
    for (TSXSkinPanel* p : {PanelSurChoixDonnees, PanelSousChoixDonnees, PanelSousChoixCible, PanelSousOnglet})
        p->Realigner();
    // A second pass over the page: ActualiserMiseEnPage has just changed the heights of the strip
    // and of the header box, and what is stacked under them has to follow.
    PageMiseEnPage->Realigner();
    PageContenu->Realigner();
    FEnRetaillage = false;
}

void TSXSkinImprimanteListeDesign::PlacerBoutons()
{
    // From the right: Imprimer, then Aperçu and Fermer to its left. The print-settings button
    // takes what is left at the left, its caption shortened (whole in its hint) when the strip is
    // too narrow for it: no button ever covers another.
    int x = Boutons->width();
    for (TSXbsSkinButton* b : {BoutonPrint, BoutonPreview, BoutonQuitter}) {
        // A hidden button takes neither width nor gap, so the others close up to the right.
        if (b->isHidden())
            continue;
        x -= b->width();
        b->move(x, 0);
        x -= 2;
    }
    // After the loop x is already 2 pixels left of the last button. In a strip of 500 with three
    // buttons of 90, x ends at 224 and 220 is left; placed at 2, the button then ends at 222 at
    // most, 4 pixels before Fermer.
    const int place = std::max(0, x - 2 - 2);
    TSXbsSkinButton& format = *BoutonFormatImpression;
    // The whole caption is put back before measuring; otherwise a caption shortened by an earlier
    // layout would be measured, and the button could not grow again when the strip widens.
    if (format.Caption() != FLibelleFormatImpression)
        format.SetCaption(FLibelleFormatImpression);
    // Its own width for the whole caption in its current font (the skin's, once applied).
    const int voulue = format.CharteGraphique() ? format.LargeurDuBouton() : FLargeurFormatImpression;
    if (voulue <= place) {
        // The whole caption is readable, so the hint left by a narrower layout is removed.
        format.setToolTip(QString());
        format.setGeometry(2, 0, voulue, DimPanneau.HauteurBoutons);
        return;
    }
    // The 24 pixels are the same allowance around the text as in LibellerFormatImpression. With
    // 220 available, the text is cut to 196.
    format.SetCaption(format.fontMetrics().elidedText(FLibelleFormatImpression, Qt::ElideRight, std::max(0, place - 24)));
    format.setToolTip(FLibelleFormatImpression);
    format.setGeometry(2, 0, place, DimPanneau.HauteurBoutons);
}

// Keeps the whole caption apart from the one displayed, which PlacerBoutons may shorten. The
// button does not move until the next layout.
void TSXSkinImprimanteListeDesign::LibellerFormatImpression(const QString& ALibelle)
{
    FLibelleFormatImpression = ALibelle;
    BoutonFormatImpression->SetCaption(ALibelle);
    // The width for a button without a skin, measured with the font it has now. A skinned button
    // is asked for its own width in PlacerBoutons.
    FLargeurFormatImpression = BoutonFormatImpression->fontMetrics().horizontalAdvance(ALibelle) + 24;
}

void TSXSkinImprimanteListeDesign::ActualiserMiseEnPage()
{
    // The page-setup strip: font box, orientation holder right of it, margins 5 pixels after.
    const bool strip = FAffichageOrientation || FAffichageMarges || FAffichagePolice;
    CadreMMP->resize(CadreMMP->width(), strip ? DimPanneau.HauteurMiseEnPage : 0);
    CadreMMP->setHidden(!strip);
    BoxPolice->setHidden(!FAffichagePolice);
    PanelOrientation->setHidden(!FAffichageOrientation);
    BoxMarges->setHidden(!FAffichageMarges);
    // With the font box (180 wide) and the orientation holder (130) shown, the margins start at
    // 315. Without the font box they start at 135, without the orientation at 185, and with
    // neither at 5.
    const int droitePolice = FAffichagePolice ? BoxPolice->x() + BoxPolice->width() : 0;
    PanelOrientation->move(droitePolice, 0);
    const int droiteOrientation = FAffichageOrientation ? PanelOrientation->x() + PanelOrientation->width() : droitePolice;
    BoxMarges->setGeometry(droiteOrientation + 5, 0, std::max(0, CadreMMP->width() - droiteOrientation - 5),
                           DimPanneau.HauteurMiseEnPage);

    // The header-and-footer box: its three lines in order, shown when one of them is.
    const int top = TitrePage->contentsRect().top();
    const int largeur = TitrePage->contentsRect().width();
    const int gauche = TitrePage->contentsRect().left();
    int y = top;
    int lignes = 0;
    for (TSXSkinPanel* p : {PanelEntete, PanelTitrePage, PanelPiedDePage}) {
        // The setters for the header, title and footer lines do nothing but hide the line; here
        // the remaining lines close up, keeping their order.
        if (p->isHidden())
            continue;
        p->setGeometry(gauche, y, largeur, DimPanneau.HauteurLigneEntete);
        y += DimPanneau.HauteurLigneEntete;
        lignes += DimPanneau.HauteurLigneEntete;
    }
    // With no line left, the box disappears and takes no height. Otherwise 23 pixels are added for
    // the caption and borders: two lines of 25 give 73.
    TitrePage->setHidden(lignes == 0);
    TitrePage->resize(TitrePage->width(), lignes == 0 ? 0 : 23 + lignes);
}

// ---- Properties ----

void TSXSkinImprimanteListeDesign::SetAvecChoixOrientation(bool AValeur)
{
    // Just the flag is kept here; ActualiserMiseEnPage, reached through Retailler, hides the area
    // and moves its neighbours. The margins and font setters work the same way.
    FAffichageOrientation = AValeur;
    Retailler();
}

void TSXSkinImprimanteListeDesign::SetAvecChoixMarges(bool AValeur)
{
    FAffichageMarges = AValeur;
    Retailler();
}

void TSXSkinImprimanteListeDesign::SetAvecChoixPolice(bool AValeur)
{
    FAffichagePolice = AValeur;
    Retailler();
}

// Calls SetB_DetailRessources with the value it already has, as the height depends on both flags
// and is computed there, along with the new layout.
void TSXSkinImprimanteListeDesign::SetAvecChoixDonnees(bool AValeur)
{
    FAffichageRessources = AValeur;
    RessAImprimerGBox->setHidden(!AValeur);
    SetB_DetailRessources(FBDetailRessources);
}

void TSXSkinImprimanteListeDesign::SetB_DetailRessources(bool AValeur)
{
    FBDetailRessources = AValeur;
    LabelTitreDetailRessources->setVisible(AValeur);
    LabelDetailRessources->setVisible(AValeur);
    // The three cases: zero when the data choice is not shown at all, the larger height with the
    // detail line, the normal one without. The detail flag is remembered while the box is hidden
    // and applies again when it comes back.
    const int hauteur = !FAffichageRessources ? 0 : AValeur ? DimPanneau.HauteurDonneesAvecDetail : DimPanneau.HauteurDonnees;
    RessAImprimerGBox->resize(RessAImprimerGBox->width(), hauteur);
    Retailler();
}

bool TSXSkinImprimanteListeDesign::AvecChoixCible() const
{
    return FAvecChoixCible;
}

void TSXSkinImprimanteListeDesign::SetAvecChoixCible(bool AValeur)
{
    FAvecChoixCible = AValeur;
    // Hiding is enough: Empiler skips the box and the tabs rise into its place.
    PanelSortieImpression->setHidden(!AValeur);
    Retailler();
}

bool TSXSkinImprimanteListeDesign::AvecChoixInfosPageEntete() const
{
    return FAvecEntete;
}

void TSXSkinImprimanteListeDesign::SetAvecChoixInfosPageEntete(bool AValeur)
{
    FAvecEntete = AValeur;
    PanelEntete->setHidden(!AValeur);
    Retailler();
}

bool TSXSkinImprimanteListeDesign::AvecChoixInfosPageTitreDePage() const
{
    return FAvecTitre;
}

void TSXSkinImprimanteListeDesign::SetAvecChoixInfosPageTitreDePage(bool AValeur)
{
    FAvecTitre = AValeur;
    PanelTitrePage->setHidden(!AValeur);
    Retailler();
}

bool TSXSkinImprimanteListeDesign::AvecChoixInfosPagePiedDePage() const
{
    return FAvecPied;
}

void TSXSkinImprimanteListeDesign::SetAvecChoixInfosPagePiedDePage(bool AValeur)
{
    FAvecPied = AValeur;
    PanelPiedDePage->setHidden(!AValeur);
    Retailler();
}

bool TSXSkinImprimanteListeDesign::AvecOnglets() const
{
    return FAvecOnglets;
}

void TSXSkinImprimanteListeDesign::SetAvecOnglets(bool AValeur)
{
    FAvecOnglets = AValeur;
    PageControlePpy->setHidden(!AValeur);
    Retailler();
}

// AValeur is a set of bits, one for each button. Each bit decides one button, and an empty set
// hides the whole strip, whose height then goes to the tabs.
void TSXSkinImprimanteListeDesign::SetBoutonsVisible(TypeBoutons AValeur)
{
    FBoutonsVisible = AValeur;
    BoutonQuitter->setVisible(AValeur & Bouton(TypeBouton::BoutonFermer));
    BoutonPreview->setVisible(AValeur & Bouton(TypeBouton::BoutonApercu));
    BoutonPrint->setVisible(AValeur & Bouton(TypeBouton::BoutonImprimer));
    BoutonFormatImpression->setVisible(AValeur & Bouton(TypeBouton::BoutonFormatImpression));
    Boutons->setHidden(AValeur == 0);
    Retailler();
}

// Nothing is placed under this box in the printer panel, so hiding it needs no new layout.
void TSXSkinImprimanteListeDesign::SetAffichageUnDocumentParRessource(bool AValeur)
{
    FAffichageUnDocumentParRessource = AValeur;
    CBUnDocumentParRessource->setVisible(AValeur);
}

// In the PDF panel this box is the first line, so the ones below have to move with it.
void TSXSkinImprimanteListeDesign::SetAffichagePDFUnDocumentParRessource(bool AValeur)
{
    FAffichagePDFUnDocumentParRessource = AValeur;
    PDFCBUnDocumentParRessource->setVisible(AValeur);
    PlacerPDF();
}

void TSXSkinImprimanteListeDesign::PlacerPDF()
{
    // The protection boxes go 20 pixels lower under the one-document box, the folder box under them.
    const int protection = FAffichagePDFUnDocumentParRessource ? 25 : 5;
    PDFCBProtegerPDF->move(PDFCBProtegerPDF->x(), protection);
    PDFCBPDFImprimable->move(PDFCBPDFImprimable->x(), protection);
    // The folder box ends up at 45 when the one-document box is shown and at 25 when it is hidden.
    PDFCBOuvertureDossier->move(PDFCBOuvertureDossier->x(), protection + 20);
}

void TSXSkinImprimanteListeDesign::SetAffichageEmailApercuDansLeCorpsDuMail(bool AValeur)
{
    FAffichageEmailApercuDansLeCorpsDuMail = AValeur;
    EmailCBApercu->setVisible(AValeur);
    EmailCBAjusterDansEditeur->setVisible(AValeur);
}

void TSXSkinImprimanteListeDesign::SetContenu_Affichage(bool AValeur)
{
    FContenu_Aff = AValeur;
    PageControlePpy->setTabVisible(1, AValeur);
    BoxContenu->setVisible(AValeur);
}

// A tab is shown when it was asked for or when its page holds something. Passing false to
// SetOptions_Affichage therefore does not hide a tab where a dialog's control is still shown.
bool TSXSkinImprimanteListeDesign::Options_Affichage() const
{
    return FContenu_Option || PageRemplie(PageOptions);
}

void TSXSkinImprimanteListeDesign::SetOptions_Affichage(bool AValeur)
{
    FContenu_Option = AValeur;
    ActualiserOnglets();
}

bool TSXSkinImprimanteListeDesign::Options2_Affichage() const
{
    return FContenu_Option2 || PageRemplie(PageOptions2);
}

void TSXSkinImprimanteListeDesign::SetOptions2_Affichage(bool AValeur)
{
    FContenu_Option2 = AValeur;
    ActualiserOnglets();
}

// Tells whether a page holds at least one control that is not hidden.
bool TSXSkinImprimanteListeDesign::PageRemplie(const TSXSkinPanelAvecScroll* APage) const
{
    if (!APage)
        return false;
    for (QObject* o : APage->GetPanelConteneur()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // The control that follows the tabs is left out: counted, it would keep open whichever tab
        // it was last moved to. isHidden is used because the controls of a page that is not the
        // current one are not visible, yet they do fill it.
        if (w && w != FControlSurPanelVisible && !w->isHidden())
            return true;
    }
    return false;
}

void TSXSkinImprimanteListeDesign::ActualiserOnglets()
{
    // Hiding the current tab moves the control following the tabs, which comes back here.
    if (FEnActualisationOnglets || !PageControlePpy)
        return;
    FEnActualisationOnglets = true;
    // Changing a tab may send currentChanged, which moves the following control through
    // PlacerDansOnglet; the child leaving its page then brings the event filter back here. The
    // content and e-mail tabs are not handled here, their state being set elsewhere.
    PageControlePpy->setTabVisible(2, Options_Affichage());
    PageControlePpy->setTabVisible(3, Options2_Affichage());
    FEnActualisationOnglets = false;
}

// The containers a dialog's control can leave. The constructor and the destructor both go through
// this list, so that a filter installed on a container is also removed from it.
std::vector<QWidget*> TSXSkinImprimanteListeDesign::ReceveursConfies() const
{
    return {PageOptions->GetPanelConteneur(), PageOptions2->GetPanelConteneur(), PanelSurChoixDonnees,
            PanelSousChoixDonnees, PanelSousChoixCible, PanelSousOnglet};
}

TSXSkinPanel* TSXSkinImprimanteListeDesign::PanelInsertion(TypePanelInsertion APanel) const
{
    switch (APanel) {
    case TypePanelInsertion::PanelSurChoixDonnees:
        return PanelSurChoixDonnees;
    case TypePanelInsertion::PanelSousChoixDonnees:
        return PanelSousChoixDonnees;
    case TypePanelInsertion::PanelSousChoixCible:
        return PanelSousChoixCible;
    case TypePanelInsertion::PanelSousOnglet:
        return PanelSousOnglet;
    }
    // Reached for a value outside the enumeration; the callers test for null.
    return nullptr;
}

// The height a panel needs for the controls it shows. Stacked controls add up, fillers count by
// the tallest, and freely placed ones by their lowest edge.
int TSXSkinImprimanteListeDesign::HauteurContenu(const TSXSkinPanel* APanel, bool AAvecRemplissants) const
{
    int empiles = 0;
    int remplissant = 0;
    int libres = 0;
    for (QObject* o : APanel->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        // A control that fills the panel has been stretched to it, so its present height would
        // merely give back the panel's own and the panel could not shrink. The height noted at
        // insertion is used instead.
        const QVariant confiee = w->property(ProprieteHauteurConfiee);
        const int hauteur = confiee.isValid() ? confiee.toInt() : w->height();
        switch (AlignementDe(*w)) {
        case TAlign::alTop:
        case TAlign::alBottom:
            // The present height is taken here, so a stacked control that grows makes the panel
            // grow.
            empiles += w->height();
            break;
        case TAlign::alClient:
        case TAlign::alLeft:
        case TAlign::alRight:
            if (AAvecRemplissants)
                remplissant = std::max(remplissant, hauteur);
            break;
        default:
            libres = std::max(libres, w->y() + w->height());
            break;
        }
    }
    // Stacked controls of 20 and 30 with a filler of 50 need 100. A free control at 10, 40 high,
    // needs 50 and changes nothing. Without the fillers the result would be 50.
    return std::max(empiles + remplissant, libres);
}

int TSXSkinImprimanteListeDesign::HauteurPanel(TypePanelInsertion APanel) const
{
    const TSXSkinPanel* p = PanelInsertion(APanel);
    if (!p)
        return 0;
    // Zero means that no height was set and the panel follows its content, fillers included.
    const int fixee = FHauteursInsertion[size_t(APanel)];
    // A set height is a minimum for stacked and free controls but decides for the fillers. Set to
    // 60, the panel grows to 80 for 80 of stacked controls, but stays at 60 for a filler that
    // asked for 90.
    return std::max(fixee, HauteurContenu(p, fixee == 0));
}

void TSXSkinImprimanteListeDesign::SetHauteurPanel(TypePanelInsertion APanel, int AHauteur)
{
    if (!PanelInsertion(APanel))
        return;
    // A negative height counts as zero, which returns the panel to its automatic height.
    FHauteursInsertion[size_t(APanel)] = std::max(0, AHauteur);
    Retailler();
}

// A value out of range or above the maximum is ignored without notice. To move both bounds up past
// the old maximum, the maximum therefore has to be set first. RemplirTailles reads the bounds when
// it fills the list.
void TSXSkinImprimanteListeDesign::SetTailleFontMin(int32_t AValeur)
{
    if (AValeur > 0 && AValeur < TailleFontMaxDefaut && AValeur <= FTailleFontMax)
        FTailleFontMin = AValeur;
}

void TSXSkinImprimanteListeDesign::SetTailleFontMax(int32_t AValeur)
{
    if (AValeur > 0 && AValeur < TailleFontMaxDefaut && AValeur >= FTailleFontMin)
        FTailleFontMax = AValeur;
}

void TSXSkinImprimanteListeDesign::SetGestionnaireColonnes(IPtr<IGestionnaireColonnes> AGestionnaire)
{
    // The parameter is empty after the move, so the member is what is passed on to the
    // configurable list. Both then use the same manager.
    FGestionnaireColonnes = std::move(AGestionnaire);
    if (FSXListeParametrable)
        FSXListeParametrable->SetGestionnaireColonnes(FGestionnaireColonnes);
}

// ---- Inserting the dialogs' controls ----

void TSXSkinImprimanteListeDesign::Affecter(TSXSkinPanelAvecScroll* APage, QWidget* AControl, TAlign APosition)
{
    if (!AControl)
        return;
    // Reparenting takes the control out of its old container, which is told by a ChildRemoved
    // event when it is one of the watched ones.
    AControl->setParent(APage->GetPanelConteneur());
    DefinirAlignement(*AControl, APosition);
    // Qt hides a widget when its parent changes, so it has to be shown explicitly.
    AControl->show();
    APage->Realigner();
}

// Records where a control was placed and refreshes the tabs and the layout. APanel is empty for a
// control on a tab, and AOnglet is -1 for one in an insertion panel.
void TSXSkinImprimanteListeDesign::Confier(QWidget* AControl, int AOnglet, std::optional<TypePanelInsertion> APanel)
{
    auto it = std::find_if(FControlesConfies.begin(), FControlesConfies.end(),
                           [AControl](const TControleConfie& C) { return C.Controle == AControl; });
    // A control already known just changes its place in the record; its filter is installed once,
    // the first time.
    if (it == FControlesConfies.end()) {
        FControlesConfies.push_back({AControl, AOnglet, APanel});
        AControl->installEventFilter(this);
    } else {
        it->Onglet = AOnglet;
        it->Panel = APanel;
    }
    // Those gone meanwhile are forgotten.
    std::erase_if(FControlesConfies, [](const TControleConfie& C) { return C.Controle.isNull(); });
    ActualiserOnglets();
    Retailler();
}

// Affecter moves the control first, and Confier then records it and lays the panel out around it.
// A null control is ignored by both steps. The methods for the other tabs differ by their page and
// index.
void TSXSkinImprimanteListeDesign::AffectationPremierePage(QWidget* AControl, TAlign APosition)
{
    Affecter(PageMiseEnPage, AControl, APosition);
    if (AControl)
        Confier(AControl, 0, std::nullopt);
}

void TSXSkinImprimanteListeDesign::AffectationContenu(QWidget* AControl, TAlign APosition)
{
    Affecter(PageContenu, AControl, APosition);
    if (AControl)
        Confier(AControl, 1, std::nullopt);
}

void TSXSkinImprimanteListeDesign::AffectationOptions(QWidget* AControl, TAlign APosition)
{
    Affecter(PageOptions, AControl, APosition);
    if (AControl)
        Confier(AControl, 2, std::nullopt);
}

void TSXSkinImprimanteListeDesign::AffectationOptions2(QWidget* AControl, TAlign APosition)
{
    Affecter(PageOptions2, AControl, APosition);
    if (AControl)
        Confier(AControl, 3, std::nullopt);
}

// Placing a control here does not show the tab: ActualiserOnglets handles tabs 2 and 3, and this
// one depends on the e-mail target.
void TSXSkinImprimanteListeDesign::AffectationParametreEmail(QWidget* AControl, TAlign APosition)
{
    Affecter(PageParametreEmail, AControl, APosition);
    if (AControl)
        Confier(AControl, 4, std::nullopt);
}

// Puts a control in one of the four panels between the areas. The panel takes its height from the
// control unless SetHauteurPanel gave it one. Its first height is noted once, so a control moved
// to another panel after being stretched still asks for the original height.
void TSXSkinImprimanteListeDesign::AffectationPanelInsertion(TypePanelInsertion APanelInsertion, QWidget* AControl,
                                                             TAlign APosition)
{
    if (!AControl)
        return;
    TSXSkinPanel* p = PanelInsertion(APanelInsertion);
    if (p) {
        // The height it was made with is what it needs, even when it fills the panel.
        if (!AControl->property(ProprieteHauteurConfiee).isValid())
            AControl->setProperty(ProprieteHauteurConfiee, AControl->height());
        AControl->setParent(p);
        AControl->show();
    }
    // Done even when the panel is unknown: the control then gets its alignment but stays where it
    // was, and is not recorded.
    DefinirAlignement(*AControl, APosition);
    if (p) {
        p->Realigner();
        Confier(AControl, -1, APanelInsertion);
    }
}

// Gives the panel one control that moves to whichever tab is current. Passing null ends the
// following and leaves the previous control where it is.
void TSXSkinImprimanteListeDesign::AffectationOngletVisible(QWidget* AControl)
{
    FControlSurPanelVisible = AControl;
    if (!AControl)
        return;
    // The signal is connected once for the life of the panel; with no control to follow,
    // PlacerDansOnglet returns at once.
    if (!FSuitOnglets) {
        FSuitOnglets = true;
        QObject::connect(PageControlePpy, &QTabWidget::currentChanged, this, [this](int AOnglet) { PlacerDansOnglet(AOnglet); });
    }
    // Placed immediately, since the signal comes just when the tab changes.
    PlacerDansOnglet(PageControlePpy->currentIndex());
}

void TSXSkinImprimanteListeDesign::PlacerDansOnglet(int AOnglet)
{
    if (!FControlSurPanelVisible)
        return;
    // The first page serves for index 0 and also for -1, which the tab control gives when it has
    // no current tab.
    TSXSkinPanelAvecScroll* page = PageMiseEnPage;
    switch (AOnglet) {
    case 1:
        page = PageContenu;
        break;
    case 2:
        page = PageOptions;
        break;
    case 3:
        page = PageOptions2;
        break;
    case 4:
        page = PageParametreEmail;
        break;
    default:
        break;
    }
    // Goes through Affecter without Confier: the control is not recorded as belonging to a tab, as
    // it leaves it at the next change.
    Affecter(page, FControlSurPanelVisible, TAlign::alTop);
}

} // namespace orv

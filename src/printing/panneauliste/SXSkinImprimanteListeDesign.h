#pragma once
// The layout layer of the list print panel every list print dialog shows: the data to print,
// the output box with one options panel per target, the tabs Mise en page (font, orientation,
// margins, header and footer), Contenu (the transfer control choosing the printed columns),
// Options, Autres options and Paramètres e-mail, and the strip of buttons Fermer, Aperçu,
// Imprimer. This layer builds and lays out the controls, shows or hides each area, lets the
// dialogs insert their own controls at fixed places, makes one control (the columns panel)
// follow the active tab, and forwards the transfer control's events to the dialog or to the
// column manager; the binding to a report's options and targets is its subclass's.
//
// What a dialog hands the panel shows without more: the tabs Options and Autres options are shown
// while their page holds a control the dialog has not hidden, and an insertion panel is at least
// as high as its controls (a dialog may still ask more with SetHauteurPanel). The buttons never
// cover one another: the print-settings button takes what the strip leaves at the left of
// Fermer, its caption shortened when it must be.
//
//   panneau.SetBoutonsVisible(TousLesBoutons);
//   panneau.SetTailleFontMin(5);
//   panneau.SetTailleFontMax(20);
//   panneau.FinChargement();                       // combos filled, captions, OnDefinirContenuListe
//   panneau.SetListeParametrable(colonnes);
//   panneau.SetGestionnaireColonnes(gestionnaire);
//   panneau.AffectationOngletVisible(colonnes);
//
// Threads: the user-interface thread only.

#include "controls/anciens/OzMPanel.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "core/objet/IPtr.h"
#include "printing/panneauliste/IGestionnaireColonnes.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXbsSkinMaskEdit;
class TSXbsSkinPageControl;
class TSXbsSkinTabSheet;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinListeParametrable;
class TSXSkinPanelArrondi;
class TSXSkinPanelAvecScroll;
class TSXSkinRadioButton;
class TSXSkinTransfert;

enum class TypeBouton : uint8_t { BoutonFermer = 0, BoutonApercu = 1, BoutonImprimer = 2, BoutonFormatImpression = 3 };
// A set of buttons: bit 1 << TypeBouton.
using TypeBoutons = uint8_t;
constexpr TypeBoutons Bouton(TypeBouton ABouton) { return TypeBoutons(1u << uint8_t(ABouton)); }
inline constexpr TypeBoutons TousLesBoutons = 0x0F;

enum class TypePanelInsertion : uint8_t { PanelSurChoixDonnees = 0, PanelSousChoixDonnees = 1, PanelSousChoixCible = 2, PanelSousOnglet = 3 };

// The fixed sizes of the panel, in pixels.
struct TDimensionsImprimanteListe
{
    int MargeCadre = 5;
    int HauteurDonnees = 42;
    int HauteurDonneesAvecDetail = 62;
    int HauteurSortie = 116;
    int HauteurTitreSortie = 24;
    int HauteurMiseEnPage = 65;
    int HauteurLigneEntete = 23;
    int HauteurBoutons = 26;
    int MargeBoutons = 5;
    int HauteurContenu = 190;
    int LargeurBoutonStrip = 80;
};

class TSXSkinImprimanteListeDesign : public TSXCustomSkinPanel
{
public:
    using TOnEvenement = std::function<void(TSXSkinImprimanteListeDesign*)>;
    using TOnClickButton = std::function<void(TSXSkinImprimanteListeDesign*, uint32_t ANumeroBouton)>;
    using TOnTransfert = std::function<void(TSXSkinImprimanteListeDesign*, TSXSkinTransfert*)>;
    using TOnRequetePassage = std::function<bool(TSXSkinImprimanteListeDesign*, TSXSkinTransfert*, uint32_t AElement)>;
    using TOnAutoriserBouton = std::function<bool(TSXSkinImprimanteListeDesign*, TSXSkinTransfert*)>;
    using TOnClickBoutonTransfert =
        std::function<void(TSXSkinImprimanteListeDesign*, TSXSkinTransfert*, uint32_t ANouvelElementInf, uint32_t ANouvelElementSup)>;

    static constexpr int32_t TailleFontMinDefaut = 1;
    static constexpr int32_t TailleFontMaxDefaut = 40;

    explicit TSXSkinImprimanteListeDesign(QWidget* AParent = nullptr);
    ~TSXSkinImprimanteListeDesign() override;

    static const TDimensionsImprimanteListe& Dimensions();

    // The layout pass; also run on every resize and by the setters that show or hide an area.
    void Retailler();

    // A dialog's own control put on a tab's page, or in an insertion panel, with that alignment.
    void AffectationPremierePage(QWidget* AControl, TAlign APosition);
    void AffectationContenu(QWidget* AControl, TAlign APosition);
    void AffectationOptions(QWidget* AControl, TAlign APosition);
    void AffectationOptions2(QWidget* AControl, TAlign APosition);
    void AffectationParametreEmail(QWidget* AControl, TAlign APosition);
    void AffectationPanelInsertion(TypePanelInsertion APanelInsertion, QWidget* AControl, TAlign APosition);
    // The control follows the active tab (nullptr: none does any more).
    void AffectationOngletVisible(QWidget* AControl);

    // A control a dialog handed to a tab's page (Onglet: the tab's index) or to an insertion
    // panel (Panel). The panel shows what it was handed: the tabs Options and Autres options are
    // shown while their page holds a control the dialog has not hidden, and an insertion panel is
    // at least as high as the controls in it.
    struct TControleConfie
    {
        QPointer<QWidget> Controle;
        int Onglet = -1;
        std::optional<TypePanelInsertion> Panel;
    };
    const std::vector<TControleConfie>& ControlesConfies() const { return FControlesConfies; }

    void SetGestionnaireColonnes(IPtr<IGestionnaireColonnes> AGestionnaire);
    const IPtr<IGestionnaireColonnes>& GestionnaireColonnes() const { return FGestionnaireColonnes; }
    TSXSkinListeParametrable* ListeParametrable() const { return FSXListeParametrable; }
    void SetListeParametrable(TSXSkinListeParametrable* AListe) { FSXListeParametrable = AListe; }

    // Areas shown.
    bool AvecChoixOrientation() const { return FAffichageOrientation; }
    void SetAvecChoixOrientation(bool AValeur);
    bool AvecChoixMarges() const { return FAffichageMarges; }
    void SetAvecChoixMarges(bool AValeur);
    bool AvecChoixPolice() const { return FAffichagePolice; }
    void SetAvecChoixPolice(bool AValeur);
    bool AvecChoixDonnees() const { return FAffichageRessources; }
    void SetAvecChoixDonnees(bool AValeur);
    bool B_DetailRessources() const { return FBDetailRessources; }
    void SetB_DetailRessources(bool AValeur);
    bool AvecChoixCible() const;
    void SetAvecChoixCible(bool AValeur);
    bool AvecChoixInfosPageEntete() const;
    void SetAvecChoixInfosPageEntete(bool AValeur);
    bool AvecChoixInfosPageTitreDePage() const;
    void SetAvecChoixInfosPageTitreDePage(bool AValeur);
    bool AvecChoixInfosPagePiedDePage() const;
    void SetAvecChoixInfosPagePiedDePage(bool AValeur);
    bool AvecOnglets() const;
    void SetAvecOnglets(bool AValeur);
    TypeBoutons BoutonsVisible() const { return FBoutonsVisible; }
    void SetBoutonsVisible(TypeBoutons AValeur);
    bool AffichageUnDocumentParRessource() const { return FAffichageUnDocumentParRessource; }
    void SetAffichageUnDocumentParRessource(bool AValeur);
    bool AffichagePDFUnDocumentParRessource() const { return FAffichagePDFUnDocumentParRessource; }
    void SetAffichagePDFUnDocumentParRessource(bool AValeur);
    bool AffichageEmailApercuDansLeCorpsDuMail() const { return FAffichageEmailApercuDansLeCorpsDuMail; }
    void SetAffichageEmailApercuDansLeCorpsDuMail(bool AValeur);
    bool Contenu_Affichage() const { return FContenu_Aff; }
    void SetContenu_Affichage(bool AValeur);
    // Shown when set, or while the page holds a control the dialog handed it.
    bool Options_Affichage() const;
    void SetOptions_Affichage(bool AValeur);
    bool Options2_Affichage() const;
    void SetOptions2_Affichage(bool AValeur);
    // The height set, or the height of the panel's controls when they need more. A control
    // filling the panel needs the height it was handed with unless a height is set: the dialog
    // then sizes the panel for it.
    int HauteurPanel(TypePanelInsertion APanel) const;
    void SetHauteurPanel(TypePanelInsertion APanel, int AHauteur);
    // Accepted only when 0 < value < 40; the minimum never goes above the maximum, the maximum
    // never below the minimum.
    int32_t TailleFontMin() const { return FTailleFontMin; }
    void SetTailleFontMin(int32_t AValeur);
    int32_t TailleFontMax() const { return FTailleFontMax; }
    void SetTailleFontMax(int32_t AValeur);
    // The fonts offered: the printer's (the system's families unless a caller hands its own).
    std::function<QStringList()> PolicesImprimante;

    // Events this layer raises.
    std::function<void(TSXSkinImprimanteListeDesign*, TSXSkinTransfert*)> OnDefinirContenuListe;
    TOnTransfert OnOzmSelectionListeChange;
    TOnRequetePassage OnOzmSelectionSurRequetePassage;
    TOnAutoriserBouton OnOzmSelectionSurAutoriserBoutonBas, OnOzmSelectionSurAutoriserBoutonHaut;
    TOnClickBoutonTransfert OnOzmSelectionClickBoutonBas, OnOzmSelectionClickBoutonHaut;
    // Events the binding layer raises.
    TOnEvenement OnChkSelectionClick, OnChkExtractionClick, OnChkToutClick, ConfigurationOnClickButton,
        OnClickUnDocumentParRessourcePDF, OnClickUnDocumentParRessource, ChangeCibleOnClick, OptionsPDFOnClick,
        OptionsMailOnClick, PortraitOnClickButton, PaysageOnClickButton, NoirEtBlancOnClickButton, MargeHautOnExit,
        MargeDroiteOnExit, MargeBasOnExit, MargeGaucheOnExit;
    TOnClickButton OnClickButton, FormatImpressionOnClickButton;

    // The controls.
    TSXSkinPanel* Cadre = nullptr;
    TSXSkinPanel* PanelSurChoixDonnees = nullptr;
    TSXSkinGroupBox* RessAImprimerGBox = nullptr;
    QLabel* LabelTitreDetailRessources = nullptr;
    QLabel* LabelDetailRessources = nullptr;
    TSXSkinRadioButton* ChkBoxSelection = nullptr;
    TSXSkinRadioButton* ChkBoxExtraction = nullptr;
    TSXSkinRadioButton* ChkBoxTout = nullptr;
    TSXSkinPanel* PanelSousChoixDonnees = nullptr;
    TSXSkinPanelArrondi* PanelSortieImpression = nullptr;
    TSXSkinPanelArrondi* PanelTypeSortie = nullptr;
    QLabel* LabelTypeSortie = nullptr;
    TSXSkinRadioButton* RBSortieImprimante = nullptr;
    TSXSkinRadioButton* RBSortieEmail = nullptr;
    TSXSkinRadioButton* RBSortiePDF = nullptr;
    TSXSkinPanel* PanelImprimante = nullptr;
    TSXSkinPanel* PanelEmail = nullptr;
    TSXSkinPanel* PanelPDF = nullptr;
    TSXSkinPanel* PanelSousChoixCible = nullptr;
    QLabel* LabelImp1 = nullptr;
    QLabel* LabelImp2 = nullptr;
    QLabel* LabelFormat = nullptr;
    QLabel* LabelCopies = nullptr;
    TSXbsSkinComboBox* ELabelFormat = nullptr;
    TSXbsSkinComboBox* ELabelCopies = nullptr;
    TSXSkinCheckBox* ImpressionNoirEtBlanc = nullptr;
    TSXFlatBoutonImage* BoutonImprimante = nullptr;
    TSXSkinCheckBox* CBUnDocumentParRessource = nullptr;
    TSXSkinCheckBox* EmailCBAvecPDF = nullptr;
    TSXSkinCheckBox* EmailCBProtegerPDF = nullptr;
    TSXSkinCheckBox* EmailCBPDFImprimable = nullptr;
    TSXSkinCheckBox* EmailCBAvecMhtml = nullptr;
    TSXSkinCheckBox* EmailCBApercu = nullptr;
    TSXSkinCheckBox* EmailCBAjusterDansEditeur = nullptr;
    QLabel* EmailLabelJoindre = nullptr;
    QLabel* EmailLabelFormat = nullptr;
    // One document-size group each for e-mail and PDF.
    struct TTailleFormat
    {
        TSXSkinPanel* Panel = nullptr;
        TSXSkinRadioButton* RBA5 = nullptr;
        TSXSkinRadioButton* RBA4 = nullptr;
        TSXSkinRadioButton* RBA3 = nullptr;
        TSXSkinRadioButton* RBPersonnalise = nullptr;
        QLabel* LabelL = nullptr;
        QLabel* LabelH = nullptr;
        TSXbsSkinEdit* EditL = nullptr;
        TSXbsSkinEdit* EditH = nullptr;
        TSXbsSkinComboBox* ComboL = nullptr;
        TSXbsSkinComboBox* ComboH = nullptr;
    };
    TTailleFormat EmailTaille;
    TSXSkinCheckBox* PDFCBOuvertureDossier = nullptr;
    TSXSkinCheckBox* PDFCBProtegerPDF = nullptr;
    TSXSkinCheckBox* PDFCBPDFImprimable = nullptr;
    TSXSkinCheckBox* PDFCBUnDocumentParRessource = nullptr;
    QLabel* PDFLabelFormat = nullptr;
    TTailleFormat PDFTaille;

    TSXbsSkinPageControl* PageControlePpy = nullptr;
    TSXbsSkinTabSheet* TabMiseEnPage = nullptr;
    TSXbsSkinTabSheet* TabContenu = nullptr;
    TSXbsSkinTabSheet* TabOptions = nullptr;
    TSXbsSkinTabSheet* TabAutresOptions = nullptr;
    TSXbsSkinTabSheet* TabParametreEmail = nullptr;
    TSXSkinPanelAvecScroll* PageMiseEnPage = nullptr;
    TSXSkinPanelAvecScroll* PageContenu = nullptr;
    TSXSkinPanelAvecScroll* PageOptions = nullptr;
    TSXSkinPanelAvecScroll* PageOptions2 = nullptr;
    TSXSkinPanelAvecScroll* PageParametreEmail = nullptr;

    TSXSkinPanel* CadreMMP = nullptr;
    TSXSkinGroupBox* BoxPolice = nullptr;
    TSXbsSkinComboBox* EFont = nullptr;
    QLabel* TailleFont = nullptr;
    TSXbsSkinComboBox* ETailleFont = nullptr;
    TSXSkinPanel* PanelOrientation = nullptr;
    TSXSkinGroupBox* Orientation = nullptr;
    TSXSkinRadioButton* Portrait = nullptr;
    QLabel* ImagePortrait = nullptr;
    TSXSkinRadioButton* Paysage = nullptr;
    QLabel* ImagePaysage = nullptr;
    TSXSkinGroupBox* BoxMarges = nullptr;
    QLabel* Haut = nullptr;
    QLabel* Bas = nullptr;
    QLabel* Gauche = nullptr;
    QLabel* Droite = nullptr;
    TSXbsSkinMaskEdit* EHaut = nullptr;
    TSXbsSkinMaskEdit* EBas = nullptr;
    TSXbsSkinMaskEdit* EGauche = nullptr;
    TSXbsSkinMaskEdit* EDroite = nullptr;

    TSXSkinGroupBox* TitrePage = nullptr;
    TSXSkinPanel* PanelEntete = nullptr;
    QLabel* ImpressionEntete = nullptr;
    TSXSkinCheckBox* ImpressionDateEtHeure = nullptr;
    TSXSkinCheckBox* ImpressionNumeroPage = nullptr;
    TSXSkinCheckBox* AvecNomBase = nullptr;
    TSXSkinCheckBox* ImpressionEtablissement = nullptr;
    TSXSkinPanel* PanelTitrePage = nullptr;
    QLabel* ImpressionTitreDePage = nullptr;
    TSXSkinCheckBox* ChkTitre = nullptr;
    TSXbsSkinEdit* ETitre = nullptr;
    TSXSkinPanel* PanelPiedDePage = nullptr;
    QLabel* ImpressionPiedDePage = nullptr;
    TSXSkinCheckBox* ChkPied = nullptr;
    TSXbsSkinEdit* EPied = nullptr;

    TSXSkinGroupBox* BoxContenu = nullptr;
    TSXSkinPanel* PanelSelection = nullptr;
    TSXSkinTransfert* OzmSelection = nullptr;

    TSXSkinPanel* PanelSousOnglet = nullptr;
    TSXSkinPanel* Boutons = nullptr;
    TSXbsSkinButton* BoutonPreview = nullptr;
    TSXbsSkinButton* BoutonPrint = nullptr;
    TSXbsSkinButton* BoutonQuitter = nullptr;
    TSXbsSkinButton* BoutonFormatImpression = nullptr;

protected:
    void Loaded() override;
    void InitialiserSkin(TSXbsSkinData* ASkinData) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void Construire();
    void ConstruireDonnees();
    void ConstruireSortie();
    void ConstruireImprimante();
    void ConstruireEmail();
    void ConstruirePDF();
    TTailleFormat ConstruireTailleFormat(QWidget* AParent);
    void ConstruireOnglets();
    void ConstruireMiseEnPage();
    void ConstruireEntete();
    void ConstruireContenu();
    void ConstruireBoutons();
    void RelierTransfert();
    void DefinirLibelles();
    void RemplirCombos();
    void RemplirTailles();
    void PlacerPDF();
    void ActualiserMiseEnPage();
    void PlacerDansOnglet(int AOnglet);
    void Affecter(TSXSkinPanelAvecScroll* APage, QWidget* AControl, TAlign APosition);
    void Confier(QWidget* AControl, int AOnglet, std::optional<TypePanelInsertion> APanel);
    TSXSkinPanel* PanelInsertion(TypePanelInsertion APanel) const;
    // The height the controls in the panel need (those the dialog has not hidden); those filling
    // it count with their height when handed only when AAvecRemplissants.
    int HauteurContenu(const TSXSkinPanel* APanel, bool AAvecRemplissants) const;
    // Whether the page holds a control not hidden, the one following the tabs aside.
    bool PageRemplie(const TSXSkinPanelAvecScroll* APage) const;
    void ActualiserOnglets();
    // The pages and insertion panels the dialogs' controls are handed to.
    std::vector<QWidget*> ReceveursConfies() const;
    void PlacerBoutons();
    // The print-settings button's caption and the width it takes when the strip has room.
    void LibellerFormatImpression(const QString& ALibelle);

    IPtr<IGestionnaireColonnes> FGestionnaireColonnes;
    TSXSkinListeParametrable* FSXListeParametrable = nullptr;
    QWidget* FControlSurPanelVisible = nullptr;
    bool FSuitOnglets = false;
    bool FContenu_Aff = false;
    bool FContenu_Option = false;
    bool FContenu_Option2 = false;
    bool FAffichageOrientation = true;
    bool FAffichageMarges = true;
    bool FAffichagePolice = true;
    int32_t FTailleFontMin = TailleFontMinDefaut;
    int32_t FTailleFontMax = TailleFontMaxDefaut;
    bool FAffichageRessources = true;
    bool FBDetailRessources = false;
    TypeBoutons FBoutonsVisible = Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                  Bouton(TypeBouton::BoutonImprimer);
    bool FAffichagePDFUnDocumentParRessource = false;
    bool FAffichageUnDocumentParRessource = false;
    bool FAffichageEmailApercuDansLeCorpsDuMail = true;
    int FHauteursInsertion[4] = {0, 0, 0, 0};
    std::vector<TControleConfie> FControlesConfies;
    bool FEnActualisationOnglets = false;
    // The print-settings button's whole caption (shown shortened when the strip is narrow).
    QString FLibelleFormatImpression;
    int FLargeurFormatImpression = 0;
    bool FAvecChoixCible = true;
    bool FAvecOnglets = true;
    bool FAvecEntete = true;
    bool FAvecTitre = true;
    bool FAvecPied = true;
    bool FEnRetaillage = false;
};

} // namespace orv

#pragma once
// The week-set editor: a row of week cells numbered 1 to NombreSemaines over which the weeks of a
// course, a resource, a period or a display filter are picked with the mouse. It holds the week
// sets (the selection, the mask of editable weeks and the sets that mark cells), the mode, the
// options, the colours and the events; its cell row (SXSkinCustomPanelDomaine.h) draws the cells
// and turns the mouse into changes of the selection.
//
// Colours are 0x00BBGGRR values. Every week-set writer does nothing when the value is unchanged
// and repaints only what shows it. Week i is the 7-day block from PremierJour + 7 (i - 1).
//
// The week-set editor and its panel:
// The week-set editor and the multi-row panel live on the controls floor (`controls/domaine`), so
// that every screen of the presentation floor reaches them directly; the main window's week panel
// (`presentation/panneaux`) and the presence column (`presentation/presence`) use them as they are.
// The business floor cannot include Qt Widgets: a course-sheet rubric holds its editor behind
// `IEditeurDomaineRubrique` (`business/rubriques/EditeurDomaineRubriques.h`), an interface that
// only says the rubric owns or shares it; the screen that lays the sheet out implements it over the
// real editor. An editor narrower than its number of weeks has a cell width of 0: no cell is drawn
// and no week lies under the pointer, so a cell of the presence column being laid out never divides
// by zero. The modal edit of the panel disables the application's other visible windows through a
// guard (`TGardeFenetresDesactivees`) that enables them again when the edit ends, when the panel
// goes and when a validation handler throws. With the buttons on top (`ObHaut`), the validation
// strip and the calendar panel share an 18-pixel strip along the panel's top and the rows take the
// rest below it. The week sets stay those of `values/temps` (weeks 1 to 52, months 1 to 13): a row
// of 52 weeks never reaches further.
//
// The calendars of a week-set widget come from above: `LierCalendriersObjetDomaine`
// (`editing/semaines`) fills its calendar list with the labels of the calendars the user's
// visibility lets through, chooses his current calendar (its periods go on the period buttons),
// makes a calendar picked in the list his current one and gives each week cell its hint
// (`TexteSemaineAvecDates`). Start-up binds the main window's week panel once the window shows a
// base and unbinds it before the base closes (`TCalendriersFenetrePrincipale`); the creation form,
// on the operations floor, is handed the binding in its context
// (`TContexteCreationCours::LierCalendriers`) by the course sheet's program context. The course
// extraction dialog's week editor tells the date of a hovered week itself, from the base's first
// date.

#include "controls/domaine/TypesDomaine.h"
#include "controls/skin/Skinnable.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace orv {

class TGraphicPanel;
class TPanelPeriodesDomaine;
class TSXFlatBoutonImage;
class TSXSkinCustomPanelDomaine;
class TSXSkinMoisDomaine;
class TSXSkinPopupMenu;
class TSXbsSkinEdit;

// How the label is placed in its panel.
enum class TAlignementLibelleDomaine : uint8_t { taLeftJustify, taRightJustify, taCenter };

class TSXSkinCustomDomaine : public QWidget, public TSkinnableParLien
{
public:
    // Events; every one passes the editor. Request events grant when unset.
    using TNotifyEvent = std::function<void(TSXSkinCustomDomaine& ASender)>;
    using TChaineEvent = std::function<QString(TSXSkinCustomDomaine& ASender, int32_t ACellule)>;
    using TCelluleMouseMoveEvent = std::function<void(TSXSkinCustomDomaine& ASender, int32_t ACellule)>;
    // The cell row is the sender of the cell colours.
    using TColorCellEvent = std::function<int32_t(TSXSkinCustomPanelDomaine& ASender, int32_t ACellule)>;
    using TColorPeriodeDomaineEvent = std::function<int32_t(TSXSkinCustomDomaine& ASender, int32_t ASemaine)>;
    using TPeriodeDomaineEvent = std::function<void(TSXSkinCustomDomaine& ASender, int32_t ASemaine)>;
    using TSuppressionPeriodeDomaineEvent =
        std::function<void(TSXSkinCustomDomaine& ASender, int32_t ASemaine, bool AAgrandirPrecedent)>;
    using TRequetePeriodeDomaineEvent = std::function<bool(TSXSkinCustomDomaine& ASender, int32_t ASemaine)>;
    using TNomPeriodeDomaineEvent = std::function<QString(TSXSkinCustomDomaine& ASender, int32_t ASemaine)>;
    using TModificationPeriodeDomaineEvent =
        std::function<void(TSXSkinCustomDomaine& ASender, int32_t ASemaineAvant, int32_t ASemaineApres)>;

    explicit TSXSkinCustomDomaine(QWidget* AParent = nullptr);
    ~TSXSkinCustomDomaine() override;

    TSXSkinCustomPanelDomaine& PanelDomaine() const { return *FPanelDomaine; }
    // The skin link: the skin's light colour under the months and its middle colour on the
    // unselected cells once the skin is known.
    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }
    TSXSkinMoisDomaine& PanelMois() const { return *FPanelMois; }
    TPanelPeriodesDomaine& PanelPeriodes() const { return *FPanelPeriodes; }
    TGraphicPanel& PanelLibelle() const { return *FPanelLibelle; }
    TGraphicPanel& PanelSemaines() const { return *FPanelSemaines; }
    TGraphicPanel& PanelEditionDomaine() const { return *FPanelEditionDomaine; }
    TGraphicPanel& PanelVerrouDomaine() const { return *FPanelVerrouDomaine; }
    TSXbsSkinEdit& EditLibelle() const { return *FEditLibelle; }
    TSXbsSkinEdit& PanelValeur() const { return *FPanelValeur; }
    TSXFlatBoutonImage& BoutonEditionDomaine() const { return *FBoutonEditionDomaine; }
    TSXFlatBoutonImage& BoutonVerrou() const { return *FBoutonVerrou; }
    TSXSkinPopupMenu& PopUpEditionDomaine() const { return *FPopUpEditionDomaine; }

    // The popup button's picture, from the program's PNG resources by name.
    void SetImageBoutonEdition(const QString& ANom);
    const QString& NomImageBoutonEdition() const { return FNomImageBoutonEdition; }

    // ---- label, value box, popup panel and padlock
    const QString& Libelle() const { return FLibelle; }
    void SetLibelle(const QString& ALibelle);
    bool LibelleEditable() const { return FLibelleEditable; }
    void SetLibelleEditable(bool A);
    uint32_t LongueurLibelle() const { return FLongueurLibelle; }
    void SetLongueurLibelle(uint32_t ALongueur);
    TAlignementLibelleDomaine Alignment() const { return FAlignment; }
    void SetAlignment(TAlignementLibelleDomaine A);
    QFont FontLibelle() const;
    void SetFontLibelle(const QFont& APolice);
    QFont FontValeur() const;
    void SetFontValeur(const QFont& APolice);
    QFont FontInfosMois() const;
    void SetFontInfosMois(const QFont& APolice);
    QFont FontInfosPeriodes() const;
    void SetFontInfosPeriodes(const QFont& APolice);
    QFont FontNombres() const;
    void SetFontNombres(const QFont& APolice);
    void SetEditionDomaine(bool A);
    bool EditionValeur() const { return FEditionValeur; }
    void SetEditionValeur(bool A);
    void SetInfosMois(bool A);
    bool InfosSemaines() const { return FInfosSemaines; }
    void SetInfosSemaines(bool A);
    bool InfosPeriodes() const { return FInfosPeriodes; }
    void SetInfosPeriodes(bool A);
    bool SeparateursMois() const { return FSeparateursMois; }
    void SetSeparateursMois(bool A);
    // -1: one eighth of the width.
    int32_t LeftDomaine() const { return FLeftDomaine; }
    void SetLeftDomaine(int32_t A);
    // The value box: a negative value shows "xxx"; a negative bound is no bound.
    int32_t Valeur() const { return FValeurDomaine; }
    void SetValeur(int32_t AValeur);
    int32_t ValeurMinimale() const { return FValeurMinimale; }
    void SetValeurMinimale(int32_t AValeur);
    int32_t ValeurMaximale() const { return FValeurMaximale; }
    void SetValeurMaximale(int32_t AValeur);
    bool ValeurEditable() const { return FValeurEditable; }
    void SetValeurEditable(bool A);
    // The text of the last validated value.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption) { FCaption = ACaption; }
    const QString& LibelleEditionDomaine() const { return FLibelleEditionDomaine; }
    void SetLibelleEditionDomaine(const QString& ALibelle);
    // Refreshes LibelleEditionDomaine before the popup panel paints it.
    using TProcDomaine = std::function<void(TSXSkinCustomDomaine& ADomaine)>;
    void SetMettreAJourLibelleDomaine(TProcDomaine AProc);
    bool AfficherLibelleEditionDomaine() const { return FAfficherLibelleEditionDomaine; }
    // Fills the popup menu; the popup panel shows while it is set.
    void SetProcRemplirPopUpPeriode(TProcDomaine AProc);
    const TProcDomaine& ProcRemplirPopUpPeriode() const { return FProcRemplirPopUpPeriode; }
    // The padlock button's action; the button shows while it is set.
    void SetFaireSurClickVerrou(TProcDomaine AProc);
    // First day of week 1 as a date text (empty: today).
    QString PremierJourTexte() const;
    void SetPremierJourTexte(const QString& ATexte);
    // Last day of the last week as a date text (empty: the end of NombreSemaines weeks); moved to
    // the end of its week, NombreSemaines following it.
    QString DernierJourTexte() const;
    void SetDernierJourTexte(const QString& ATexte);
    // Day of the week of PremierJour, 1 Sunday to 7 Saturday.
    int32_t Jour() const { return FJour; }
    // The cell width the strips share with the cell row.
    int32_t LargeurCellule() const;
    // Lays the children out after the size, the switches and the fonts.
    void Disposer();

    // The selection; writing it also sets Mois to the months all of whose weeks are selected.
    const TypeDomaine& Domaine() const { return FDomaineSaisi; }
    void SetDomaine(const TypeDomaine& ADomaine);
    // The selection inside the mask; writing it keeps the selected weeks outside the mask.
    TypeDomaine DomaineMasque() const;
    void SetDomaineMasque(const TypeDomaine& ADomaine);
    const TypeDomaineMensuel& Mois() const { return FMoisSaisi; }
    // Also sets Domaine to the weeks of those months.
    void SetMois(const TypeDomaineMensuel& AMois);
    const TypeDomaine& MaskDomaine() const { return FMaskDomaine; }
    void SetMaskDomaine(const TypeDomaine& ADomaine);

    // The sets that mark cells.
    const TypeDomaine& DomaineGrise() const { return FDomaineGrise; }
    void SetDomaineGrise(const TypeDomaine& A) { EcrireMarque(FDomaineGrise, A); }
    const TypeDomaine& DomaineFond() const { return FDomaineFond; }
    void SetDomaineFond(const TypeDomaine& A) { EcrireMarque(FDomaineFond, A); }
    const TypeDomaine& DomaineRonds() const { return FDomaineRonds; }
    void SetDomaineRonds(const TypeDomaine& A) { EcrireMarque(FDomaineRonds, A); }
    const TypeDomaine& DomaineCroixDures() const { return FDomaineCroixDures; }
    void SetDomaineCroixDures(const TypeDomaine& A) { EcrireMarque(FDomaineCroixDures, A); }
    const TypeDomaine& DomaineCroixSouples() const { return FDomaineCroixSouples; }
    void SetDomaineCroixSouples(const TypeDomaine& A) { EcrireMarque(FDomaineCroixSouples, A); }
    const TypeDomaine& DomaineVoeux() const { return FDomaineVoeux; }
    void SetDomaineVoeux(const TypeDomaine& A) { EcrireMarque(FDomaineVoeux, A); }
    const TypeDomaine& DomaineFerie() const { return FDomaineFerie; }
    void SetDomaineFerie(const TypeDomaine& A) { EcrireMarque(FDomaineFerie, A); }
    const TypeDomaine& DomaineVerrouille() const { return FDomaineVerrouille; }
    void SetDomaineVerrouille(const TypeDomaine& A) { EcrireMarque(FDomaineVerrouille, A); }
    const TypeDomaine& DomaineUnePlaceLibreDansSemaineHorsDomaine() const { return FDomainePlaceLibre; }
    void SetDomaineUnePlaceLibreDansSemaineHorsDomaine(const TypeDomaine& A) { EcrireMarque(FDomainePlaceLibre, A); }
    const TypeDomaine& DomaineUnePlaceLibreAvecProblemeSalleHorsDomaine() const { return FDomaineProblemeSalle; }
    void SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(const TypeDomaine& A)
    {
        EcrireMarque(FDomaineProblemeSalle, A);
    }
    // The first weeks of the periods but the first, which always starts at week 1.
    const TypeDomaine& DomainePeriodes() const { return FDomainePeriodes; }
    void SetDomainePeriodes(const TypeDomaine& ADomaine);
    // The 0-based rank of the period holding the week (periods start at week 1 and at each week
    // of DomainePeriodes).
    int32_t RangPeriodeDeSemaine(int32_t ASemaine) const;

    TypeModeEditionCustomDomaine ModeEdition() const { return FModeEdition; }
    void SetModeEdition(TypeModeEditionCustomDomaine AMode);
    TypeOptionCustomDomaine Options() const { return FOptions; }
    void SetOptions(TypeOptionCustomDomaine AOptions);
    int32_t NombreSemaines() const { return FNombreSemaines; }
    // Values below 1 are refused.
    void SetNombreSemaines(int32_t ANombre);
    const TDateTime& PremierJour() const { return FPremierJour; }
    void SetPremierJour(const TDateTime& AJour);
    TDateTime DernierJour() const;

    int32_t CouleurSelection() const { return FCouleurSelection; }
    void SetCouleurSelection(int32_t ACouleur);
    int32_t CouleurNonSelection() const { return FCouleurNonSelection; }
    void SetCouleurNonSelection(int32_t ACouleur);
    // The editor's own colour: the selection colours follow it unless they were set.
    void SetColor(int32_t ACouleur);
    int32_t CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(int32_t ACouleur) { EcrireCouleur(FCouleurFond, ACouleur); }
    int32_t CouleurInerte() const { return FCouleurInerte; }
    void SetCouleurInerte(int32_t ACouleur) { EcrireCouleur(FCouleurInerte, ACouleur); }
    int32_t CouleurFondMois() const { return FCouleurFondMois; }
    void SetCouleurFondMois(int32_t ACouleur) { FCouleurFondMois = ACouleur; }
    int32_t CouleurMoisSelection() const { return FCouleurMoisSelection; }
    void SetCouleurMoisSelection(int32_t ACouleur) { FCouleurMoisSelection = ACouleur; }
    int32_t CouleurPoliceFerie() const { return FCouleurPoliceFerie; }
    void SetCouleurPoliceFerie(int32_t ACouleur) { EcrireCouleur(FCouleurPoliceFerie, ACouleur); }
    // Qt text flags of the holiday letter (centred both ways).
    int32_t StylePoliceFerie() const { return FStylePoliceFerie; }
    void SetStylePoliceFerie(int32_t AStyle);
    TTraitementCouleur TraitementCouleurPoliceFerie() const { return FTraitementCouleurPoliceFerie; }
    void SetTraitementCouleurPoliceFerie(TTraitementCouleur ATraitement);
    // The holiday marks drawn bold and struck out.
    bool FerieGrasBarre() const { return FFerieGrasBarre; }
    void SetFerieGrasBarre(bool A) { EcrireBooleen(FFerieGrasBarre, A); }

    bool AvecCouleursParametrables() const { return FAvecCouleursParametrables; }
    void SetAvecCouleursParametrables(bool A) { EcrireBooleen(FAvecCouleursParametrables, A); }
    bool CellHint() const { return FCellHint; }
    void SetCellHint(bool A) { FCellHint = A; }
    bool WithDrag() const { return FWithDrag; }
    void SetWithDrag(bool A) { FWithDrag = A; }
    bool GriserSiInerte() const { return FGriserSiInerte; }
    void SetGriserSiInerte(bool A) { EcrireBooleen(FGriserSiInerte, A); }
    bool Sur1Chiffre() const { return FSur1Chiffre; }
    void SetSur1Chiffre(bool A) { EcrireBooleen(FSur1Chiffre, A); }
    bool SemainesCalendaires() const { return FSemainesCalendaires; }
    void SetSemainesCalendaires(bool A) { EcrireBooleen(FSemainesCalendaires, A); }
    const QString& TexteDomaine() const { return FTexteDomaine; }
    void SetTexteDomaine(const QString& ATexte);
    bool Selectionne() const { return FSelectionne; }
    void SetSelectionne(bool A) { EcrireBooleen(FSelectionne, A); }
    bool EditionDomaine() const { return FEditionDomaine; }
    bool AfficherTotal() const { return FAfficherTotal; }
    void SetAfficherTotal(bool A);
    bool AvecSuppressionPeriodeSurDblClick() const { return FSuppressionPeriodeSurDblClick; }
    void SetAvecSuppressionPeriodeSurDblClick(bool A) { FSuppressionPeriodeSurDblClick = A; }
    bool InfosMois() const { return FInfosMois; }
    // Copied from the multi-row panel.
    bool EncadreNombreSemaine() const { return FEncadreNombreSemaine; }
    void SetEncadreNombreSemaine(bool A) { FEncadreNombreSemaine = A; }
    // True while the cell row is dragging.
    bool EnCoursDEdition() const;
    // The height the months strip takes below the cells (0 without it).
    int32_t HauteurInfos() const;
    // Whether locked weeks show their padlock: with owner colours only when asked for.
    virtual bool GetSouhaiteAfficherCadenas() const;

    // Set while a press made with Alt in meDomainePlusAlt runs.
    bool ClicAvecAltSurDomaine() const { return FClicAvecAltSurDomaine; }
    bool ModifDomaineParRemplacement() const { return FModifDomaineParRemplacement; }
    // Set by the owner while a change it makes replaces the selection.
    void SetModifDomaineParRemplacement(bool A) { FModifDomaineParRemplacement = A; }

    TChaineEvent SurAccederInfoFantome;
    TChaineEvent SurAccederValeurCellule;
    TNotifyEvent SurModificationLibelle;
    TNotifyEvent SurPreModificationDomaine;
    TNotifyEvent SurPostModificationDomaine;
    TCelluleMouseMoveEvent OnDblClick;
    TCelluleMouseMoveEvent SurCelluleMouseMove;
    TColorCellEvent SurCouleurCelluleInerte;
    TColorCellEvent SurCouleurCelluleActive;
    TColorPeriodeDomaineEvent SurAccederCouleurPeriode;
    TNotifyEvent SurSaisieValeurHorsInterval;
    TNomPeriodeDomaineEvent SurAccederNomPeriode;
    TNomPeriodeDomaineEvent SurAccederAbreviationPeriode;
    TPeriodeDomaineEvent SurCreationPeriode;
    TModificationPeriodeDomaineEvent SurModificationPeriode;
    TSuppressionPeriodeDomaineEvent SurSuppressionPeriode;
    TRequetePeriodeDomaineEvent SurRequeteCreationPeriode;
    TRequetePeriodeDomaineEvent SurRequeteModificationPeriode;
    TRequetePeriodeDomaineEvent SurRequeteSuppressionPeriode;
    TPeriodeDomaineEvent SurSelectionPeriode;
    TNotifyEvent OnClick;

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    bool event(QEvent* AEvenement) override;

private:
    void SurInitialiserSkin(TSXbsSkinData* ASkinData);
    friend class TSXSkinCustomPanelDomaine;
    friend class TSXSkinMoisDomaine;
    friend class TPanelPeriodesDomaine;

    void CreerEnfants();
    void PanelLibellePaint(QPainter& APeintre);
    void PanelSemainesPaint(QPainter& APeintre);
    void PanelEditionDomainePaint(QPainter& APeintre);
    void PanelVerrouDomainePaint(QPainter& APeintre);
    void PanelValeurClick();
    void BoutonEditionDomaineClick();
    void BoutonVerrouClick();
    void EcrireTexteValeur();
    void RepeindreLibelle();
    void ApresChangementJours();

    void EcrireMarque(TypeDomaine& AChamp, const TypeDomaine& AValeur);
    void EcrireCouleur(int32_t& AChamp, int32_t AValeur);
    void EcrireBooleen(bool& AChamp, bool AValeur);
    void RepeindreCellules();
    void DeriverCouleurFerie();

    TypeOptionCustomDomaine FOptions = Ocd_Rect3d;
    TypeModeEditionCustomDomaine FModeEdition = TypeModeEditionCustomDomaine::meDomaine;
    int32_t FNombreSemaines = 52;
    TypeDomaine FMaskDomaine = DomainePlein;
    TypeDomaine FDomaineGrise;
    TypeDomaine FDomaineSaisi;
    TypeDomaine FDomaineFond;
    TypeDomaine FDomaineRonds;
    TypeDomaine FDomaineCroixDures;
    TypeDomaine FDomaineCroixSouples;
    TypeDomaine FDomaineVoeux;
    TypeDomaine FDomaineFerie;
    TypeDomaine FDomaineVerrouille;
    TypeDomaine FDomainePeriodes;
    TypeDomaineMensuel FMoisSaisi;
    TypeDomaine FDomainePlaceLibre;
    TypeDomaine FDomaineProblemeSalle;
    TSXCustomSkinnable FSXSkinnable;
    // Child widgets owned here, so that they go before the editor's own fields.
    Possede<TGraphicPanel> FPanelLibelle;
    Possede<TSXbsSkinEdit> FEditLibelle;
    Possede<TSXSkinMoisDomaine> FPanelMois;
    Possede<TGraphicPanel> FPanelSemaines;
    Possede<TPanelPeriodesDomaine> FPanelPeriodes;
    Possede<TSXbsSkinEdit> FPanelValeur;
    Possede<TGraphicPanel> FPanelEditionDomaine;
    Possede<TSXFlatBoutonImage> FBoutonEditionDomaine;
    Possede<TSXSkinPopupMenu> FPopUpEditionDomaine;
    Possede<TGraphicPanel> FPanelVerrouDomaine;
    Possede<TSXFlatBoutonImage> FBoutonVerrou;
    Possede<TSXSkinCustomPanelDomaine> FPanelDomaine;
    int32_t FValeurDomaine = 0;
    int32_t FValeurMinimale = 1;
    int32_t FValeurMaximale = 52;
    bool FValeurEditable = true;
    uint32_t FLongueurLibelle = 15;
    QString FLibelleEditionDomaine;
    QString FNomImageBoutonEdition;
    bool FAfficherLibelleEditionDomaine = false;
    TProcDomaine FProcRemplirPopUpPeriode;
    TProcDomaine FMettreAJourLibelleDomaine;
    TProcDomaine FFaireSurClickVerrou;
    TAlignementLibelleDomaine FAlignment = TAlignementLibelleDomaine::taCenter;
    QString FCaption;
    QString FLibelle;
    bool FEditionValeur = false;
    bool FLibelleEditable = false;
    bool FInfosSemaines = true;
    bool FInfosPeriodes = true;
    bool FSeparateursMois = false;
    int32_t FLeftDomaine = -1;
    int32_t FJour = 1;
    // Set while Disposer runs: the children's resize hooks do not lay the editor out again.
    bool FEnDisposition = false;
    QString FTexteDomaine;
    int32_t FCouleurPoliceFerie = 0x0000FF;
    int32_t FCouleurFondMois;
    int32_t FCouleurMoisSelection;
    int32_t FCouleurFond;
    int32_t FCouleurInerte;
    int32_t FCouleurSelection;
    int32_t FCouleurNonSelection;
    int32_t FStylePoliceFerie;
    TTraitementCouleur FTraitementCouleurPoliceFerie = TTraitementCouleur::Tc_Contrastee;
    bool FEditionDomaine = true;
    bool FAfficherTotal = false;
    bool FSur1Chiffre = false;
    bool FFerieGrasBarre = false;
    bool FSelectionne = false;
    bool FCellHint = false;
    bool FInfosMois = false;
    bool FSemainesCalendaires = false;
    bool FWithDrag = true;
    bool FGriserSiInerte = true;
    bool FAvecCouleursParametrables = false;
    bool FModifDomaineParRemplacement = false;
    bool FSuppressionPeriodeSurDblClick = false;
    TDateTime FPremierJour;
    bool FCustomCouleurSelection = false;
    bool FCustomCouleurNonSelection = false;
    bool FEncadreNombreSemaine = true;
    bool FSouhaiteAfficherCadenas = false;
    bool FClicAvecAltSurDomaine = false;
};

} // namespace orv

#pragma once
// The list of every list screen: the multi-column list with named columns (the public Liste)
// inside a rounded panel, with a right panel (vertical scroll bar, picture buttons, cumulation
// levels), a bottom panel (count labels, horizontal scroll bar), the skin's colours, the
// context-menu rule and the cell hints. Screens talk to this control; its handlers receive it
// as sender. The inner list's own scroll bars are never shown: the side panels carry them and
// are brought in step after every operation that changes the geometry.

#include "controls/formes/SXPanelArrondi.h"
#include "controls/listes/TypesListe.h"
#include "controls/skin/Skinnable.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TCurseurTri;
class TInfoColonne;
class TInfosLibelle;
class TMenuContextuel;
class TOzMCustomAbstractList;
class TOzMStringList;
class TSXAscenseurHListe;
class TSXAscenseurVListe;
class TSXFlatBoutonImage;
class TSXSkinPopupMenu;
struct IRestaurationVisibilite;
struct TJeuxCouleurs;
enum class TBoutonListe;

// The fixed sizes of the skinned list's frame.
struct TDimensionsSkinListe
{
    int EpaisseurBordure = 1;
    int LargeurPanelDroite = 17;
    int HauteurPanelBas = 17;
    int RayonCoin = 8;
    int NombreMaxNiveaux = 5;
};

class TSXSkinListe : public TSXCustomPanelArrondi, public TSkinnableParLien
{
public:
    using TNotification = std::function<void(TSXSkinListe*)>;
    using TRequete = std::function<bool(TSXSkinListe*, const TListCoord&)>;

    explicit TSXSkinListe(QWidget* AParent = nullptr);
    ~TSXSkinListe() override;

    static const TDimensionsSkinListe& Dimensions();

    TLienSkin& SXSkinInformations() override { return FSXSkinnable; }
    const TLienSkin& SXSkinInformations() const override { return FSXSkinnable; }

    TOzMStringList* Liste() const { return FListe; }
    TSXAscenseurVListe* PanelDroite() const { return FPanelDroite; }
    TSXAscenseurHListe* PanelBas() const { return FPanelBas; }
    TInfosLibelle& LibelleExtraction() const { return *FLibelleExtraction; }
    TInfosLibelle& LibelleSelection() const { return *FLibelleSelection; }

    // Geometry, forwarded; the scroll panels follow.
    int32_t ColCount() const;
    void SetColCount(int32_t AValeur);
    int32_t RowCount() const;
    void SetRowCount(int32_t AValeur);
    int32_t FixedRows() const;
    void SetFixedRows(int32_t AValeur);
    int32_t FixedCols() const;
    void SetFixedCols(int32_t AValeur);
    int32_t ColWidths(int32_t AIndex) const;
    void SetColWidths(int32_t AIndex, int32_t AValeur);
    int32_t RowHeights(int32_t AIndex) const;
    void SetRowHeights(int32_t AIndex, int32_t AValeur);
    void SetDefaultRowHeight(int32_t AValeur);
    void SetDefaultColWidth(int32_t AValeur);
    bool Enabled() const;
    void SetEnabled(bool AValeur);

    // Rows and selection (data rows from 1).
    void InitialiserNombreLignes(int32_t ANombreLignes, int32_t AModeAffichage, int32_t APremiereLigne = 0);
    bool AjouterSelection(uint32_t ALigne);
    bool EnleverSelection(uint32_t ALigne);
    int32_t NombreLignesSelectionnees() const;
    uint32_t LigneSelectionnee(int32_t AI) const;
    void DeselectionnerLignes();

    // Columns.
    uint32_t AjouterColonne(Possede<TInfoColonne> AColonne);
    // With AMasquer and the list shown: the list is hidden until the guard's last reference goes.
    IPtr<IRestaurationVisibilite> SupprimerColonnes(bool AMasquer);
    int32_t NumeroColonneParNom(const QString& ANom) const;
    int32_t LargeurColonne(int32_t ANumero) const;
    void ModifierLargeurColonne(int32_t ANumero, int32_t ALargeur);
    // The width that makes the columns fill the control exactly (0 for an unknown name).
    int32_t LargeurColonnePourRemplir(int32_t ANumero) const;
    int32_t LargeurColonnePourRemplirParNom(const QString& ANom) const;
    void AfficherColonneParNom(const QString& ANom, bool AAfficher);

    // Scales the control by AMultiplicateur / ADiviseur, then each column width and row height
    // (rounded to the nearest; the list's minimum width still applies).
    void ChangerEchelle(int AMultiplicateur, int ADiviseur);

    // Sizes of the whole control for its rows and columns.
    int32_t HauteurTotale() const;
    int32_t HauteurTotaleTheorique(int32_t ANombreLignes) const;
    int32_t LargeurTotale() const;
    int32_t LargeurHabillage() const;
    // The inner list's area below its last row.
    QRect ZoneLibreBas() const;

    // Scroll bars shown by the side panels.
    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle AValeur);
    bool PanelDroiteEstVisible() const;

    // Right-panel buttons.
    bool AvecBouton(TBoutonListe AGenre) const;
    void SetAvecBouton(TBoutonListe AGenre, bool AValeur);
    bool EstDeployee() const;
    bool EstStatistique() const;
    bool BoutonActive(TBoutonListe AGenre) const;
    void SetBoutonActive(TBoutonListe AGenre, bool AValeur);
    QString HintBouton(TBoutonListe AGenre) const;
    void SetHintBouton(TBoutonListe AGenre, const QString& AHint);
    // Cumulation levels (0 to 5) and the current one.
    int NombreNiveaux() const { return FNombreNiveaux; }
    void SetNombreNiveaux(int AValeur);
    int NiveauCourant() const { return FNiveauCourant; }
    void SetNiveauCourant(int AValeur);
    bool AvecBoutonSansCumul() const;
    void SetAvecBoutonSansCumul(bool AValeur);
    void DefinirHintNiveau(int ANiveau, const QString& AHint);
    // Buttons added by the screens: Qt::Vertical in the right panel, Qt::Horizontal in the bottom.
    TSXFlatBoutonImage* AjouterUnBouton(Qt::Orientation AGenre, int APosition);
    void EnleverUnBouton(Qt::Orientation AGenre, TSXFlatBoutonImage* ABouton);

    // Sort cursors (0 to 2) above the columns; the list reports, the screen sorts.
    int NombreTris() const { return FNombreTris; }
    void SetNombreTris(int AValeur);
    // Cursor 1 or 2, nullptr before it is first needed.
    TCurseurTri* CurseurTri(int ANumero) const;
    QString LibelleTri(int ANumero) const;
    void DefinirLibelleTri(int ANumero, const QString& ALibelle);
    QString NomColonneTri(int ANumero) const;
    void DefinirColonneTri(int ANumero, const QString& ANom);
    QWidget* PanelTri() const { return FPanelTri; }
    // The sort menu of two cursors (made on first need).
    TSXSkinPopupMenu* PopupMenuTri() const { return FPopupMenuTri; }
    // A click in the sort panel at that x: one cursor moves there, two open the sort menu.
    void CliquerPanelTri(int AX, const QPoint& APointEcran);
    // Between the panel's x (columns as scrolled) and the list's unscrolled x.
    int XVisibleVersXListe(int AX) const;
    int XListeVersXVisible(int AX) const;
    // The set of the cursors concerned: bit 1 << n for cursor n.
    using TypeTrisChanges = uint8_t;
    std::function<void(TSXSkinListe*, TypeTrisChanges)> SurTrierColonnes, SurInverserTri;

    // Panels shown or hidden again from what they hold; layout, corner and ranges follow.
    void EvaluerPanneaux();
    void Disposer();
    void MettreAJourAscenseurs();
    // Scrolls back so that no empty area shows below the last row or right of the last column.
    void GarderFinVisible();

    // The context menu (made on first use) and its model.
    TSXSkinPopupMenu* PopupContextuel();
    TMenuContextuel* MenuContextuel();
    // Ends the context menu with the program's general items of those groups (nothing while the
    // start-up installed no general items).
    void AjouterMenuGeneral(const QList<uint32_t>& AGroupes);

    // Hints over the cells.
    bool AfficherHintSurLigneFixes = false;
    bool ForcerMAJOzMHint = false;
    QString HintCourant() const { return FHintCourant; }
    // Where the pointer stands in the viewport while SurAccederHint is asked: a column that
    // tells a part of its cell (one week of a strip) reads it, and sets ForcerMAJOzMHint so
    // that moving within the cell asks again.
    QPoint PositionHint() const { return FPositionHint; }
    static int32_t ColonneGrilleDuHint(int32_t AColonne) { return AColonne - 1; }
    int32_t LigneGrilleDuHint(int32_t ALigne) const;
    // Both name the column by its place among those shown (from 1) and the row by its rank among
    // the data rows (from 1; 0 or less over the titles); the two below give the grid's own.
    std::function<QString(TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t& ALargeurSup)> SurAccederHint;
    std::function<bool(TSXSkinListe*, int32_t ALigne, const QString& ANomCol)> SurAutoriserHint;

    // Colours: of the skin when the link has skin data, else of the default set.
    const TJeuxCouleurs& JeuxCouleurs() const;
    int32_t CouleurNonEditable() const;
    // The colour routine, run when the link receives its skin data.
    void AppliquerCouleurs();

    // The class functions the cells' drawing code calls with the inner list.
    static TSXSkinListe* GetSXSkinListeFromOzmStringList(const TOzMCustomAbstractList* AListe);
    static TSXSkinListe* GetSXSkinListeMere(QWidget* AControle);
    // ANombreNiveaux -1: the list's own.
    static int32_t GetCouleurSelonNiveau(const TOzMCustomAbstractList* AListe, int ANiveau, int ANombreNiveaux);
    static int32_t GetCouleurNonEditable(const TOzMCustomAbstractList* AListe);
    static TJeuxCouleurs GetJeuxCouleurs(const TOzMCustomAbstractList* AListe);

    // Handlers, with this control as sender.
    TNotification OnClick, OnDblClick, SurSelection, SurAfficherInfos, SurModification, SurSuppression, OnTopLeftChanged,
        OnColWidthsChanged, OnRowCountChanged, SurSauverPointeurs, SurRestaurerPointeurs;
    std::function<void(TSXSkinListe*, const TListCoord&)> SurAccederAuPremier, SurAvancer;
    TRequete SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification, SurRequeteCreation;
    std::function<bool(TSXSkinListe*)> SurCreation;
    std::function<int32_t(TSXSkinListe*, const QString&)> SurParseur;
    TNotification OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick, OnBoutonStatClick,
        OnBoutonNiveauClick;

    // The inner list's keyboard, mouse and cell events, passed on with this control as sender;
    // positions are in the inner list's client coordinates. The list's own handling (hints,
    // layout, scroll ranges) runs whether or not a handler is set.
    using TSouris = std::function<void(TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t AX, int32_t AY)>;
    std::function<void(TSXSkinListe*, int& AKey, Qt::KeyboardModifiers)> OnKeyDown;
    TSouris OnMouseDown, OnMouseUp, SurDeplacement;
    std::function<void(TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY)> OnMouseMove;
    TNotification OnMouseEnter, OnMouseLeave, OnRowHeightsChanged;
    std::function<void(TSXSkinListe*, int32_t ADe, int32_t AVers)> OnColumnMoved, OnRowMoved;
    std::function<void(TSXSkinListe*, int32_t ANumero)> SurTailleColonneChangee;
    std::function<void(TSXSkinListe*, const TListCoord& AAncien, const TListCoord& ANouveau)> OnPreTopLeftChanged;
    std::function<void(TSXSkinListe*, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)> OnDrawCell;
    std::function<void(TSXSkinListe*, int32_t ACol, int32_t ARow, bool& APeutSelectionner)> OnSelectCell;
    std::function<QString(TSXSkinListe*, int32_t ACol, int32_t ARow)> OnOzMHint, SurAccederInfoFantome;
    std::function<void(TSXSkinListe*, int32_t& ACouleurFond, int32_t& ACouleurForme)> SurAccederCouleursFantome;
    // The editing runs' hooks take the inner list as sender, as the cells' edit procedures do.
    // Without SurContinuerEdition the inner list's own continuation applies.
    std::function<void(TOzMStringList*, const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                       TListCoord& AOffsetSuivant)>
        SurContinuerEdition;
    std::function<void(TOzMStringList*)> SurTerminerEdition;
    std::function<bool(TOzMStringList*)> SurTerminerCreation;

    // Drag and drop. Every child of the list hands the drags that reach it to the list: the
    // handlers see the list as target, positions in the list's coordinates, and a source lying
    // inside a skinned list replaced by that list. A drag starts from the list with
    // CommencerGlisser, at once or once the mouse has moved past the system's threshold from
    // where the left button went down; OnEndDrag then names the target (nullptr when the drag
    // was dropped nowhere or refused).
    std::function<void(TSXSkinListe*, QObject* ASource, int32_t AX, int32_t AY, bool& AAccepte)> OnDragOver;
    std::function<void(TSXSkinListe*, QObject* ASource, int32_t AX, int32_t AY)> OnDragDrop;
    std::function<void(TSXSkinListe*, QObject* ACible, int32_t AX, int32_t AY)> OnEndDrag;
    void CommencerGlisser(bool AImmediat);
    bool GlissementEnAttente() const { return FGlissementEnAttente; }
    // The source a drop handler sees: a widget inside a skinned list stands for that list.
    static QObject* SourceGlissement(QObject* ASource);
    // Hands the drags of this widget and of its descendants to the list (children made after
    // construction are handed over as they are added).
    void RelayerGlisserDeposer(QWidget* AEnfant);

protected:
    // The inner list; a derived list may make its own.
    virtual TOzMStringList* CreerListe();
    virtual int32_t InitCreateColor() const { return 0x00FFFFFF; }
    virtual int32_t InitCreateFontColor() const;

    void resizeEvent(QResizeEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
    void childEvent(QChildEvent* AEvent) override;

private:
    friend class TSXAscenseurVListe;
    friend class TCurseurTri;
    TCurseurTri* CreerCurseurTri(int ANumero);
    void ReconstruireMenuTri();
    void ValiderCurseursTri();
    void SignalerChangementTri(TCurseurTri& ACurseur, bool ADoubleClic, int32_t ANouvelle, int32_t APrecedente);
    void Relier();
    void CliquerBouton(TBoutonListe AGenre);
    void CliquerNiveau(int APlace);
    void ActualiserLibellesNiveaux();
    void GererHint(int32_t AX, int32_t AY);
    void AnnulerHint();
    void AppliquerJeu(const TJeuxCouleurs& AJeu);
    void RelierEvenements();
    bool FiltrerListe(QEvent* AEvenement);
    bool FiltrerGlisser(QWidget* AEnfant, QEvent* AEvenement);
    // Drag-over and drop at a point of the list; answers whether the drag is accepted.
    bool SurvolerGlisser(QDropEvent* AEvent, const QPoint& APoint);
    void DeposerGlisser(QDropEvent* AEvent, const QPoint& APoint);
    void LancerGlisser();

    // First member: children made while the others are built already ask it.
    bool FRelaisGlisser = false;
    TSXCustomSkinnable FSXSkinnable;
    QWidget* FPanelTri;
    TOzMStringList* FListe = nullptr;
    TSXAscenseurVListe* FPanelDroite;
    TSXAscenseurHListe* FPanelBas;
    Possede<TInfosLibelle> FLibelleExtraction;
    Possede<TInfosLibelle> FLibelleSelection;
    int FNombreNiveaux = 0;
    int FNiveauCourant = 0;
    TSXSkinPopupMenu* FPopupContextuel = nullptr;
    Possede<TMenuContextuel> FMenuContextuel;
    int FNombreTris = 0;
    TCurseurTri* FTri[2] = {nullptr, nullptr};
    TSXSkinPopupMenu* FPopupMenuTri = nullptr;
    QString FNomColonnePopupTri;
    TypeTrisChanges FTrisChanges = 0;
    bool FInversion = false;
    bool FValidationTris = false;
    int32_t FDerniereColonneHint = 0;
    int32_t FDerniereLigneHint = 0;
    QString FHintCourant;
    QPoint FPositionHint;
    bool FGlissementEnAttente = false;
    QPoint FDepartGlissement;
};

} // namespace orv

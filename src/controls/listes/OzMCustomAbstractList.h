#pragma once
// The multi-column list: a grid of fixed title rows, fixed columns at the left and pinned at the
// right, and a scrollable body. It holds no row data: its owner draws every cell and positions
// its own row cursor while the list paints (SurSauverPointeurs, SurAccederAuPremier, SurAvancer,
// SurRestaurerPointeurs). The list owns the geometry, the selection of rows (data rows counted
// from 1), the creation row, the options and the owner's requests and notifications; every
// action of the user on a row is first asked of the owner, a missing handler accepting.

#include "controls/listes/TypesListe.h"
#include "platform/rtl/Possede.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPointer>
#include <QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace orv {

class TCanevas;
class TProprietes;
class TFantome;
class TSXPopupMenu;

// The scroll-bar codes a list reacts to.
enum class TScrollCode : uint8_t { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

class TOzMCustomAbstractList : public QAbstractScrollArea
{
public:
    using TRequete = std::function<bool(TOzMCustomAbstractList* ASender, const TListCoord& ACellule)>;
    using TNotification = std::function<void(TOzMCustomAbstractList* ASender)>;
    using TCurseurLigne = std::function<void(TOzMCustomAbstractList* ASender, const TListCoord& ACellule)>;

    explicit TOzMCustomAbstractList(QWidget* AParent = nullptr);
    ~TOzMCustomAbstractList() override;

    // Geometry.
    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t AValeur);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t AValeur);
    int32_t FixedCols() const { return FFixedCols; }
    void SetFixedCols(int32_t AValeur);
    int32_t FixedRows() const { return FFixedRows; }
    void SetFixedRows(int32_t AValeur);
    int32_t RightFixedCols() const { return FRightFixedCols; }
    void SetRightFixedCols(int32_t AValeur);
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t AValeur);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t AValeur);
    int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
    void SetDefaultMinColWidth(int32_t AValeur);
    int32_t ListLineWidth() const { return FListLineWidth; }
    void SetListLineWidth(int32_t AValeur);
    int32_t ColWidths(int32_t AIndex) const;
    void SetColWidths(int32_t AIndex, int32_t AValeur);
    int32_t RowHeights(int32_t AIndex) const;
    void SetRowHeights(int32_t AIndex, int32_t AValeur);
    bool AvecTableLargeurs() const { return !FLargeurs.empty(); }
    TListOptions Options() const { return FOptions; }
    void SetOptions(TListOptions AValeur);
    TOzMOptions OzMOptions() const { return FOzMOptions; }
    void SetOzMOptions(TOzMOptions AValeur);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle AValeur);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle AValeur);

    int32_t LeftCol() const { return FTopLeft.X; }
    void SetLeftCol(int32_t AValeur);
    int32_t TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int32_t AValeur);
    TListCoord TopLeft() const { return FTopLeft; }
    int32_t Col() const { return FCurrent.X; }
    void SetCol(int32_t AValeur);
    int32_t Row() const { return FCurrent.Y; }
    void SetRow(int32_t AValeur);
    TListRect Selection() const;
    void SetSelection(const TListRect& AValeur);
    int32_t ColOffset() const { return FColOffset; }
    int32_t VisibleColCount() const;
    int32_t VisibleRowCount() const;

    void CalcFixedInfo(TListOzMDrawInfo& ADrawInfo) const;
    void CalcDrawInfo(TListOzMDrawInfo& ADrawInfo) const;
    TListCoord CalcCoordFromPoint(int32_t AX, int32_t AY, const TListOzMDrawInfo& ADrawInfo) const;
    TListCoord MouseCoord(int32_t AX, int32_t AY) const;
    QRect BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) const;
    QRect CellRect(int32_t ACol, int32_t ARow) const;
    // The cell's rectangle in screen coordinates (empty when the cell is not visible).
    QRect CellScreenRect(int32_t ACol, int32_t ARow) const;
    // Moves the anchor one cell left (1), right (2), up (4) or down (8) within the non-fixed cells.
    void DefilementTemporise(int32_t ADirection);
    void ClampInView(const TListCoord& ACoord);
    void ModifyScrollBar(Qt::Orientation ABarre, TScrollCode ACode, int32_t APos);
    void InvalidateRow(int32_t ARow);
    void InvalidateCol(int32_t ACol);
    void Rafraichir();

    // Selection of data rows (from 1).
    bool AjouterSelection(uint32_t ANoLigne);
    bool EnleverSelection(uint32_t ANoLigne);
    int32_t NombreLignesSelectionnees() const { return int32_t(FSelection.size()); }
    uint32_t LigneSelectionnee(int32_t AI) const;
    bool LaLigneEstSelectionnee(uint32_t ANumeroLigne) const;
    void DeselectionnerLignes() { FSelection.clear(); }
    void DeselectionnerTout();
    void AfficherLigneSelectionnee();
    void InitialiserNombreLignes(int32_t ANombreLignes, int32_t AModeAffichage, int32_t APremiereLigne = 0);

    // Creation row.
    QString LibelleCreationCourt;
    QString LibelleCreationLong;
    int32_t CreateColor = 0x00FFFF80;
    TCreateBitmap CreateBitmap = TCreateBitmap::cbIndicators;
    QImage* CustomCreateBitmap = nullptr;

    // Editing state.
    bool Editable = true;
    bool EnEdition = false;
    TListCoord CellEnEdition;
    bool EffacerSurEdition = true;
    bool EditerAuPlusProche = false;
    bool SuppressionSimple = false;
    bool SuppressionClavier = false;
    TListOzMModeState ModeState = 0;
    TListState EtatSouris() const { return FEtat; }
    bool IsCellEnEdition(int32_t ACellX, int32_t ACellY) const { return CellEnEdition == TListCoord{ACellX, ACellY}; }
    bool AvecEdition() const { return (FOzMOptions & (AvecCreation | AvecModification)) != 0; }

    // Appearance (0x00BBGGRR colours; the skinned list's colours apply only to the skinned list).
    int32_t Color = 0x00FFFFFF;
    int32_t FixedColor = 0x00F0F0F0;
    bool DefaulTOzMDrawing = true;
    bool EstSXSkinListe = false;
    int32_t CouleurSelection() const;
    void SetCouleurSelection(int32_t AValeur);
    int32_t CouleurHorsListe() const;
    void SetCouleurHorsListe(int32_t AValeur);
    int32_t CouleurTrait() const;
    void SetCouleurTrait(int32_t AValeur);
    int32_t CouleurTraitFixe() const;
    void SetCouleurTraitFixe(int32_t AValeur);
    int32_t CouleurFontFixe() const;
    void SetCouleurFontFixe(int32_t AValeur);
    int32_t CouleurFontCreation() const;
    void SetCouleurFontCreation(int32_t AValeur);

    // Hints and ghosts.
    bool ShowOzMHint = false;
    bool ShowOzmLigne = false;
    TFantome* Fantome() const { return FFantome.get(); }
    void AccederCouleursFantomeParDefaut(int32_t& ACouleurFond, int32_t& ACouleurForme) const;
    void ColorerEtPlacerFantome(const QPoint& APointEcran);
    void AfficherFantome();
    // The menu shown on a right click over a selected row (the owner keeps it).
    TSXPopupMenu* PopupMenu = nullptr;

    // The clock of the type-ahead search, in milliseconds (the system's by default).
    std::function<int64_t()> Horloge;
    const QString& ChaineRecherche() const { return FRecherche; }

    // The cell extents stored with the list's form: "ColWidths" and "RowHeights" under APrefixe,
    // each a list of integers, written only when the table exists and differs from the same
    // table of AAncetre (the list the form inherits from; nullptr: none). Reading sets each width
    // or height in turn; an absent entry leaves the extents as they are.
    void EcrireExtents(TProprietes& AProps, const QString& APrefixe, const TOzMCustomAbstractList* AAncetre = nullptr) const;
    void LireExtents(const TProprietes& AProps, const QString& APrefixe);

    // The form the list stands in: the first ancestor that is a window or a frame (nullptr
    // without one). Looked up at creation and again when the list changes parent.
    QWidget* OwnerForm() const;
    // The owner form of ASender when it is a list, else nullptr.
    static QWidget* GetOwnerForm(const QObject* ASender);

    // The shared cursor shown over a title that has a hint (see CurseursPartages.h).
    int HintCursor = 2;

    // The canvas of the paint in progress (nullptr outside painting).
    TCanevas* Canevas() const { return FCanevas; }

    // Requests (true accepts; a missing handler accepts).
    TRequete SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification, SurRequeteCreation;
    // Notifications.
    TNotification SurSelection, SurAfficherInfos, SurModification, SurSuppression, OnColWidthsChanged, OnRowHeightsChanged,
        OnRowCountChanged, OnTopLeftChanged, OnClick, OnDblClick, OnMouseEnter, OnMouseLeave;
    std::function<bool(TOzMCustomAbstractList*)> SurCreation;
    std::function<void(TOzMCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t)> SurDeplacement;
    std::function<void(TOzMCustomAbstractList*, int32_t)> SurTailleColonneChangee;
    std::function<void(TOzMCustomAbstractList*, int32_t)> OnColOffSetChange;
    // Row cursor, called while the list paints.
    TNotification SurSauverPointeurs, SurRestaurerPointeurs;
    TCurseurLigne SurAccederAuPremier, SurAvancer;
    // Ghost and hints.
    std::function<QString(TOzMCustomAbstractList*, int32_t, int32_t)> SurAccederInfoFantome;
    std::function<void(TOzMCustomAbstractList*, int32_t&, int32_t&)> SurAccederCouleursFantome;
    std::function<QString(TOzMCustomAbstractList*, int32_t, int32_t)> OnOzMHint;
    // Type-ahead: the string typed so far -> the data row it names (from 1), negative for none.
    std::function<int32_t(TOzMCustomAbstractList*, const QString&)> SurParseur;

    // The shift state of the last key or mouse event any list received.
    static Qt::KeyboardModifiers DernierShiftListe();
    static void DefinirDernierShiftListe(Qt::KeyboardModifiers AShift);

    // Requests as the list asks them.
    virtual bool RequeteSuppression(const TListCoord& ACellule);
    virtual bool RequeteDeplacement(const TListCoord& ACellule);
    virtual bool RequeteSelection(const TListCoord& ACellule);
    virtual bool RequeteCreation(const TListCoord& ACellule);
    virtual bool RequeteModification(const TListCoord& ACellule);
    virtual bool DeclencherCreation();
    virtual void DeclencherModification();
    virtual void DeclencherSuppression();
    virtual void DeclencherDeplacement(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY);
    void AjusterTaille(int32_t AIndex, int32_t AAmount, bool ARows);

protected:
    virtual void RowCountChanged() = 0;
    virtual void PreTopLeftChanged(const TListCoord& AOld, const TListCoord& ANew);
    virtual void ContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                                  TListCoord& AOffsetSuivant) = 0;
    virtual void TerminerEdition() = 0;
    virtual bool TerminerCreation() = 0;
    virtual bool ToucheListeAcceptee(int AKey, Qt::KeyboardModifiers AShift);
    virtual void ColumnMoved(int32_t AFromIndex, int32_t AToIndex) = 0;
    virtual void RowMoved(int32_t AFromIndex, int32_t AToIndex);
    virtual void DrawCell(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) = 0;
    // The light borders left out of the fixed cell (BordTitreHaut, BordTitreGauche): none.
    virtual uint32_t BordsTitreOmis(int32_t ACol, int32_t ARow) const
    {
        (void)ACol;
        (void)ARow;
        return 0;
    }
    virtual bool SelectCell(int32_t ACol, int32_t ARow);
    virtual void TailleChangee(int32_t AAncienNbColonnes, int32_t AAncienNbLignes);
    virtual void TopLeftChanged();
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();
    // Edits one cell through the column's procedure.
    virtual void AppliquerProcedureEdition(int32_t AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                           bool& AContinuerEdition) = 0;
    // Column definitions, for the editing runs: the number shown at a grid column (-1 none), the
    // count, whether the column at a grid column is editable, the creation order's entry.
    virtual int32_t NombreDefinitions() const { return 0; }
    virtual int32_t NumeroColonneAGrille(int32_t ACol) const;
    virtual int32_t ColonneGrilleDuNumero(int32_t ANumero) const;
    virtual bool ColonneEditable(int32_t ANumero) const;
    virtual int32_t EntreeOrdreCreation(int32_t APosition) const;
    // A title hint of the column at a grid column (empty: none).
    virtual QString HintColonne(int32_t ACol) const;

    // The editing runs.
    void EditerCreation(const TListCoord& ACellule);
    void EditerModification(const TListCoord& ACellule);

    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void scrollContentsBy(int, int) override {}
    bool viewportEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    bool focusNextPrevChild(bool ASuivant) override;

    void ReinitialiserOptionsEdition();
    void SuspendreHints();
    void RestaurerHints();
    void NotifierSelection();

private:
    friend class TPeintureListe;
    static QWidget* ChercherOwnerForm(QWidget* AParent);
    void ChangerTaille(int32_t ANouvellesColonnes, int32_t ANouvellesLignes);
    void MettreAJourBarres();
    void MettreAJourPositions();
    void MoveTopLeft(int32_t ALeft, int32_t ATop);
    void MoveCurrent(int32_t ACol, int32_t ARow, bool AAvecAncre, bool AAvecClic);
    TListCoord CalcMaxTopLeft(const TListCoord& ACoord, const TListOzMDrawInfo& ADrawInfo) const;
    void AppliquerSelection(std::vector<uint32_t> ANouvelle);
    void SelectionnerLigne(const TListCoord& ACellule);
    void BasculerLigne(const TListCoord& ACellule);
    void EtendreSelection(const TListCoord& ACellule);
    bool ZoneRedimensionnement(int32_t AX, int32_t AY, const TListOzMDrawInfo& ADrawInfo);
    void DemarrerMinuterie(int AMs, const QPoint& APointEcran, const TListCoord& ACellule);
    void ArreterMinuterie();
    void FermerFantome();
    void AppliquerDeplacementVertical(int32_t ANouvelleLigne, bool AAvecSelection, Qt::KeyboardModifiers AShift);
    void RechercherEnTapant(QChar ACaractere);
    void EditerCellule(int32_t ACol, int32_t ARow, bool ACreation, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void Peindre(QPainter& APeintre, const QRect& AClip);
    void PeindreLigneGlissee(QPainter& APeintre, const TListOzMDrawInfo& ADrawInfo);
    bool PrendreFocusAuClic();
    void ActualiserCurseur(int32_t AX, int32_t AY, bool AZone, const TListOzMDrawInfo& ADrawInfo);

    int32_t FColCount = 5;
    int32_t FRowCount = 5;
    int32_t FFixedCols = 1;
    int32_t FFixedRows = 1;
    int32_t FRightFixedCols = 0;
    int32_t FDefaultColWidth = 64;
    int32_t FDefaultRowHeight = 24;
    int32_t FDefaultMinColWidth = 5;
    int32_t FListLineWidth = 1;
    TListOptions FOptions = OptionsListeParDefaut;
    TOzMOptions FOzMOptions = AvecMultiSelec;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TScrollStyle FScrollBars = TScrollStyle::ssBoth;
    // Extent tables: empty while every entry takes the default.
    std::vector<int32_t> FLargeurs;
    std::vector<int32_t> FTabStops;
    std::vector<int32_t> FHauteurs;
    TListCoord FTopLeft{1, 1};
    TListCoord FCurrent{1, 1};
    TListCoord FAnchor{1, 1};
    int32_t FColOffset = 0;
    std::vector<uint32_t> FSelection; // sorted, without repetition
    int32_t FCouleurSelection = -1;
    int32_t FCouleurHorsListe = -1;
    int32_t FCouleurTrait = 0x00C0C0C0;
    int32_t FCouleurTraitFixe = 0;
    int32_t FCouleurFontFixe = 0;
    int32_t FCouleurFontCreation = 0;
    // Mouse.
    TListState FEtat = TListState::gsNormal;
    int32_t FSizingIndex = 0;
    int32_t FSizingPos = 0;
    int32_t FSizingOfs = 0;
    int32_t FMoveIndex = 0;
    int32_t FMovePos = 0;
    Possede<QTimer> FMinuterie;
    QPoint FPointInitial;
    TListCoord FCelluleInitiale;
    TListCoord FCelluleFantome;
    bool FGlisse = false;
    bool FHintTitreAffiche = false;
    Possede<TFantome> FFantome;
    bool FHintsSuspendus = false;
    bool FShowHintSauve = false;
    QString FRecherche;
    int64_t FDerniereRecherche = 0;
    bool FMajBarres = false;
    bool FEnEditionDirecte = false;
    TCanevas* FCanevas = nullptr;
    QPointer<QWidget> FOwnerForm;
    // The cursor to restore when the mouse leaves a title with a hint.
    QCursor FCurseurNormal;
    bool FCurseurHintActif = false;
    // The cell cleared for its editor while it is edited ((-1, -1): none).
    TListCoord FCelluleEffacee;
};

} // namespace orv

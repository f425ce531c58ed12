#pragma once
// The cell grid: a rectangle of equal cells (columns of one width, rows of one height) under
// a band of column titles and right of a band of row titles, scrolled in its view, with the
// selection of a row or a column by its title and the mouse reported with the cell under the
// pointer. The grid draws no data: for each cell it tells its owner where to paint, and calls
// the owner's walking events (save, first, advance, restore) for every cell in painting order,
// so that the owner's cursors on its own data stay in step with the cells. The lines between
// cells take a style per line to show groups of rows and columns.

#include "controls/anciens/CreationBlocManuelle.h"
#include "controls/anciens/OzMPanel.h"
#include "controls/anciens/TypesGrille.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QCursor>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;

namespace orv {

class TCadreLibelles;

class TCustomGrille : public QAbstractScrollArea
{
public:
    using TSurNotification = std::function<void(TCustomGrille& ASender)>;
    using TSurCellule = std::function<void(TCustomGrille& ASender, const TCoordonneeGrille& ACellule)>;
    using TSurDrawCell = std::function<void(TCustomGrille& ASender, QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect)>;
    using TSurSouris = std::function<void(TCustomGrille& ASender, Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift,
                                          const QPoint& APoint, const TCoordonneeGrille& ACellule)>;
    using TSurTopLeftMoved = std::function<void(TCustomGrille& ASender, const TGrilleCoord& AAncien, const TGrilleCoord& ANouveau)>;
    using TSurRequeteSeparateur = std::function<TSeparateurGrille(TCustomGrille& ASender, TDirectionStyle ADirection,
                                                                  const TCoordonneeGrille& ACellule)>;
    using TSurDrawLabel = std::function<void(TCustomGrille& ASender, QPainter& APeintre, QRect& ARect, int AIndice,
                                             bool ASelectionne, bool& ADraw)>;
    using TSurEscape = std::function<void(TCustomGrille& ASender, TEscapeOption AAction)>;
    // A double click on a title label: its rectangle in the grid's coordinates and its number
    // from 1; AInvalidate asks the band to be repainted.
    using TSurDblClickLibelle = std::function<void(TCustomGrille& ASender, const QRect& ARect, int AIndice, bool& AInvalidate)>;

    explicit TCustomGrille(QWidget* AParent = nullptr);
    ~TCustomGrille() override;

    // The grid's own bevels, as the panel's.
    TBevelCut BevelInner() const { return FBevelInner; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelInner(TBevelCut ABevel);
    void SetBevelOuter(TBevelCut ABevel);
    void SetBevelWidth(int ALargeur);
    // The width of the grid's bevels.
    int LargeurBord() const;
    QColor Color() const { return FColor; }
    void SetColor(const QColor& ACouleur);

    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    // Ignored when negative or unchanged; a zero count hides the cells.
    void SetColCount(int ANombre);
    void SetRowCount(int ANombre);
    // Visible counts after layout; the setters give the wanted counts (ignored below 1).
    int VisibleCol() const { return FVisibleCol; }
    int VisibleRow() const { return FVisibleRow; }
    void SetVisibleCol(int ANombre);
    void SetVisibleRow(int ANombre);
    int ColWidth() const { return FColWidth; }
    int RowHeight() const { return FRowHeight; }
    void SetColWidth(int ALargeur);
    void SetRowHeight(int AHauteur);
    int MinColWidth() const { return FMinColWidth; }
    int MinRowHeight() const { return FMinRowHeight; }
    void SetMinColWidth(int ALargeur);
    void SetMinRowHeight(int AHauteur);
    int MargeDroite() const { return FMargeDroite; }
    int MargeBasse() const { return FMargeBasse; }
    void SetMargeDroite(int AMarge);
    void SetMargeBasse(int AMarge);
    int EpaisseurTitreColonnes() const { return FEpaisseurTitreColonnes; }
    int EpaisseurTitreLignes() const { return FEpaisseurTitreLignes; }
    void SetEpaisseurTitreColonnes(int AEpaisseur);
    void SetEpaisseurTitreLignes(int AEpaisseur);
    // Which band runs the grid's full length: horizontal, the column band.
    TDirectionStyle CadrePrioritaire() const { return FCadrePrioritaire; }
    void SetCadrePrioritaire(TDirectionStyle ADirection);

    // Rows and columns per group, for the default line styles.
    int CellulesParLigne() const { return FCellsParLigne; }
    int CellulesParColonne() const { return FCellsParColonne; }
    void SetCellulesParLigne(int ANombre);
    void SetCellulesParColonne(int ANombre);
    TDirectionStyle Direction() const { return FDirection; }
    // Only while the two group sizes are equal.
    void SetDirection(TDirectionStyle ADirection);

    bool CellulesAvantLignes() const { return FCellulesAvantLignes; }
    void SetCellulesAvantLignes(bool AValeur);
    bool Cell3D() const { return FCell3D; }
    void SetCell3D(bool AValeur);
    QColor LinesColor() const { return FLinesColor; }
    QColor LinesColorCadre() const { return FLinesColorCadre; }
    void SetLinesColor(const QColor& ACouleur);
    void SetLinesColorCadre(const QColor& ACouleur);
    int GrilleBevelWidth() const { return FGrilleBevelWidth; }
    void SetGrilleBevelWidth(int ALargeur);
    QColor GrilleColor() const { return FGrilleColor; }
    void SetGrilleColor(const QColor& ACouleur);
    TPrioriteAffichage PrioriteAffichage = TPrioriteAffichage::paLignes;
    bool UneSeuleInfo = false;

    TGrilleOption GrilleOption() const { return FGrilleOption; }
    void SetGrilleOption(TGrilleOption AOption);
    TEscapeOptions EscapeOptions = 0;
    TScrollingOption ScrollingOption = TScrollingOption::so_Continu;
    // Selected row and column from 1, 0 for none; accepted only under their options.
    int RowSelection() const { return FRowSelection; }
    int ColSelection() const { return FColSelection; }
    void SetRowSelection(int ARangee);
    void SetColSelection(int AColonne);

    // The title bands.
    TCadreLibelles& PanelColonnes() const { return *FPanelColonnes; }
    TCadreLibelles& PanelLignes() const { return *FPanelLignes; }
    void SetTitreColonnes(const QStringList& ATitres);
    void SetTitreLignes(const QStringList& ATitres);
    void SetHorzCadreAdjust(TCadreAdjust AAdjust);
    void SetVertCadreAdjust(TCadreAdjust AAdjust);
    void SetSeparateurTitreColonne(TypeSeparateur ASeparateur);
    void SetSeparateurTitreLigne(TypeSeparateur ASeparateur);

    // Coordinates in cell-zone pixels.
    TCoordonneeGrille CelluleEnPoint(int AX, int AY) const;
    QRect CoordToRect(const TCoordonneeGrille& ACellule) const;
    QRect GrilleRectToRect(const TRectangleGrille& ARect) const;
    TCoordonneeGrille PointToCoord(const QPoint& APoint) const { return CelluleEnPoint(APoint.x(), APoint.y()); }
    TRectangleGrille RectToGrilleRect(const QRect& ARect) const
    {
        return {PointToCoord(ARect.topLeft()), PointToCoord(ARect.bottomRight())};
    }
    // False outside the cells' view; otherwise the cell and where in it the point lies.
    bool ScreenPointToCoord(const QPoint& AEcran, TCoordonneeGrille& ACellule, double& AFractionX, double& AFractionY) const;

    // The scroll bars (AHorizontal: the horizontal one).
    int GetPositionScrollBar(bool AHorizontal) const;
    void SetPositionScrollBar(bool AHorizontal, int APosition);
    bool GetVisibiliteScrollBar(bool AHorizontal) const;
    int GetIncrementScrollBar(bool AHorizontal) const;
    // The nearest cell boundary to the view's top-left corner.
    virtual TGrilleCoord TopLeftCoord() const;
    virtual void MoveTopLeft(int AColonne, int ALigne);
    // Scrolls the least that brings the cell into view.
    void ClampInView(const TCoordonneeGrille& ACellule);
    // Scrolls so that the rectangle of cells comes into view, its top-left corner first.
    void ScrollInView(const TRectangleGrille& ARect);
    // The height the grid needs to show its cells without empty space below them.
    int GetHauteurUtile() const;
    int PremiereColonneVisible() const { return TopLeftCoord().X; }
    int PremiereLigneVisible() const { return TopLeftCoord().Y; }

    void InvalidateGrille();
    void InvalidateGrilleRect(const TRectangleGrille& ARect);
    void InvalidateLibelles();
    // Lays the bands, the view and the cells out; nothing while loading.
    void RecalculerPositions();
    void DebutChargement() { FChargement = true; }
    void FinChargement();
    // The colour of the title separators.
    virtual QColor GetCouleurSeparateur() const { return Qt::black; }

    // The object that draws blocks with the mouse; the previous one is let go.
    void SetCreationBlocManuelle(std::shared_ptr<ICreationBlocManuelle> ACreation) { FCreationBlocManuelle = std::move(ACreation); }
    ICreationBlocManuelle* CreationBlocManuelle() const { return FCreationBlocManuelle.get(); }
    TypeModeCreationBlocManuelle EtatCreationBlocManuelle() const { return FEtatCreationBlocManuelle; }

    // Escapes by the action given, when the owner listens; a block being drawn stops first.
    void DoEscapeAction(TEscapeOption AAction);
    // The cells lost the pointer while the left button was down (to a pop-up, another window,
    // or a release they never saw): a block being drawn stops and the drag ends.
    void PerteCaptureSouris();
    bool EnGlissement() const { return FDragging; }

    // The cells' cursor.
    QCursor GrilleCursor() const;
    void SetGrilleCursor(const QCursor& ACurseur);

    // Owner's events.
    TSurDrawCell OnDrawCell;
    TSurNotification OnPrePaint;
    TSurNotification OnPostPaint;
    TSurNotification OnPreResize;
    TSurNotification OnPostResize;
    TSurNotification OnClick;
    TSurNotification SurSauverPointeursLigne;
    TSurNotification SurSauverPointeursColonne;
    TSurCellule SurAccederAuPremierLigne;
    TSurCellule SurAccederAuPremierColonne;
    TSurCellule SurAvancerLigne;
    TSurCellule SurAvancerColonne;
    TSurNotification SurRestaurerPointeursLigne;
    TSurNotification SurRestaurerPointeursColonne;
    TSurCellule SurGrilleRightClick;
    TSurSouris SurGrilleMouseDown;
    TSurSouris SurGrilleMouseMove;
    TSurSouris SurGrilleMouseUp;
    TSurNotification SurGrilleEnter;
    TSurNotification SurGrilleLeave;
    TSurNotification SurEnteteColonnesLeave;
    TSurNotification SurEnteteLignesLeave;
    TSurCellule SurRowSelectionChange;
    TSurCellule SurColSelectionChange;
    TSurTopLeftMoved OnTopLeftMoved;
    TSurNotification OnTopLeftChanged;
    TSurRequeteSeparateur SurRequeteSeparateurGrille;
    TSurEscape SurEscape;
    TSurCellule SurTitreColonneMouseMove;
    TSurCellule SurTitreLigneMouseMove;
    TSurDrawLabel OnDrawLabelTitreColonne;
    TSurDrawLabel OnDrawLabelTitreLigne;
    // Whether the hint of the cell under the pointer is due; without it, a new cell makes one due.
    std::function<bool(TCustomGrille& ASender, const QPoint& APoint, const TCoordonneeGrille& ACellule)> SurChangeDeHint;
    TSurDblClickLibelle SurTitreColonneDblClickOnLibelle;
    TSurDblClickLibelle SurTitreLigneDblClickOnLibelle;

protected:
    virtual void AvantPeinture();
    virtual void ApresPeinture();
    virtual void AvantRedimensionnementGrille();
    virtual void ApresRedimensionnementGrille();
    virtual void ColCountModifie() {}
    virtual void RowCountModifie() {}
    virtual void PositionsRecalculees() {}
    // Whether the layout may show that scroll bar when the cells do not fit; a grid whose
    // screen hides a bar answers false, and the cells then take the bar's room.
    virtual bool BarreAutorisee(bool AHorizontal) const { return true; }
    // The block-drawing object a derived grid makes at the first left press; none here.
    virtual std::shared_ptr<ICreationBlocManuelle> CreerCreationBlocManuelle() { return {}; }
    virtual void TopLeftChanged();
    virtual void TopLeftMoved(const TGrilleCoord& AAncien);
    virtual void DrawCell(QPainter& APeintre, int AColonne, const QRect& ARect, int ALigne);
    virtual void SauverPointeursLigne();
    virtual void SauverPointeursColonne();
    virtual void AccederAuPremierLigne(const TCoordonneeGrille& ACellule);
    virtual void AccederAuPremierColonne(const TCoordonneeGrille& ACellule);
    virtual void AvancerLigne(const TCoordonneeGrille& ACellule);
    virtual void AvancerColonne(const TCoordonneeGrille& ACellule);
    virtual void RestaurerPointeursLigne();
    virtual void RestaurerPointeursColonne();
    // Whether the painting walks every cell for the owner's cursors: when one of the walking
    // events is set. A derived grid that walks its own data answers true; without a walk only
    // the repainted cells are visited.
    virtual bool AvecParcoursCellules() const;

    bool event(QEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void paintEvent(QPaintEvent* AEvenement) override;
    void scrollContentsBy(int ADx, int ADy) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;
    void keyPressEvent(QKeyEvent* AEvenement) override;
    bool viewportEvent(QEvent* AEvenement) override;

private:
    friend class TCadreLibelles;
    void PeindreCellules(QPainter& APeintre, const QRect& AZoneRepeinte);
    void PeindreLignes(QPainter& APeintre, bool AHorizontales, const QRect& AZoneRepeinte);
    TSeparateurGrille StyleLigne(TDirectionStyle ADirection, int AX, int AY, int ARang, int AGroupe);
    void PeindreCadre(QPainter& APeintre);
    void CalculerDirection();
    void ChangerCompte(int& ACompte, int ANombre);
    void AppliquerBarres();
    void PlacerBandes();
    void SurActionBarre(bool AHorizontal, int AAction);
    // The cell-zone point under a point of the view.
    QPoint PointZone(const QPoint& AVue) const;
    int LargeurZone() const { return FColCount * FColWidth + 2; }
    int HauteurZone() const { return FRowCount * FRowHeight + 2; }
    void ClicAilleurs();

    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    int FBevelWidth = 1;
    QColor FColor;
    TCadreLibelles* FPanelColonnes;
    TCadreLibelles* FPanelLignes;
    bool FDragging = false;
    TCoordonneeGrille FDerniereCelluleHint;
    TGrilleOption FGrilleOption = TGrilleOption::go_NoSelection;
    int FRowSelection = 0;
    int FColSelection = 0;
    bool FCell3D = true;
    bool FCellulesAvantLignes = true;
    int FCellsParLigne = 2;
    int FCellsParColonne = 1;
    int FMargeDroite = 0;
    int FMargeBasse = 0;
    int FMinColWidth = 0;
    int FMinRowHeight = 0;
    int FColWidth = 50;
    int FRowHeight = 10;
    int FMaxVisibleCol = 6;
    int FMaxVisibleRow = 6;
    int FVisibleCol = 6;
    int FVisibleRow = 6;
    int FColCount = 6;
    int FRowCount = 20;
    int FEpaisseurTitreColonnes = 30;
    int FEpaisseurTitreLignes = 30;
    int FGrilleBevelWidth = 1;
    QColor FGrilleColor;
    TDirectionStyle FDirection = TDirectionStyle::dsVertical;
    TDirectionStyle FCadrePrioritaire = TDirectionStyle::dsHorizontal;
    QColor FLinesColor = Qt::white;
    QColor FLinesColorCadre = Qt::white;
    bool FChargement = false;
    bool FEnLayout = false;
    bool FBarreH = false;
    bool FBarreV = false;
    bool FBoiteVisible = true;
    TypeModeCreationBlocManuelle FEtatCreationBlocManuelle = TypeModeCreationBlocManuelle::MCBM_Indetermine;
    std::shared_ptr<ICreationBlocManuelle> FCreationBlocManuelle;
};

} // namespace orv

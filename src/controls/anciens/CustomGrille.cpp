/*
 * Lays out a scrollable grid of equal cells with a title band for columns and one for rows, and
 * turns mouse, keyboard and scroll events into selections, hints and calls to the program's
 * handlers. Setters that change a measure, a bevel or the number of rows or columns go through
 * RecalculerPositions, which derives cell size, visible counts, scroll bars and band places
 * together. Points over the cells go through PointZone, which adds the scroll position, then
 * CelluleEnPoint, which divides by the cell size. Cells count from 0 in handlers, selections from
 * 1 with 0 for none. While loading, layout waits for FinChargement.
 */
#include "controls/anciens/CustomGrille.h"

#include "controls/anciens/AffichageBulles.h"
#include "controls/anciens/CadreLibelles.h"
#include "controls/anciens/internal/Cadre3D.h"
#include "controls/listes/CurseursPartages.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace orv {

// Each band is constructed with the grid as its Qt parent, which deletes it, hence the release of
// the owning pointer.
TCustomGrille::TCustomGrille(QWidget* AParent)
    : QAbstractScrollArea(AParent), FColor(palette().color(QPalette::Button)),
      FPanelColonnes(FairePossede<TCadreLibelles>(*this, TDirectionStyle::dsHorizontal).release()),
      FPanelLignes(FairePossede<TCadreLibelles>(*this, TDirectionStyle::dsVertical).release()),
      FGrilleColor(palette().color(QPalette::Window))
{
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Hints and move handlers need moves with no button held.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(FColWidth);
    verticalScrollBar()->setSingleStep(FRowHeight);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { SurActionBarre(true, a); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { SurActionBarre(false, a); });
    resize(400, 300);
    // The title bands show the program's shared cursors; the count keeps them loaded while a
    // grid lives.
    EnregistrerCurseurs();
}

TCustomGrille::~TCustomGrille()
{
    LibererCurseurs();
}

// The cursor belongs to the view alone, so the title bands can set their own.
QCursor TCustomGrille::GrilleCursor() const
{
    return viewport()->cursor();
}

void TCustomGrille::SetGrilleCursor(const QCursor& ACurseur)
{
    viewport()->setCursor(ACurseur);
}

int TCustomGrille::LargeurBord() const
{
    int b = 0;
    if (FBevelInner != TBevelCut::bvNone)
        b += FBevelWidth;
    if (FBevelOuter != TBevelCut::bvNone)
        b += FBevelWidth;
    return b;
}

void TCustomGrille::SetBevelInner(TBevelCut ABevel)
{
    FBevelInner = ABevel;
    RecalculerPositions();
    update();
}

void TCustomGrille::SetBevelOuter(TBevelCut ABevel)
{
    FBevelOuter = ABevel;
    RecalculerPositions();
    update();
}

void TCustomGrille::SetBevelWidth(int ALargeur)
{
    FBevelWidth = ALargeur;
    RecalculerPositions();
    update();
}

void TCustomGrille::SetColor(const QColor& ACouleur)
{
    FColor = ACouleur;
    update();
    viewport()->update();
}

// ACompte is one of the two counters. The layout runs before ClampInView because it sets the
// scroll ranges and cell sizes that the scroll depends on. With either count at zero there is no
// cell to show, so the view is hidden.
void TCustomGrille::ChangerCompte(int& ACompte, int ANombre)
{
    ACompte = ANombre;
    if (FColCount != 0 && FRowCount != 0) {
        FBoiteVisible = true;
        RecalculerPositions();
        ClampInView({0, 0});
    } else {
        FBoiteVisible = false;
        RecalculerPositions();
    }
}

void TCustomGrille::SetColCount(int ANombre)
{
    if (ANombre < 0 || ANombre == FColCount)
        return;
    ChangerCompte(FColCount, ANombre);
    ColCountModifie();
}

void TCustomGrille::SetRowCount(int ANombre)
{
    if (ANombre < 0 || ANombre == FRowCount)
        return;
    ChangerCompte(FRowCount, ANombre);
    RowCountModifie();
}

// Keeps the asked number apart from the number in use, since a minimum cell size can lower the
// latter at each layout. At least 1 is required because the layout divides by it.
void TCustomGrille::SetVisibleCol(int ANombre)
{
    if (ANombre < 1 || ANombre == FMaxVisibleCol)
        return;
    FMaxVisibleCol = FVisibleCol = ANombre;
    RecalculerPositions();
    ClampInView({0, 0});
}

void TCustomGrille::SetVisibleRow(int ANombre)
{
    if (ANombre < 1 || ANombre == FMaxVisibleRow)
        return;
    FMaxVisibleRow = FVisibleRow = ANombre;
    RecalculerPositions();
    ClampInView({0, 0});
}

// One body for eight layout measures: an unchanged value costs nothing, a changed one lays the
// grid out again.
#define ORV_SETTER_DISPOSITION(Nom, Champ)                                                                             \
    void TCustomGrille::Set##Nom(int AValeur)                                                                          \
    {                                                                                                                  \
        if (AValeur != Champ) {                                                                                        \
            Champ = AValeur;                                                                                           \
            RecalculerPositions();                                                                                     \
        }                                                                                                              \
    }
ORV_SETTER_DISPOSITION(ColWidth, FColWidth)
ORV_SETTER_DISPOSITION(RowHeight, FRowHeight)
ORV_SETTER_DISPOSITION(MinColWidth, FMinColWidth)
ORV_SETTER_DISPOSITION(MinRowHeight, FMinRowHeight)
ORV_SETTER_DISPOSITION(MargeDroite, FMargeDroite)
ORV_SETTER_DISPOSITION(MargeBasse, FMargeBasse)
ORV_SETTER_DISPOSITION(EpaisseurTitreColonnes, FEpaisseurTitreColonnes)
ORV_SETTER_DISPOSITION(EpaisseurTitreLignes, FEpaisseurTitreLignes)
#undef ORV_SETTER_DISPOSITION

void TCustomGrille::SetCadrePrioritaire(TDirectionStyle ADirection)
{
    if (ADirection != FCadrePrioritaire) {
        FCadrePrioritaire = ADirection;
        RecalculerPositions();
    }
}

// The direction follows from the two groupings: 4 cells per line against 1 per column gives
// dsVertical. When they are equal the current direction stays, and only then does SetDirection
// have a say.
void TCustomGrille::CalculerDirection()
{
    if (FCellsParLigne != FCellsParColonne)
        FDirection = FCellsParLigne < FCellsParColonne ? TDirectionStyle::dsHorizontal : TDirectionStyle::dsVertical;
}

void TCustomGrille::SetCellulesParLigne(int ANombre)
{
    if (ANombre != FCellsParLigne && ANombre > 0) {
        FCellsParLigne = ANombre;
        CalculerDirection();
        InvalidateGrille();
    }
}

void TCustomGrille::SetCellulesParColonne(int ANombre)
{
    if (ANombre != FCellsParColonne && ANombre > 0) {
        FCellsParColonne = ANombre;
        CalculerDirection();
        InvalidateGrille();
    }
}

void TCustomGrille::SetDirection(TDirectionStyle ADirection)
{
    if (FCellsParLigne == FCellsParColonne)
        FDirection = ADirection;
}

void TCustomGrille::SetCellulesAvantLignes(bool AValeur)
{
    if (AValeur != FCellulesAvantLignes) {
        FCellulesAvantLignes = AValeur;
        InvalidateGrille();
    }
}

void TCustomGrille::SetCell3D(bool AValeur)
{
    if (AValeur != FCell3D) {
        FCell3D = AValeur;
        InvalidateGrille();
    }
}

void TCustomGrille::SetLinesColor(const QColor& ACouleur)
{
    if (ACouleur != FLinesColor) {
        FLinesColor = ACouleur;
        InvalidateGrille();
    }
}

void TCustomGrille::SetLinesColorCadre(const QColor& ACouleur)
{
    if (ACouleur != FLinesColorCadre) {
        FLinesColorCadre = ACouleur;
        InvalidateGrille();
    }
}

void TCustomGrille::SetGrilleBevelWidth(int ALargeur)
{
    if (ALargeur != FGrilleBevelWidth) {
        FGrilleBevelWidth = ALargeur;
        RecalculerPositions();
        InvalidateGrille();
    }
}

void TCustomGrille::SetGrilleColor(const QColor& ACouleur)
{
    if (ACouleur != FGrilleColor) {
        FGrilleColor = ACouleur;
        InvalidateGrille();
    }
}

// A selection the new option doesn't allow is cleared in the field itself, so the band is
// repainted but the selection handlers aren't called.
void TCustomGrille::SetGrilleOption(TGrilleOption AOption)
{
    if (AOption == FGrilleOption)
        return;
    FGrilleOption = AOption;
    if (AOption == TGrilleOption::go_NoSelection || AOption == TGrilleOption::go_RowSelection) {
        FColSelection = 0;
        FPanelColonnes->update();
    }
    if (AOption == TGrilleOption::go_NoSelection || AOption == TGrilleOption::go_ColSelection) {
        FRowSelection = 0;
        FPanelLignes->update();
    }
}

void TCustomGrille::SetRowSelection(int ARangee)
{
    if (ARangee == FRowSelection ||
        (FGrilleOption != TGrilleOption::go_RowSelection && FGrilleOption != TGrilleOption::go_Selection))
        return;
    FRowSelection = ARangee;
    FPanelLignes->update();
    // The handler's cell counts from 0, so row selection 3 with no column selected arrives as
    // column -1, row 2.
    if (SurRowSelectionChange)
        SurRowSelectionChange(*this, {FColSelection - 1, FRowSelection - 1});
}

void TCustomGrille::SetColSelection(int AColonne)
{
    if (AColonne == FColSelection ||
        (FGrilleOption != TGrilleOption::go_ColSelection && FGrilleOption != TGrilleOption::go_Selection))
        return;
    FColSelection = AColonne;
    FPanelColonnes->update();
    if (SurColSelectionChange)
        SurColSelectionChange(*this, {FColSelection - 1, FRowSelection - 1});
}

void TCustomGrille::SetTitreColonnes(const QStringList& ATitres)
{
    FPanelColonnes->Libelles = ATitres;
    FPanelColonnes->update();
}

void TCustomGrille::SetTitreLignes(const QStringList& ATitres)
{
    FPanelLignes->Libelles = ATitres;
    FPanelLignes->update();
}

void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust AAdjust)
{
    FPanelColonnes->SetCadreAdjust(AAdjust);
}

void TCustomGrille::SetVertCadreAdjust(TCadreAdjust AAdjust)
{
    FPanelLignes->SetCadreAdjust(AAdjust);
}

void TCustomGrille::SetSeparateurTitreColonne(TypeSeparateur ASeparateur)
{
    FPanelColonnes->Separateur = ASeparateur;
}

void TCustomGrille::SetSeparateurTitreLigne(TypeSeparateur ASeparateur)
{
    FPanelLignes->Separateur = ASeparateur;
}

// Takes a point in zone coordinates and returns the nearest cell, also for points outside: with 5
// columns of 60, x = 130 gives 2 and x = 400 gives 4. The inner max keeps the upper bound at 0 for
// an empty grid, since std::clamp needs its bounds in order.
TCoordonneeGrille TCustomGrille::CelluleEnPoint(int AX, int AY) const
{
    const int c = FColWidth > 0 ? AX / FColWidth : 0;
    const int r = FRowHeight > 0 ? AY / FRowHeight : 0;
    return {std::clamp(c, 0, std::max(0, FColCount - 1)), std::clamp(r, 0, std::max(0, FRowCount - 1))};
}

QRect TCustomGrille::CoordToRect(const TCoordonneeGrille& ACellule) const
{
    // With cells of 60 by 20, column 1, row 2 covers x 61 to 120 and y 41 to 62, both ends
    // included.
    const int gauche = ACellule.Colonne * FColWidth + 1;
    const int haut = ACellule.Ligne * FRowHeight + 1;
    // The cell and the two lines below it.
    return QRect(QPoint(gauche, haut), QPoint(gauche + FColWidth - 1, haut + FRowHeight + 2 - 1));
}

QRect TCustomGrille::GrilleRectToRect(const TRectangleGrille& ARect) const
{
    return CoordToRect(ARect.HautGauche).united(CoordToRect(ARect.BasDroite));
}

// The fractions tell how far into the cell the point lies: zone x 150 with cells of 60 is 2.5, so
// cell 2 and fraction 0.5. On false the output arguments are left as they were.
bool TCustomGrille::ScreenPointToCoord(const QPoint& AEcran, TCoordonneeGrille& ACellule, double& AFractionX,
                                       double& AFractionY) const
{
    const QPoint vue = viewport()->mapFromGlobal(AEcran);
    if (!viewport()->rect().contains(vue) || FColWidth <= 0 || FRowHeight <= 0)
        return false;
    const QPoint zone = PointZone(vue);
    ACellule = CelluleEnPoint(zone.x(), zone.y());
    const double x = double(zone.x()) / FColWidth, y = double(zone.y()) / FRowHeight;
    AFractionX = x - int(x);
    AFractionY = y - int(y);
    return true;
}

QPoint TCustomGrille::PointZone(const QPoint& AVue) const
{
    return AVue + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

int TCustomGrille::GetPositionScrollBar(bool AHorizontal) const
{
    return (AHorizontal ? horizontalScrollBar() : verticalScrollBar())->value();
}

void TCustomGrille::SetPositionScrollBar(bool AHorizontal, int APosition)
{
    (AHorizontal ? horizontalScrollBar() : verticalScrollBar())->setValue(APosition);
}

bool TCustomGrille::GetVisibiliteScrollBar(bool AHorizontal) const
{
    return AHorizontal ? FBarreH : FBarreV;
}

int TCustomGrille::GetIncrementScrollBar(bool AHorizontal) const
{
    return (AHorizontal ? horizontalScrollBar() : verticalScrollBar())->singleStep();
}

// Rounds to the nearest cell, so a view scrolled by 40 over cells of 60 counts as starting at cell
// 1: (40 + 30) / 60.
TGrilleCoord TCustomGrille::TopLeftCoord() const
{
    if (FColWidth <= 0 || FRowHeight <= 0)
        return {};
    return {(GetPositionScrollBar(true) + FColWidth / 2) / FColWidth,
            (GetPositionScrollBar(false) + FRowHeight / 2) / FRowHeight};
}

void TCustomGrille::MoveTopLeft(int AColonne, int ALigne)
{
    // A corner that already rounds to the asked cell isn't moved, even when the view stands part
    // way through it.
    const TGrilleCoord coin = TopLeftCoord();
    if (AColonne != coin.X)
        SetPositionScrollBar(true, AColonne * FColWidth);
    if (ALigne != coin.Y)
        SetPositionScrollBar(false, ALigne * FRowHeight);
}

void TCustomGrille::ClampInView(const TCoordonneeGrille& ACellule)
{
    if (FColWidth == 0 || FRowHeight == 0)
        return;
    // Scrolls as little as needed: at 120 with cells of 60 and 5 visible, cells 2 to 6 show.
    // Asking for 8 makes 8 - 5 + 1 = 4 the first, so 240; asking for 1 gives 60. A negative rank
    // leaves the axis alone.
    const auto ramener = [](int APosition, int ATaille, int AVisibles, int ARang) {
        int premier = APosition / ATaille;
        if (ARang < 0)
            return APosition;
        if (ARang > premier + AVisibles - 1)
            premier = ARang - AVisibles + 1;
        else if (ARang < premier)
            premier = ARang;
        else
            return APosition;
        return premier * ATaille;
    };
    SetPositionScrollBar(true, ramener(GetPositionScrollBar(true), FColWidth, FVisibleCol, ACellule.Colonne));
    SetPositionScrollBar(false, ramener(GetPositionScrollBar(false), FRowHeight, FVisibleRow, ACellule.Ligne));
}

void TCustomGrille::ScrollInView(const TRectangleGrille& ARect)
{
    // The top left corner goes last, so it wins when the rectangle is larger than the view.
    ClampInView(ARect.BasDroite);
    ClampInView(ARect.HautGauche);
}

// Height the grid needs to show its rows without empty room below: a view at top 22 and 200 high
// over a zone of 150, with a bevel border of 2 and no bar or margin, gives 150 + 22 + 2 + 4 = 178.
int TCustomGrille::GetHauteurUtile() const
{
    const QRect vue = viewport()->geometry();
    const int barre = FBarreH ? horizontalScrollBar()->height() : 0;
    return std::min(vue.height(), HauteurZone()) + vue.top() + barre + LargeurBord() + FMargeBasse + 4;
}

// OnTopLeftMoved fires for every scroll, even one that stays within the same corner cell;
// TopLeftChanged runs only when the corner cell differs.
void TCustomGrille::TopLeftMoved(const TGrilleCoord& AAncien)
{
    const TGrilleCoord nouveau = TopLeftCoord();
    if (OnTopLeftMoved)
        OnTopLeftMoved(*this, AAncien, nouveau);
    if (nouveau != AAncien)
        TopLeftChanged();
}

void TCustomGrille::TopLeftChanged()
{
    if (OnTopLeftChanged)
        OnTopLeftChanged(*this);
}

void TCustomGrille::InvalidateGrille()
{
    viewport()->update();
}

void TCustomGrille::InvalidateGrilleRect(const TRectangleGrille& ARect)
{
    // Cell rectangles are in zone coordinates, while the view repaints in its own, hence the
    // scroll position taken off.
    viewport()->update(GrilleRectToRect(ARect).translated(-GetPositionScrollBar(true), -GetPositionScrollBar(false)));
}

void TCustomGrille::InvalidateLibelles()
{
    FPanelColonnes->update();
    FPanelLignes->update();
}

void TCustomGrille::FinChargement()
{
    FChargement = false;
    RecalculerPositions();
}

// Margins, bar policies and visibility set here can resize the view and bring resizeEvent back
// into this method; FEnLayout stops that second entry. The result is computed in two rounds: first
// with the asked visible counts, then, if cells fall below their minimum size, with as many cells
// as fit.
void TCustomGrille::RecalculerPositions()
{
    if (FChargement || FEnLayout)
        return;
    FEnLayout = true;
    const int b = LargeurBord();
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int bandeColonnes = FEpaisseurTitreColonnes, bandeLignes = FEpaisseurTitreLignes;

    FVisibleCol = FMaxVisibleCol;
    FVisibleRow = FMaxVisibleRow;
    FBarreH = FVisibleCol < FColCount && BarreAutorisee(true);
    FBarreV = FVisibleRow < FRowCount && BarreAutorisee(false);
    int boiteG = 0, boiteH = 0, W = 0, H = 0;
    // Room for the cells under the current bars. A grid 420 wide with a row band of 40, no bevel
    // or margin and a vertical bar of 16 has W = 420 - 40 - 4 - 16 = 360, so 5 visible columns are
    // 72 wide.
    const auto placer = [&] {
        boiteG = b + bandeLignes;
        boiteH = b + bandeColonnes;
        const int boiteL = width() - bandeLignes - 2 * b - 4 - FMargeDroite;
        const int boiteHt = height() - bandeColonnes - 2 * b - 4 - FMargeBasse;
        W = boiteL - (FBarreV ? barre : 0);
        H = boiteHt - (FBarreH ? barre : 0);
    };
    placer();
    FColWidth = W / FVisibleCol;
    FRowHeight = H / FVisibleRow;
    bool boite = true;
    // The first tests keep a zero minimum out of the divisions below: a grid too narrow can have a
    // negative width, which is less than a minimum of 0.
    if ((FColWidth > 0 || FMinColWidth > 0) && (FRowHeight > 0 || FMinRowHeight > 0) &&
        (FColWidth < FMinColWidth || FRowHeight < FMinRowHeight)) {
        if (FColWidth < FMinColWidth) {
            FColWidth = FMinColWidth;
            // With a minimum of 100, W = 360 shows 3 columns; the other two of 5 now call for a
            // bar.
            FVisibleCol = W / FMinColWidth;
        }
        if (FRowHeight < FMinRowHeight) {
            FRowHeight = FMinRowHeight;
            FVisibleRow = H / FMinRowHeight;
        }
        FBarreH = FVisibleCol < FColCount && BarreAutorisee(true);
        FBarreV = FVisibleRow < FRowCount && BarreAutorisee(false);
        // The bars may have changed, so the room is measured again, and the cells then widen to
        // fill it: 360 / 3 = 120.
        placer();
        if (FVisibleCol < 1 || FVisibleRow < 1)
            boite = false;
        else {
            FColWidth = W / FVisibleCol;
            FRowHeight = H / FVisibleRow;
        }
    }
    // No box when no whole cell fits, when a count is zero, or when a cell would be under one
    // pixel.
    boite = boite && FBoiteVisible && FColWidth >= 1 && FRowHeight >= 1;

    // The view hugs the visible cells.
    const int largeurVue = FColWidth * FVisibleCol + 2, hauteurVue = FRowHeight * FVisibleRow + 2;
    const int largeurBoite = largeurVue + (FBarreV ? barre : 0), hauteurBoite = hauteurVue + (FBarreH ? barre : 0);
    setHorizontalScrollBarPolicy(boite && FBarreH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(boite && FBarreV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The scroll area keeps its bars at its own edges: the margins leave the view its place.
    setViewportMargins(boiteG, boiteH, std::max(0, width() - boiteG - largeurBoite),
                       std::max(0, height() - boiteH - hauteurBoite));
    viewport()->setVisible(boite);
    if (boite) {
        // An arrow click moves one cell, a page one view. The range is the zone less the view, and
        // zero when all cells show.
        horizontalScrollBar()->setSingleStep(FColWidth);
        verticalScrollBar()->setSingleStep(FRowHeight);
        horizontalScrollBar()->setPageStep(largeurVue);
        verticalScrollBar()->setPageStep(hauteurVue);
        horizontalScrollBar()->setRange(0, std::max(0, LargeurZone() - largeurVue));
        verticalScrollBar()->setRange(0, std::max(0, HauteurZone() - hauteurVue));
    }
    PlacerBandes();
    // Lowered before PositionsRecalculees, so a new layout asked for from there does run.
    FEnLayout = false;
    if (boite)
        PositionsRecalculees();
    viewport()->update();
}

void TCustomGrille::PlacerBandes()
{
    // The band with priority takes the corner where the two would meet, and the other one starts
    // after its thickness.
    const int b = LargeurBord();
    if (FCadrePrioritaire == TDirectionStyle::dsHorizontal) {
        FPanelColonnes->setGeometry(b, b, width() - 2 * b, FEpaisseurTitreColonnes);
        FPanelLignes->setGeometry(b, b + FEpaisseurTitreColonnes, FEpaisseurTitreLignes,
                                  height() - FEpaisseurTitreColonnes - 2 * b);
    } else {
        FPanelLignes->setGeometry(b, b, FEpaisseurTitreLignes, height() - 2 * b);
        FPanelColonnes->setGeometry(b + FEpaisseurTitreLignes, b, width() - FEpaisseurTitreLignes - 2 * b,
                                    FEpaisseurTitreColonnes);
    }
    FPanelColonnes->update();
    FPanelLignes->update();
}

// Qt signals the action before the value takes the slider position, so rewriting the position here
// decides where the scroll ends.
void TCustomGrille::SurActionBarre(bool AHorizontal, int AAction)
{
    if (ScrollingOption != TScrollingOption::so_Increments)
        return;
    QScrollBar* barre = AHorizontal ? horizontalScrollBar() : verticalScrollBar();
    const int actuelle = barre->value(), demandee = barre->sliderPosition(), pas = std::max(1, barre->singleStep());
    // With steps of 60 from 120, a thumb at 170 stays at 120 and one at 190 goes to 180. Arrow and
    // page steps pass; other actions, such as jumping to an end, are cancelled.
    switch (AAction) {
    case QAbstractSlider::SliderMove:
        // The view moves by whole cells, and only once the thumb is a whole cell away.
        barre->setSliderPosition(std::abs(demandee - actuelle) < pas ? actuelle : demandee - demandee % pas);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub:
        break;
    default:
        barre->setSliderPosition(actuelle);
        break;
    }
}

void TCustomGrille::scrollContentsBy(int ADx, int ADy)
{
    // Qt gives the movement as old minus new, so adding it to the current value restores the old
    // one: 180 with -60 was 120. The base class isn't called, and the whole view is repainted
    // instead of being shifted.
    TGrilleCoord ancien{};
    if (FColWidth > 0 && FRowHeight > 0)
        ancien = {(GetPositionScrollBar(true) + ADx + FColWidth / 2) / FColWidth,
                  (GetPositionScrollBar(false) + ADy + FRowHeight / 2) / FRowHeight};
    viewport()->update();
    FPanelColonnes->update();
    FPanelLignes->update();
    TopLeftMoved(ancien);
}

void TCustomGrille::AvantPeinture()
{
    if (OnPrePaint)
        OnPrePaint(*this);
}

void TCustomGrille::ApresPeinture()
{
    if (OnPostPaint)
        OnPostPaint(*this);
}

void TCustomGrille::AvantRedimensionnementGrille()
{
    if (OnPreResize)
        OnPreResize(*this);
}

void TCustomGrille::ApresRedimensionnementGrille()
{
    if (OnPostResize)
        OnPostResize(*this);
}

void TCustomGrille::resizeEvent(QResizeEvent* AEvenement)
{
    QAbstractScrollArea::resizeEvent(AEvenement);
    if (FChargement)
        return;
    // Both handlers are called after the layout, so even OnPreResize sees the new sizes.
    RecalculerPositions();
    AvantRedimensionnementGrille();
    ApresRedimensionnementGrille();
}

void TCustomGrille::mousePressEvent(QMouseEvent* AEvenement)
{
    const QPoint zone = PointZone(AEvenement->position().toPoint());
    const TCoordonneeGrille cellule = CelluleEnPoint(zone.x(), zone.y());
    setFocus(Qt::MouseFocusReason);
    // A right press while the left button is held counts as a left press.
    if (AEvenement->buttons() & Qt::LeftButton) {
        FDragging = true;
        if (FGrilleOption != TGrilleOption::go_NoSelection) {
            SetRowSelection(cellule.Ligne + 1);
            SetColSelection(cellule.Colonne + 1);
        }
        // The block drawer is asked for once, at the first left press; the answer settles the
        // state, so a grid without one isn't asked again.
        if (FEtatCreationBlocManuelle == TypeModeCreationBlocManuelle::MCBM_Indetermine) {
            if (!FCreationBlocManuelle)
                FCreationBlocManuelle = CreerCreationBlocManuelle();
            FEtatCreationBlocManuelle = FCreationBlocManuelle ? TypeModeCreationBlocManuelle::MCBM_Actif
                                                              : TypeModeCreationBlocManuelle::MCBM_Inactif;
        }
        if (FCreationBlocManuelle)
            FCreationBlocManuelle->SourisAppuyee(AEvenement->modifiers(), AEvenement->button(), cellule.Colonne,
                                                 cellule.Ligne, zone.x(), zone.y());
        // Qt::LeftButton is passed whatever button was just pressed, matching the test above on
        // the held buttons, while the block drawer gets the real one.
        if (SurGrilleMouseDown)
            SurGrilleMouseDown(*this, Qt::LeftButton, AEvenement->modifiers(), zone, cellule);
    } else if (AEvenement->buttons() & Qt::RightButton) {
        if (SurGrilleRightClick)
            SurGrilleRightClick(*this, cellule);
    }
}

void TCustomGrille::mouseMoveEvent(QMouseEvent* AEvenement)
{
    const QPoint zone = PointZone(AEvenement->position().toPoint());
    const TCoordonneeGrille cellule = CelluleEnPoint(zone.x(), zone.y());
    // The left button came up where the cells did not see it.
    if (FDragging && !(AEvenement->buttons() & Qt::LeftButton))
        PerteCaptureSouris();
    if (FDragging) {
        // CelluleEnPoint has no notion of the view, so a pointer beyond its edge names a hidden
        // cell and the drag scrolls to it.
        ClampInView(cellule);
        if (FCreationBlocManuelle)
            FCreationBlocManuelle->SourisDeplacee(AEvenement->modifiers(), cellule.Colonne, cellule.Ligne, zone.x(), zone.y());
    }
    if (SurGrilleMouseMove)
        SurGrilleMouseMove(*this, Qt::NoButton, AEvenement->modifiers(), zone, cellule);
    // Without a handler a hint is due whenever the pointer is over another cell than the last one
    // hinted.
    const bool du = SurChangeDeHint ? SurChangeDeHint(*this, zone, cellule) : !(cellule == FDerniereCelluleHint);
    if (du && ShowHintEffectif(*this)) {
        FDerniereCelluleHint = cellule;
        // As a hint asked by the pointer resting: the application's hint manager, or Qt's tool
        // tip, shows the grid's hint there.
        const QPoint global = AEvenement->globalPosition().toPoint();
        // Sent to the grid itself, since viewportEvent swallows the tool tips addressed to the
        // view.
        QHelpEvent aide(QEvent::ToolTip, mapFromGlobal(global), global);
        QCoreApplication::sendEvent(this, &aide);
    }
}

void TCustomGrille::PerteCaptureSouris()
{
    if (!FDragging)
        return;
    if (FCreationBlocManuelle && FCreationBlocManuelle->EnCours())
        FCreationBlocManuelle->Arreter();
    FDragging = false;
}

void TCustomGrille::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    const QPoint zone = PointZone(AEvenement->position().toPoint());
    const bool gauche = AEvenement->button() == Qt::LeftButton;
    // The block drawer is offered the release first; when it takes it, neither the release handler
    // nor OnClick runs.
    if (gauche && FCreationBlocManuelle && FCreationBlocManuelle->PrendreRelachement(zone.x(), zone.y())) {
        FDragging = false;
        return;
    }
    // A release whose press wasn't seen here isn't a click.
    if (!FDragging)
        return;
    const TCoordonneeGrille cellule = CelluleEnPoint(zone.x(), zone.y());
    if (gauche && FCreationBlocManuelle)
        FCreationBlocManuelle->SourisRelachee(AEvenement->modifiers(), AEvenement->button(), cellule.Colonne,
                                              cellule.Ligne, zone.x(), zone.y());
    if (SurGrilleMouseUp)
        SurGrilleMouseUp(*this, AEvenement->button(), AEvenement->modifiers(), zone, cellule);
    FDragging = false;
    if (OnClick)
        OnClick(*this);
}

void TCustomGrille::keyPressEvent(QKeyEvent* AEvenement)
{
    if (AEvenement->key() == Qt::Key_Escape && (EscapeOptions & es_Clavier)) {
        DoEscapeAction(es_Clavier);
        return;
    }
    QAbstractScrollArea::keyPressEvent(AEvenement);
}

void TCustomGrille::DoEscapeAction(TEscapeOption AAction)
{
    // With no handler, Escape has no effect, not even on a block being drawn.
    if (!SurEscape)
        return;
    if (FCreationBlocManuelle)
        FCreationBlocManuelle->Arreter();
    SurEscape(*this, AAction);
}

// Reached for clicks on the title bands and on the grid's own face. While a block is being drawn
// such a click isn't an escape, but it still counts as a click and takes the focus.
void TCustomGrille::ClicAilleurs()
{
    if ((EscapeOptions & es_ClickAilleurs) && !(FCreationBlocManuelle && FCreationBlocManuelle->EnCours()))
        DoEscapeAction(es_ClickAilleurs);
    if (OnClick)
        OnClick(*this);
    setFocus(Qt::MouseFocusReason);
}

bool TCustomGrille::viewportEvent(QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Enter) {
        FDerniereCelluleHint = {};
        QToolTip::hideText();
        if (SurGrilleEnter)
            SurGrilleEnter(*this);
    } else if (AEvenement->type() == QEvent::ToolTip) {
        // The hints follow the cells (above), not Qt's own delay.
        return true;
    } else if (AEvenement->type() == QEvent::Leave && SurGrilleLeave) {
        SurGrilleLeave(*this);
    } else if (AEvenement->type() == QEvent::UngrabMouse) {
        // The view lost the mouse grab, so the release may never arrive and the drag ends here.
        PerteCaptureSouris();
    }
    return QAbstractScrollArea::viewportEvent(AEvenement);
}

bool TCustomGrille::event(QEvent* AEvenement)
{
    switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
        // Presses over the cells go to viewportEvent, so this one fell outside them; it is
        // consumed here so that mousePressEvent doesn't read it as a cell.
        ClicAilleurs();
        return true;
    case QEvent::ToolTip:
        if (!ShowHintEffectif(*this))
            return true;
        break;
    // A pop-up or another window takes the pointer while a button is down.
    case QEvent::WindowDeactivate:
        PerteCaptureSouris();
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(AEvenement)->reason();
        if (raison == Qt::PopupFocusReason || raison == Qt::ActiveWindowFocusReason)
            PerteCaptureSouris();
        break;
    }
    default:
        break;
    }
    // The base class handles the event first; the grid's face is drawn after it, and a lowered
    // bevel swaps the light and dark sides.
    const bool resultat = QAbstractScrollArea::event(AEvenement);
    if (AEvenement->type() == QEvent::Paint) {
        // The grid's own face and bevels around the bands and the view.
        QPainter p(this);
        QRect r = rect();
        const QColor lumiere = palette().color(QPalette::Light), ombre = palette().color(QPalette::Dark);
        if (FBevelOuter != TBevelCut::bvNone)
            detail::DessinerCadre3D(p, r, FBevelOuter == TBevelCut::bvLowered ? ombre : lumiere,
                                    FBevelOuter == TBevelCut::bvLowered ? lumiere : ombre, FBevelWidth);
        if (FBevelInner != TBevelCut::bvNone)
            detail::DessinerCadre3D(p, r, FBevelInner == TBevelCut::bvLowered ? ombre : lumiere,
                                    FBevelInner == TBevelCut::bvLowered ? lumiere : ombre, FBevelWidth);
        p.fillRect(r, FColor);
    }
    return resultat;
}

} // namespace orv

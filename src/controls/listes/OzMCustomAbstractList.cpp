// The multi-column list: its model, geometry, scroll bars and setters.

#include "controls/listes/OzMCustomAbstractList.h"

#include "controls/listes/CurseursPartages.h"
#include "controls/listes/Fantome.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/formes/SXFrame.h"
#include "controls/socle/Couleurs.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace orv {

namespace {

// These texts go out with EInvalidListOperation, thrown when an index, a fixed count or a table
// size is refused.
const QString KIndiceHorsLimites = QStringLiteral("Indice de grille hors limites");
const QString KColonnesFixes = QStringLiteral("Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
const QString KLignesFixes = QStringLiteral("Le nombre de lignes fixes doit être inférieur au nombre de lignes");
const QString KTropSupprimees = QStringLiteral("Trop de lignes ou colonnes supprimées");
const QString KTropGrande = QStringLiteral("Grille trop grande pour l'opération");
// ChangerTaille tests both counts against this limit before it changes any field, so an oversized
// request leaves the list as it was.
constexpr int32_t KTailleMaxTable = 134217725;
// Full range of a bar that scrolls by cell. A bar position is a share of the scrollable cells, not
// a cell index: MettreAJourPositions converts to it and ModifyScrollBar converts back. A
// single-column list scrolls by pixel and does not use it.
constexpr int32_t KEchelleBarre = 32767;

// Resizes an extent table; absent (empty) tables stay absent.
void RedimensionnerTable(std::vector<int32_t>& ATable, int32_t ANouvelleTaille, int32_t ADefaut)
{
    // An empty table means that each cell has the default extent, so a new count needs no storage.
    // Filling it here would turn defaults into individual extents.
    if (ATable.empty())
        return;
    if (ANouvelleTaille < 0)
        throw EInvalidListOperation(KTropSupprimees);
    if (ANouvelleTaille > KTailleMaxTable)
        throw EInvalidListOperation(KTropGrande);
    ATable.resize(size_t(ANouvelleTaille), ADefaut);
    if (ANouvelleTaille == 0)
        ATable.clear();
}

void VerifierTaille(int32_t ATaille)
{
    if (ATaille > KTailleMaxTable)
        throw EInvalidListOperation(KTropGrande);
}

// One value shared by all lists in the process, held in a function-local static so that it exists
// from its first use whatever the initialisation order of other globals.
Qt::KeyboardModifiers& ShiftListe()
{
    static Qt::KeyboardModifiers s;
    return s;
}

} // namespace

Qt::KeyboardModifiers TOzMCustomAbstractList::DernierShiftListe()
{
    return ShiftListe();
}

void TOzMCustomAbstractList::DefinirDernierShiftListe(Qt::KeyboardModifiers AShift)
{
    ShiftListe() = AShift;
}

TOzMCustomAbstractList::TOzMCustomAbstractList(QWidget* AParent) : QAbstractScrollArea(AParent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then sends move events even with no button pressed; the viewport needs its own call
    // because it is a separate widget.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Qt no longer erases the background before a paint, so the painting code must cover the whole
    // exposed area or old pixels remain.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    // Both bars share this wiring. Qt emits actionTriggered once the slider position has moved but
    // before the value follows, which lets the list replace the bar's own step with a move by cell
    // or by pixel.
    auto relier = [this](QScrollBar* ABarre, Qt::Orientation AOrientation) {
        connect(ABarre, &QAbstractSlider::actionTriggered, this, [this, ABarre, AOrientation](int AAction) {
            TScrollCode code = TScrollCode::EndScroll;
            switch (AAction) {
            case QAbstractSlider::SliderSingleStepAdd: code = TScrollCode::LineDown; break;
            case QAbstractSlider::SliderSingleStepSub: code = TScrollCode::LineUp; break;
            case QAbstractSlider::SliderPageStepAdd: code = TScrollCode::PageDown; break;
            case QAbstractSlider::SliderPageStepSub: code = TScrollCode::PageUp; break;
            case QAbstractSlider::SliderToMinimum: code = TScrollCode::Top; break;
            case QAbstractSlider::SliderToMaximum: code = TScrollCode::Bottom; break;
            case QAbstractSlider::SliderMove: code = TScrollCode::ThumbTrack; break;
            // Actions without a matching scroll code leave the bar to Qt.
            default: return;
            }
            const int32_t pos = ABarre->sliderPosition();
            ModifyScrollBar(AOrientation, code, pos);
            // The list sets the position itself, from its top-left cell.
            MettreAJourPositions();
            // Qt copies the slider position into the value after this handler. Putting back the
            // position that MettreAJourPositions has just computed keeps Qt's raw step from
            // overriding it.
            ABarre->setSliderPosition(AOrientation == Qt::Horizontal && FColCount == 1 ? FColOffset : ABarre->value());
        });
        connect(ABarre, &QAbstractSlider::sliderReleased, this, [this, ABarre, AOrientation] {
            ModifyScrollBar(AOrientation, TScrollCode::ThumbPosition, ABarre->sliderPosition());
        });
    };
    relier(horizontalScrollBar(), Qt::Horizontal);
    relier(verticalScrollBar(), Qt::Vertical);
    resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    EnregistrerCurseurs();
    // The clock is a replaceable function. It must be set before the next line, which calls it to
    // give FDerniereRecherche its starting time.
    Horloge = [] { return QDateTime::currentMSecsSinceEpoch(); };
    FDerniereRecherche = Horloge();
    // The owner is looked up once, from the parent given at construction; OwnerForm() then returns
    // this stored result.
    FOwnerForm = ChercherOwnerForm(parentWidget());
}

TOzMCustomAbstractList::~TOzMCustomAbstractList()
{
    ArreterMinuterie();
    FFantome.reset();
    // Balances the EnregistrerCurseurs call of the constructor, so each list registers once and
    // releases once.
    LibererCurseurs();
}

// ---- Owner form ----

QWidget* TOzMCustomAbstractList::ChercherOwnerForm(QWidget* AParent)
{
    // Climbs from AParent itself and stops at the nearest window or TSXFrame. A list inside a
    // frame therefore belongs to the frame, not to the window around it.
    for (QWidget* w = AParent; w; w = w->parentWidget())
        if (w->isWindow() || dynamic_cast<TSXFrame*>(w))
            return w;
    return nullptr;
}

QWidget* TOzMCustomAbstractList::OwnerForm() const
{
    return FOwnerForm.data();
}

QWidget* TOzMCustomAbstractList::GetOwnerForm(const QObject* ASender)
{
    // dynamic_cast gives null both for a null sender and for an object of another type, so either
    // case returns null.
    const auto* liste = dynamic_cast<const TOzMCustomAbstractList*>(ASender);
    return liste ? liste->OwnerForm() : nullptr;
}

// ---- Colours ----

int32_t TOzMCustomAbstractList::CouleurSelection() const
{
    // A negative stored colour means that none was chosen. The palette highlight is then used, as
    // it is for a list without the skin.
    return EstSXSkinListe && FCouleurSelection >= 0 ? FCouleurSelection : CouleurDeQColor(palette().highlight().color());
}
void TOzMCustomAbstractList::SetCouleurSelection(int32_t AValeur)
{
    // Without the skin the value is dropped, not kept for later: EstSXSkinListe must be set before
    // the colours are assigned. The other colour setters follow the same rule.
    if (EstSXSkinListe)
        FCouleurSelection = AValeur;
}
int32_t TOzMCustomAbstractList::CouleurHorsListe() const
{
    // Three cases: the chosen colour with the skin, 0x00FFFFFF with the skin but no colour chosen,
    // and the plain Color without the skin.
    return EstSXSkinListe && FCouleurHorsListe >= 0 ? FCouleurHorsListe : (EstSXSkinListe ? 0x00FFFFFF : Color);
}
void TOzMCustomAbstractList::SetCouleurHorsListe(int32_t AValeur)
{
    if (EstSXSkinListe)
        FCouleurHorsListe = AValeur;
}
int32_t TOzMCustomAbstractList::CouleurTrait() const
{
    // Without the skin the line colour is fixed, whatever FCouleurTrait holds.
    return EstSXSkinListe ? FCouleurTrait : 0x00C0C0C0;
}
void TOzMCustomAbstractList::SetCouleurTrait(int32_t AValeur)
{
    if (EstSXSkinListe)
        FCouleurTrait = AValeur;
}
int32_t TOzMCustomAbstractList::CouleurTraitFixe() const
{
    return EstSXSkinListe ? FCouleurTraitFixe : 0;
}
void TOzMCustomAbstractList::SetCouleurTraitFixe(int32_t AValeur)
{
    if (EstSXSkinListe)
        FCouleurTraitFixe = AValeur;
}
int32_t TOzMCustomAbstractList::CouleurFontFixe() const
{
    return EstSXSkinListe ? FCouleurFontFixe : 0;
}
void TOzMCustomAbstractList::SetCouleurFontFixe(int32_t AValeur)
{
    if (EstSXSkinListe)
        FCouleurFontFixe = AValeur;
}
int32_t TOzMCustomAbstractList::CouleurFontCreation() const
{
    return EstSXSkinListe ? FCouleurFontCreation : 0;
}
void TOzMCustomAbstractList::SetCouleurFontCreation(int32_t AValeur)
{
    if (EstSXSkinListe)
        FCouleurFontCreation = AValeur;
}

// ---- Extents ----

int32_t TOzMCustomAbstractList::ColWidths(int32_t AIndex) const
{
    // Falls back to the default width when no table exists or the index is outside the columns, so
    // layout code can ask for any index without a test of its own.
    if (!FLargeurs.empty() && AIndex >= 0 && AIndex < FColCount && size_t(AIndex) < FLargeurs.size())
        return FLargeurs[size_t(AIndex)];
    return FDefaultColWidth;
}

int32_t TOzMCustomAbstractList::RowHeights(int32_t AIndex) const
{
    if (!FHauteurs.empty() && AIndex >= 0 && AIndex < FRowCount && size_t(AIndex) < FHauteurs.size())
        return FHauteurs[size_t(AIndex)];
    return FDefaultRowHeight;
}

void TOzMCustomAbstractList::SetColWidths(int32_t AIndex, int32_t AValeur)
{
    // The first individual width creates the table, with the default in each column. FTabStops is
    // created with it so that both keep one entry per column; ChangerTaille resizes them together
    // when it rolls back.
    if (FLargeurs.empty() && FColCount > 0) {
        VerifierTaille(FColCount);
        FLargeurs.assign(size_t(FColCount), FDefaultColWidth);
        FTabStops.assign(size_t(FColCount), 1);
    }
    // Checked after the table is created, and before the table is read. With no columns the table
    // is still empty, but any index fails here.
    if (AIndex < 0 || AIndex >= FColCount)
        throw EInvalidListOperation(KIndiceHorsLimites);
    // A width below the minimum is raised, not refused: with a minimum of 10, asking for 4 stores
    // 10. Row heights have no such floor.
    const int32_t v = std::max(AValeur, FDefaultMinColWidth);
    // Only a real change recomputes the bars and calls the handler, so setting the same width
    // again costs nothing.
    if (FLargeurs[size_t(AIndex)] != v) {
        FLargeurs[size_t(AIndex)] = v;
        ColWidthsChanged();
    }
}

void TOzMCustomAbstractList::SetRowHeights(int32_t AIndex, int32_t AValeur)
{
    // As for widths, the table is created on the first individual height. Rows have no tab stops
    // to create with it.
    if (FHauteurs.empty() && FRowCount > 0) {
        VerifierTaille(FRowCount);
        FHauteurs.assign(size_t(FRowCount), FDefaultRowHeight);
    }
    if (AIndex < 0 || AIndex >= FRowCount)
        throw EInvalidListOperation(KIndiceHorsLimites);
    if (FHauteurs[size_t(AIndex)] != AValeur) {
        FHauteurs[size_t(AIndex)] = AValeur;
        RowHeightsChanged();
    }
}

void TOzMCustomAbstractList::SetDefaultColWidth(int32_t AValeur)
{
    // Dropping the table makes ColWidths answer with the new default for each column, so widths
    // set one by one are lost. The tab stops go too, because they live and die with the width
    // table.
    FLargeurs.clear();
    FTabStops.clear();
    FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
    ColWidthsChanged();
    Rafraichir();
}

void TOzMCustomAbstractList::SetDefaultRowHeight(int32_t AValeur)
{
    // Heights set one by one are discarded, and all rows take the new default.
    FHauteurs.clear();
    FDefaultRowHeight = AValeur;
    RowHeightsChanged();
    Rafraichir();
}

void TOzMCustomAbstractList::SetDefaultMinColWidth(int32_t AValeur)
{
    if (AValeur == FDefaultMinColWidth)
        return;
    FDefaultMinColWidth = AValeur;
    // The default must be raised first, because the table created just below is filled with it.
    if (FDefaultColWidth < AValeur)
        FDefaultColWidth = AValeur;
    if (FLargeurs.empty() && FColCount > 0) {
        FLargeurs.assign(size_t(FColCount), FDefaultColWidth);
        FTabStops.assign(size_t(FColCount), 1);
    }
    // Widths are only ever raised here. A new minimum of 20 turns 10 and 35 into 20 and 35;
    // lowering the minimum later does not bring the 10 back.
    for (int32_t& l : FLargeurs)
        l = std::max(l, AValeur);
    ColWidthsChanged();
    Rafraichir();
}

void TOzMCustomAbstractList::SetListLineWidth(int32_t AValeur)
{
    if (AValeur != FListLineWidth) {
        FListLineWidth = AValeur;
        // The line width is part of each cell's step in the layout, so the number of cells that
        // fit changes with it.
        MettreAJourBarres();
        Rafraichir();
    }
}

void TOzMCustomAbstractList::ColWidthsChanged()
{
    // The bars and the top-left cell are brought up to date first, so that the handler sees
    // geometry that matches the new widths.
    MettreAJourBarres();
    if (OnColWidthsChanged)
        OnColWidthsChanged(this);
}

void TOzMCustomAbstractList::RowHeightsChanged()
{
    MettreAJourBarres();
    if (OnRowHeightsChanged)
        OnRowHeightsChanged(this);
}

// ---- Counts ----

void TOzMCustomAbstractList::ChangerTaille(int32_t ANouvellesColonnes, int32_t ANouvellesLignes)
{
    // These copies feed the catch block, which puts the counts back if anything below throws,
    // TailleChangee included.
    const int32_t ancC = FColCount;
    const int32_t ancL = FRowCount;
    const int32_t ancFixedCols = FFixedCols;
    const int32_t ancRightFixed = FRightFixedCols;
    const int32_t ancFixedRows = FFixedRows;
    try {
        VerifierTaille(ANouvellesColonnes);
        VerifierTaille(ANouvellesLignes);
        FColCount = ANouvellesColonnes;
        FRowCount = ANouvellesLignes;
        // When the two fixed zones no longer fit, the left one takes all the columns and the right
        // one disappears, so their sum cannot exceed the column count.
        if (FColCount < FFixedCols + FRightFixedCols) {
            FFixedCols = FColCount;
            FRightFixedCols = 0;
        }
        if (FRowCount < FFixedRows)
            FFixedRows = FRowCount;
        // The tables follow the counts at once: entries past the new end are dropped, and added
        // cells take the default.
        RedimensionnerTable(FLargeurs, FColCount, FDefaultColWidth);
        RedimensionnerTable(FTabStops, FColCount, 1);
        RedimensionnerTable(FHauteurs, FRowCount, FDefaultRowHeight);
        // The inner max keeps the upper bound at 0 when there are no cells, since std::clamp needs
        // a low bound that is not above the high one.
        FCurrent.X = std::clamp(FCurrent.X, 0, std::max(0, FColCount - 1));
        FCurrent.Y = std::clamp(FCurrent.Y, 0, std::max(0, FRowCount - 1));
        FAnchor.X = std::clamp(FAnchor.X, 0, std::max(0, FColCount - 1));
        FAnchor.Y = std::clamp(FAnchor.Y, 0, std::max(0, FRowCount - 1));
        // The top-left cell stays out of the fixed zone. If all 3 columns are fixed the upper
        // bound is max(3, 2) = 3, so the top-left is 3, just past the last column, and the
        // scrolling loops run zero times.
        FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
        FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, std::max(FFixedRows, FRowCount - 1));
        Rafraichir();
        MettreAJourBarres();
        // Runs last, with the old counts as arguments, when the new counts, the tables and the
        // scroll position already agree.
        TailleChangee(ancC, ancL);
    } catch (...) {
        FColCount = ancC;
        FRowCount = ancL;
        FFixedCols = ancFixedCols;
        FRightFixedCols = ancRightFixed;
        FFixedRows = ancFixedRows;
        // Counts and tables must have matching lengths again before the exception leaves, because
        // ColWidths and RowHeights index one by the other. An absent table stays absent.
        if (!FLargeurs.empty()) {
            FLargeurs.resize(size_t(ancC), FDefaultColWidth);
            FTabStops.resize(size_t(ancC), 1);
        }
        if (!FHauteurs.empty())
            FHauteurs.resize(size_t(ancL), FDefaultRowHeight);
        throw;
    }
}

void TOzMCustomAbstractList::SetColCount(int32_t AValeur)
{
    if (AValeur == FColCount)
        return;
    // Zero columns is accepted, unlike zero rows, but no column can then be fixed.
    if (AValeur == 0) {
        FFixedCols = 0;
        FRightFixedCols = 0;
    } else {
        // A negative count becomes 1, and the two tests after it keep at least one scrolling
        // column. Going to 3 columns with 3 fixed on the left and 1 on the right gives 2 on the
        // left and, as 1 + 2 reaches 3, none on the right.
        if (AValeur < 0)
            AValeur = 1;
        if (FFixedCols >= AValeur)
            FFixedCols = AValeur - 1;
        if (FRightFixedCols + FFixedCols >= AValeur)
            FRightFixedCols = 0;
    }
    ChangerTaille(AValeur, FRowCount);
}

void TOzMCustomAbstractList::SetRowCount(int32_t AValeur)
{
    if (AValeur != FRowCount) {
        // The list always asks for at least one row here: zero or less becomes 1.
        if (AValeur <= 0)
            AValeur = 1;
        // Fixed rows may take up the whole list, so they are cut to the new count and not to one
        // less, as columns are.
        if (AValeur < FFixedRows)
            FFixedRows = AValeur;
        ChangerTaille(FColCount, AValeur);
    }
    // Called even when the count is the same, so code that depends on it is told of each
    // assignment.
    RowCountChanged();
}

void TOzMCustomAbstractList::SetFixedCols(int32_t AValeur)
{
    if (AValeur < 0)
        throw EInvalidListOperation(KIndiceHorsLimites);
    // At least one scrolling column must remain between the two fixed zones: with 5 columns and 1
    // fixed on the right, 3 is accepted and 4 throws.
    if (AValeur + FRightFixedCols >= FColCount)
        throw EInvalidListOperation(KColonnesFixes);
    FFixedCols = AValeur;
    // A cell that was scrolling may now be fixed, so the top-left, current and anchor cells all
    // return to the first scrolling cell.
    FTopLeft = FCurrent = FAnchor = {FFixedCols, FFixedRows};
    MettreAJourBarres();
    Rafraichir();
}

void TOzMCustomAbstractList::SetRightFixedCols(int32_t AValeur)
{
    if (AValeur < 0)
        throw EInvalidListOperation(KIndiceHorsLimites);
    if (FColCount < AValeur + FFixedCols)
        throw EInvalidListOperation(KColonnesFixes);
    FRightFixedCols = AValeur;
    FTopLeft = FCurrent = FAnchor = {FFixedCols, FFixedRows};
    MettreAJourBarres();
    Rafraichir();
}

void TOzMCustomAbstractList::SetFixedRows(int32_t AValeur)
{
    if (AValeur < 0)
        throw EInvalidListOperation(KIndiceHorsLimites);
    // Equality is allowed: a list with no lines holds only its fixed rows, as when
    // InitialiserNombreLignes receives 0 with one fixed row.
    if (FRowCount < AValeur)
        throw EInvalidListOperation(KLignesFixes);
    FFixedRows = AValeur;
    FTopLeft = FCurrent = FAnchor = {FFixedCols, FFixedRows};
    MettreAJourBarres();
    Rafraichir();
}

void TOzMCustomAbstractList::SetOptions(TListOptions AValeur)
{
    if (AValeur != FOptions) {
        FOptions = AValeur;
        viewport()->update();
    }
}

void TOzMCustomAbstractList::SetOzMOptions(TOzMOptions AValeur)
{
    // A list that refuses selection cannot offer multiple selection, so the second flag is removed
    // whatever the caller passed.
    if (AValeur & SansSelection)
        AValeur &= ~AvecMultiSelec;
    // RequeteCreation accepts only the last fixed row, FFixedRows - 1. With no fixed row that
    // would be -1, so turning creation on makes row 0 fixed.
    if ((AValeur & AvecCreation) && !(FOzMOptions & AvecCreation) && FFixedRows == 0) {
        if (FRowCount < 1)
            SetRowCount(1);
        FFixedRows = 1;
        // Row 0 has just become fixed, and the scrolling part may not start on it.
        FTopLeft.Y = std::max(FTopLeft.Y, 1);
    }
    FOzMOptions = AValeur;
}

void TOzMCustomAbstractList::SetBorderStyle(TBorderStyle AValeur)
{
    FBorderStyle = AValeur;
    // The frame takes space from the viewport, which is why the bars are recomputed after it
    // changes.
    setFrameShape(AValeur == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    MettreAJourBarres();
}

void TOzMCustomAbstractList::SetScrollBars(TScrollStyle AValeur)
{
    FScrollBars = AValeur;
    // A direction left out of the style hides its bar for good; an allowed one still appears only
    // when its range is not empty.
    const bool h = AValeur == TScrollStyle::ssHorizontal || AValeur == TScrollStyle::ssBoth;
    const bool v = AValeur == TScrollStyle::ssVertical || AValeur == TScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    MettreAJourBarres();
}

void TOzMCustomAbstractList::AjusterTaille(int32_t AIndex, int32_t AAmount, bool ARows)
{
    if (AAmount == 0)
        return;
    const int32_t compte = ARows ? FRowCount : FColCount;
    // A removal must fit between AIndex and the end. With 5 rows, removing 3 at index 2 leaves 2
    // and passes; removing 3 at index 3 leaves 2, below 3, and throws.
    if (compte + AAmount < AIndex || AIndex < 0)
        throw EInvalidListOperation(KTropSupprimees);
    // Inserts or erases extents at AIndex, so that the cells after it keep their own sizes, which
    // a plain resize at the end would not do. AAmount is negative for a removal, so AIndex -
    // AAmount is the end of the erased range.
    auto ajuster = [&](std::vector<int32_t>& ATable, int32_t ADefaut) {
        if (ATable.empty())
            return;
        if (AAmount > 0)
            ATable.insert(ATable.begin() + std::min<size_t>(size_t(AIndex), ATable.size()), size_t(AAmount), ADefaut);
        else
            ATable.erase(ATable.begin() + std::min<size_t>(size_t(AIndex), ATable.size()),
                         ATable.begin() + std::min<size_t>(size_t(AIndex - AAmount), ATable.size()));
    };
    const int32_t ancC = FColCount;
    const int32_t ancL = FRowCount;
    // Each table is adjusted with its count, so that an index keeps pointing to the extent of the
    // same cell.
    if (ARows) {
        ajuster(FHauteurs, FDefaultRowHeight);
        FRowCount += AAmount;
    } else {
        ajuster(FLargeurs, FDefaultColWidth);
        ajuster(FTabStops, 1);
        FColCount += AAmount;
    }
    Rafraichir();
    MettreAJourBarres();
    TailleChangee(ancC, ancL);
}

void TOzMCustomAbstractList::InitialiserNombreLignes(int32_t ANombreLignes, int32_t AModeAffichage, int32_t APremiereLigne)
{
    // ANombreLignes counts lines without the fixed rows, which are added here. The list keeps at
    // least one row even with no lines and no fixed rows.
    const int32_t voulu = std::max(1, ANombreLignes + FFixedRows);
    if (voulu != FRowCount)
        ChangerTaille(FColCount, voulu);
    RowCountChanged();
    if (APremiereLigne != 0)
        SetTopRow(APremiereLigne + FFixedRows - 1);
    // Done last, so that the selected line is looked for from the scroll position just set.
    if (AModeAffichage == 2)
        AfficherLigneSelectionnee();
}

// Does nothing here. ChangerTaille and AjusterTaille call it with the old column and row counts
// once the new ones are in place.
void TOzMCustomAbstractList::TailleChangee(int32_t, int32_t) {}

// ---- Layout ----

void TOzMCustomAbstractList::CalcFixedInfo(TListOzMDrawInfo& ADrawInfo) const
{
    const int32_t lw = FListLineWidth;
    // The "Horz" width is measured along x: it is the thickness of the vertical lines, hence the
    // vertical line options. One of the two options is enough to reserve the space after each
    // column, fixed or not.
    ADrawInfo.EffectiveHorzLineWidth = (FOptions & (goFixedVertLine | goVertLine)) ? lw : 0;
    ADrawInfo.EffectiveVertLineWidth = (FOptions & (goFixedHorzLine | goHorzLine)) ? lw : 0;
    int32_t x = 0;
    for (int32_t c = 0; c < FFixedCols; ++c)
        x += ColWidths(c) + ADrawInfo.EffectiveHorzLineWidth;
    int32_t y = 0;
    for (int32_t r = 0; r < FFixedRows; ++r)
        y += RowHeights(r) + ADrawInfo.EffectiveVertLineWidth;
    ADrawInfo.FixedBoundaryX = x;
    ADrawInfo.FixedBoundaryY = y;
    ADrawInfo.CoinFixeDroitY = y;
    // The right fixed columns sit at the right edge of the client area.
    int32_t coin = viewport()->width() + (EstSXSkinListe ? ADrawInfo.EffectiveHorzLineWidth : 0);
    // Takes the right fixed columns off the right edge to find where they start. In a 300 pixel
    // viewport without the skin, two columns of 50 with a line of 1 give 300 - 51 - 51 = 198.
    for (int32_t c = FColCount - FRightFixedCols; c < FColCount; ++c) {
        const int32_t l = ColWidths(c) + ADrawInfo.EffectiveHorzLineWidth;
        // A column that would use up all the remaining width is not counted, so the corner stays
        // above zero in a very narrow viewport.
        if (l >= coin)
            break;
        coin -= l;
    }
    ADrawInfo.CoinFixeDroitX = coin;
}

void TOzMCustomAbstractList::CalcDrawInfo(TListOzMDrawInfo& ADrawInfo) const
{
    // Must come first: the scrolling zone starts at FixedBoundaryX and ends at CoinFixeDroitX,
    // both set there.
    CalcFixedInfo(ADrawInfo);
    ADrawInfo.ListWidth = viewport()->width();
    ADrawInfo.ListHeight = viewport()->height();
    // Columns.
    int32_t bord = ADrawInfo.FixedBoundaryX;
    ADrawInfo.ListBoundaryX = ADrawInfo.FixedBoundaryX;
    // Starts at the top-left column even if that column is too wide to fit, so the visible counts
    // never fall below 1.
    ADrawInfo.LastFullVisibleCol = FTopLeft.X;
    ADrawInfo.FullVisBoundaryX = bord;
    bool coupe = false;
    for (int32_t c = FTopLeft.X; c < FColCount - FRightFixedCols; ++c) {
        bord += ColWidths(c) + ADrawInfo.EffectiveHorzLineWidth;
        // Stops at the first column that crosses into the right fixed zone. With a fixed boundary
        // of 50, columns of 100 plus a line of 1 and a corner at 300, the edges are 151, 252 and
        // 353: the third column is cut and FullVisBoundaryX stays at 252.
        if (bord > ADrawInfo.CoinFixeDroitX) {
            ADrawInfo.ListBoundaryX = ADrawInfo.ListWidth;
            coupe = true;
            break;
        }
        ADrawInfo.LastFullVisibleCol = c;
        ADrawInfo.FullVisBoundaryX = bord;
    }
    if (!coupe)
        ADrawInfo.ListBoundaryX = bord;
    // Rows: a row whose bottom line alone is cut still counts as fully visible.
    bord = ADrawInfo.FixedBoundaryY;
    ADrawInfo.LastFullVisibleRow = FTopLeft.Y;
    ADrawInfo.FullVisBoundaryY = bord;
    coupe = false;
    for (int32_t r = FTopLeft.Y; r < FRowCount; ++r) {
        bord += RowHeights(r) + ADrawInfo.EffectiveVertLineWidth;
        if (bord > ADrawInfo.ListHeight + ADrawInfo.EffectiveVertLineWidth) {
            coupe = true;
            break;
        }
        ADrawInfo.LastFullVisibleRow = r;
        ADrawInfo.FullVisBoundaryY = bord;
    }
    // When a row is cut, cells fill the list to its bottom edge; otherwise they end where the last
    // row ends.
    ADrawInfo.ListBoundaryY = coupe ? ADrawInfo.ListHeight : bord;
}

TListCoord TOzMCustomAbstractList::CalcCoordFromPoint(int32_t AX, int32_t AY, const TListOzMDrawInfo& ADrawInfo) const
{
    // Outside the list there is no cell, and a default TListCoord says so. The same value comes
    // back for empty space after the last cell.
    if (AX < 0 || AY < 0 || AX > ADrawInfo.ListWidth || AY > ADrawInfo.ListHeight)
        return {};
    // Walks from ADepart, adding each extent and its line, and returns the first cell whose far
    // edge lies beyond AV. With a start of 0, widths of 50 and a line of 1, position 50 gives cell
    // 0 and 51 gives cell 1. It returns -1 past ADernier.
    auto balayer = [](int32_t AV, int32_t ADepart, int32_t APremier, int32_t ADernier, int32_t ALigne, auto ATaille) {
        int32_t bord = ADepart;
        for (int32_t i = APremier; i <= ADernier; ++i) {
            bord += ATaille(i) + ALigne;
            // A point on the line belongs to the cell before it.
            if (AV < bord)
                return i;
        }
        return -1;
    };
    auto largeur = [this](int32_t i) { return ColWidths(i); };
    auto hauteur = [this](int32_t i) { return RowHeights(i); };
    int32_t x = -1;
    // Each of the three column zones has its own origin. Only the scrolling one adds FColOffset,
    // because the fixed zones do not move with it.
    if (AX < ADrawInfo.FixedBoundaryX)
        x = balayer(AX, 0, 0, FFixedCols - 1, ADrawInfo.EffectiveHorzLineWidth, largeur);
    else if (AX >= ADrawInfo.CoinFixeDroitX && FRightFixedCols > 0)
        x = balayer(AX, ADrawInfo.CoinFixeDroitX, FColCount - FRightFixedCols, FColCount - 1, ADrawInfo.EffectiveHorzLineWidth,
                    largeur);
    else
        x = balayer(AX + FColOffset, ADrawInfo.FixedBoundaryX, FTopLeft.X, FColCount - FRightFixedCols - 1,
                    ADrawInfo.EffectiveHorzLineWidth, largeur);
    int32_t y = -1;
    if (AY < ADrawInfo.FixedBoundaryY)
        y = balayer(AY, 0, 0, FFixedRows - 1, ADrawInfo.EffectiveVertLineWidth, hauteur);
    else
        y = balayer(AY, ADrawInfo.FixedBoundaryY, FTopLeft.Y, FRowCount - 1, ADrawInfo.EffectiveVertLineWidth, hauteur);
    // A point counts only if it hits both a column and a row.
    if (x < 0 || y < 0)
        return {};
    return {x, y};
}

TListCoord TOzMCustomAbstractList::MouseCoord(int32_t AX, int32_t AY) const
{
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    return CalcCoordFromPoint(AX, AY, d);
}

QRect TOzMCustomAbstractList::BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) const
{
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    if (ARight < ALeft || ABottom < ATop)
        return {};
    // First right fixed column. Columns below FFixedCols and from here on are placed from their
    // own edges, whatever the scroll position.
    const int32_t premDroite = FColCount - FRightFixedCols;
    // Left edge of a column in viewport coordinates, summed from the start of the zone that holds
    // it.
    auto bordX = [&](int32_t ACol) -> int32_t {
        if (ACol < FFixedCols) {
            int32_t x = 0;
            for (int32_t c = 0; c < ACol; ++c)
                x += ColWidths(c) + d.EffectiveHorzLineWidth;
            return x;
        }
        if (ACol >= premDroite) {
            int32_t x = d.CoinFixeDroitX;
            for (int32_t c = premDroite; c < ACol; ++c)
                x += ColWidths(c) + d.EffectiveHorzLineWidth;
            return x;
        }
        int32_t x = d.FixedBoundaryX - FColOffset;
        for (int32_t c = FTopLeft.X; c < ACol; ++c)
            x += ColWidths(c) + d.EffectiveHorzLineWidth;
        return x;
    };
    // Top edge of a row, by the same method; rows have only a fixed zone and a scrolling one.
    auto bordY = [&](int32_t ARow) -> int32_t {
        int32_t y = ARow < FFixedRows ? 0 : d.FixedBoundaryY;
        for (int32_t r = ARow < FFixedRows ? 0 : FTopLeft.Y; r < ARow; ++r)
            y += RowHeights(r) + d.EffectiveVertLineWidth;
        return y;
    };
    int32_t l = ALeft;
    int32_t t = ATop;
    // Scrolling columns before the top-left one are off screen. With the top-left at 5, columns 3
    // to 7 are cut to 5 to 7, while 3 to 4 give an empty rectangle.
    if (l >= FFixedCols && l < premDroite && l < FTopLeft.X) {
        if (ARight < FTopLeft.X)
            return {};
        l = FTopLeft.X;
    }
    if (t >= FFixedRows && t < FTopLeft.Y) {
        if (ABottom < FTopLeft.Y)
            return {};
        t = FTopLeft.Y;
    }
    // The + 1 lets through the cell just after the last fully visible one, which may still show in
    // part.
    if ((l >= FFixedCols && l < premDroite && l > d.LastFullVisibleCol + 1) || (t >= FFixedRows && t > d.LastFullVisibleRow + 1))
        return {};
    int32_t r = std::min(ARight, FColCount - 1);
    int32_t b = std::min(ABottom, FRowCount - 1);
    const int32_t x0 = bordX(l);
    const int32_t y0 = bordY(t);
    // The far edges are held to the list size, so a partly hidden cell gives only its visible
    // part.
    const int32_t x1 = std::min(bordX(r) + ColWidths(r), d.ListWidth);
    const int32_t y1 = std::min(bordY(b) + RowHeights(b), d.ListHeight);
    if (x0 >= d.ListWidth || y0 >= d.ListHeight)
        return {};
    // A QRect built from two points includes its bottom-right point, hence the - 1: edges 0 and 50
    // give points 0 to 49 and a width of 50.
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

QRect TOzMCustomAbstractList::CellRect(int32_t ACol, int32_t ARow) const
{
    return BoxRect(ACol, ARow, ACol, ARow);
}

QRect TOzMCustomAbstractList::CellScreenRect(int32_t ACol, int32_t ARow) const
{
    const QRect r = CellRect(ACol, ARow);
    // A cell that is not visible stays an empty rectangle, so callers can test it before using a
    // screen position.
    return r.isEmpty() ? r : QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

void TOzMCustomAbstractList::DefilementTemporise(int32_t ADirection)
{
    // Moves only the anchor, by one cell: 1 lowers X, 2 raises X, 4 lowers Y and 8 raises Y. The
    // anchor is held inside the scrolling zone, and other values do nothing, not even a repaint.
    switch (ADirection) {
    case 1: FAnchor.X = std::max(FFixedCols, FAnchor.X - 1); break;
    case 2: FAnchor.X = std::min(FColCount - FRightFixedCols - 1, FAnchor.X + 1); break;
    case 4: FAnchor.Y = std::max(FFixedRows, FAnchor.Y - 1); break;
    case 8: FAnchor.Y = std::min(FRowCount - 1, FAnchor.Y + 1); break;
    default: return;
    }
    viewport()->update();
}

int32_t TOzMCustomAbstractList::VisibleColCount() const
{
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    // Counts fully visible columns, but gives 1 when even the first is cut, because CalcDrawInfo
    // starts LastFullVisibleCol at the top-left column.
    return d.LastFullVisibleCol - FTopLeft.X + 1;
}

int32_t TOzMCustomAbstractList::VisibleRowCount() const
{
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    return d.LastFullVisibleRow - FTopLeft.Y + 1;
}

TListCoord TOzMCustomAbstractList::CalcMaxTopLeft(const TListCoord& ACoord, const TListOzMDrawInfo& ADrawInfo) const
{
    // Finds the smallest top-left cell from which ACoord is still fully visible, by walking back
    // from ACoord and using up the space that is left. Given the last cell, the result is the
    // furthest the list may scroll.
    TListCoord r = ACoord;
    int32_t reste = ADrawInfo.ListWidth - ADrawInfo.EffectiveHorzLineWidth;
    for (int32_t c = FColCount - FRightFixedCols; c < FColCount; ++c) {
        const int32_t l = ColWidths(c) + ADrawInfo.EffectiveHorzLineWidth;
        if (l >= reste)
            break;
        reste -= l;
    }
    int32_t i = ACoord.X;
    while (i >= FFixedCols) {
        reste -= ColWidths(i) + ADrawInfo.EffectiveHorzLineWidth;
        if (reste < ADrawInfo.FixedBoundaryX)
            break;
        --i;
    }
    // i stopped on the first cell that no longer fits, so the answer is i + 1. If ACoord itself is
    // too large to fit, the inner min gives ACoord, and the outer max keeps the result out of the
    // fixed zone.
    r.X = std::max(FFixedCols, std::min(ACoord.X, i + 1));
    reste = ADrawInfo.ListHeight + ADrawInfo.EffectiveVertLineWidth;
    i = ACoord.Y;
    // With a height of 100, a line of 1, a fixed boundary of 21 and rows of 19, the space from row
    // 9 goes 101, 81, 61, 41, 21, then 1. Row 5 is the one that fails, so the top row is 6.
    while (i >= FFixedRows) {
        reste -= RowHeights(i) + ADrawInfo.EffectiveVertLineWidth;
        if (reste < ADrawInfo.FixedBoundaryY)
            break;
        --i;
    }
    r.Y = std::max(FFixedRows, std::min(ACoord.Y, i + 1));
    return r;
}

// ---- Scroll bars ----

void TOzMCustomAbstractList::MettreAJourBarres()
{
    // Setting a range can show or hide a bar, which resizes the viewport and brings resizeEvent
    // back here. The flag stops that nested call.
    if (FMajBarres)
        return;
    FMajBarres = true;
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    // The client size without scroll bars.
    const QSize sansBarres = maximumViewportSize();
    // The need for bars is judged on the size without them. Measured on the current viewport, a
    // bar's own presence would change the answer and could make it flicker on and off.
    d.ListWidth = sansBarres.width();
    d.ListHeight = sansBarres.height();
    const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, d);
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // A single column cannot scroll by cell, so its bar counts pixels: a column of 500 in a
    // viewport of 300 gives a range of 0 to 200. FColOffset is then held to that range.
    if (FColCount == 1) {
        h->setRange(0, std::max(0, ColWidths(0) - viewport()->width()));
        h->setPageStep(std::max(1, viewport()->width()));
        FColOffset = std::clamp(FColOffset, 0, h->maximum());
    } else {
        // The range is either the full scale or empty. An empty range is what makes Qt hide a bar
        // shown as needed.
        h->setRange(0, max.X > FFixedCols ? KEchelleBarre : 0);
        h->setPageStep(KEchelleBarre / 10);
    }
    v->setRange(0, max.Y > FFixedRows ? KEchelleBarre : 0);
    v->setPageStep(KEchelleBarre / 10);
    const TListCoord ancien = FTopLeft;
    // Growth of the viewport or loss of cells can leave the top-left cell too far on; it is pulled
    // back so that the last cells fill the list.
    FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, std::max(FFixedCols, max.X));
    FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, std::max(FFixedRows, max.Y));
    FMajBarres = false;
    MettreAJourPositions();
    // Only a real move is reported. PreTopLeftChanged is not called on this path, unlike in
    // MoveTopLeft.
    if (!(ancien == FTopLeft)) {
        viewport()->update();
        TopLeftChanged();
    }
}

void TOzMCustomAbstractList::MettreAJourPositions()
{
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, d);
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // QAbstractScrollArea treats a value change of its bars as a scroll. These writes only mirror
    // the list's own position, so the signals are held back until the function returns.
    const QSignalBlocker bh(h);
    const QSignalBlocker bv(v);
    if (FColCount == 1)
        h->setValue(FColOffset);
    else if (max.X > FFixedCols)
        h->setValue(int32_t((int64_t(FTopLeft.X - FFixedCols) * KEchelleBarre + (max.X - FFixedCols) / 2) / (max.X - FFixedCols)));
    // Scales the top row to the bar, in 64 bits because the product can overflow 32, and adds half
    // the divisor to round to nearest. With 1 fixed row, a furthest top of 101 and a top of 51:
    // (50 * 32767 + 50) / 100 = 16384.
    if (max.Y > FFixedRows)
        v->setValue(std::clamp(int32_t((int64_t(FTopLeft.Y - FFixedRows) * KEchelleBarre + (max.Y - FFixedRows) / 2) /
                                       (max.Y - FFixedRows)),
                               -KEchelleBarre, KEchelleBarre));
}

void TOzMCustomAbstractList::ModifyScrollBar(Qt::Orientation ABarre, TScrollCode ACode, int32_t APos)
{
    // The list stays still while a cell is being edited.
    if (EnEdition)
        return;
    // Scrolling gives the list the focus, except when AvecModification is set or the list takes no
    // focus at all.
    if (!(FOzMOptions & AvecModification) && focusPolicy() != Qt::NoFocus)
        setFocus();
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    const bool horizontal = ABarre == Qt::Horizontal;
    // Single column: FColOffset moves in pixels and the top-left cell does not change. A line step
    // is the width of the digit 0 in the current font, and a page is the list width.
    if (horizontal && FColCount == 1) {
        const int32_t maxi = std::max(0, ColWidths(0) - d.ListWidth);
        int32_t o = FColOffset;
        const int32_t pas = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
        switch (ACode) {
        case TScrollCode::LineUp: o -= pas; break;
        case TScrollCode::LineDown: o += pas; break;
        case TScrollCode::PageUp: o -= d.ListWidth; break;
        case TScrollCode::PageDown: o += d.ListWidth; break;
        // The bar's range is already in pixels here, so the position is used as it is.
        case TScrollCode::ThumbPosition:
        case TScrollCode::ThumbTrack: o = APos; break;
        case TScrollCode::Top: o = 0; break;
        case TScrollCode::Bottom: o = maxi; break;
        case TScrollCode::EndScroll: break;
        }
        o = std::clamp(o, 0, maxi);
        // The handler runs and the bar is moved only when the held offset has changed, so pushing
        // against either end is silent.
        if (o != FColOffset) {
            FColOffset = o;
            if (OnColOffSetChange)
                OnColOffSetChange(this, o);
            MettreAJourPositions();
        }
        viewport()->update();
        return;
    }
    const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, d);
    const int32_t mini = horizontal ? FFixedCols : FFixedRows;
    // Never below mini, which both the scaling and the clamp further down rely on when all the
    // cells fit.
    const int32_t maxi = std::max(mini, horizontal ? max.X : max.Y);
    int32_t v = horizontal ? FTopLeft.X : FTopLeft.Y;
    const int32_t visibles = horizontal ? d.LastFullVisibleCol - FTopLeft.X + 1 : d.LastFullVisibleRow - FTopLeft.Y + 1;
    switch (ACode) {
    case TScrollCode::LineUp: --v; break;
    case TScrollCode::LineDown: ++v; break;
    case TScrollCode::PageUp: {
        // Back by as many cells as fit before the current top.
        const TListCoord cible = CalcMaxTopLeft(horizontal ? TListCoord{v - 1, FTopLeft.Y} : TListCoord{FTopLeft.X, v - 1}, d);
        // Goes back at least one cell even when the previous cell alone is larger than the view;
        // otherwise the list would stick there.
        v = std::min(v - 1, horizontal ? cible.X : cible.Y);
        break;
    }
    // Moves on by the fully visible cells, so a cell that was cut becomes the first one: top 10
    // with 5 visible gives 15.
    case TScrollCode::PageDown: v += std::max(1, visibles); break;
    case TScrollCode::ThumbTrack:
        // Without goThumbTracking the cells do not follow the thumb while it is dragged.
        if (!(FOptions & goThumbTracking))
            return;
        [[fallthrough]];
    // Reverse of the scaling in MettreAJourPositions: with mini 1 and maxi 101, position 16384
    // gives 1 + 16384 * 100 / 32767 = 51. The division rounds down, so it returns the same cell
    // only because the other direction rounds to nearest.
    case TScrollCode::ThumbPosition: v = mini + int32_t(int64_t(APos) * (maxi - mini) / KEchelleBarre); break;
    case TScrollCode::Top: v = mini; break;
    case TScrollCode::Bottom: v = maxi; break;
    case TScrollCode::EndScroll: return;
    }
    // One clamp for all the codes, so that the steps above may overshoot at either end.
    v = std::clamp(v, mini, maxi);
    if (horizontal)
        MoveTopLeft(v, FTopLeft.Y);
    else
        MoveTopLeft(FTopLeft.X, v);
    viewport()->update();
}

void TOzMCustomAbstractList::MoveTopLeft(int32_t ALeft, int32_t ATop)
{
    // The new position is taken as given, with no range check: callers must pass a cell of the
    // scrolling zone. An unchanged position triggers neither notification.
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y)
        return;
    const TListCoord ancien = FTopLeft;
    const TListCoord nouveau{ALeft, ATop};
    // Called while FTopLeft still holds the old position. TopLeftChanged comes after the bars are
    // moved and the repaint is requested.
    PreTopLeftChanged(ancien, nouveau);
    FTopLeft = nouveau;
    MettreAJourPositions();
    viewport()->update();
    TopLeftChanged();
}

void TOzMCustomAbstractList::SetLeftCol(int32_t AValeur)
{
    MoveTopLeft(AValeur, FTopLeft.Y);
}

void TOzMCustomAbstractList::SetTopRow(int32_t AValeur)
{
    MoveTopLeft(FTopLeft.X, AValeur);
}

void TOzMCustomAbstractList::PreTopLeftChanged(const TListCoord&, const TListCoord&) {}
void TOzMCustomAbstractList::TopLeftChanged() {}

void TOzMCustomAbstractList::ClampInView(const TListCoord& ACoord)
{
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    // Fixed cells are always in view, so a fixed coordinate is replaced by the first scrolling
    // one.
    const TListCoord c{std::max(ACoord.X, FFixedCols), std::max(ACoord.Y, FFixedRows)};
    if (c.X >= FTopLeft.X && c.X <= d.LastFullVisibleCol && c.Y >= FTopLeft.Y && c.Y <= d.LastFullVisibleRow)
        return;
    TListCoord t = FTopLeft;
    // Scrolls as little as possible: a column before the view becomes the first one, and a column
    // after it is brought in at the far end.
    if (c.X < FTopLeft.X)
        t.X = c.X;
    else if (c.X > d.LastFullVisibleCol)
        t.X = CalcMaxTopLeft(c, d).X;
    // With AvecCreation, the row just above the top does not cause a scroll by itself: with the
    // top at 5, row 4 leaves the list in place and row 3 becomes the top.
    const int32_t haut = (FOzMOptions & AvecCreation) ? FTopLeft.Y - 1 : FTopLeft.Y;
    if (c.Y < haut)
        t.Y = c.Y;
    else if (c.Y > d.LastFullVisibleRow)
        t.Y = CalcMaxTopLeft(c, d).Y;
    MoveTopLeft(t.X, t.Y);
}

void TOzMCustomAbstractList::AfficherLigneSelectionnee()
{
    if (FSelection.empty())
        return;
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    for (uint32_t n : FSelection) {
        const int32_t r = int32_t(n) + FFixedRows - 1;
        // One selected line fully in view is enough, and the list does not jump.
        if (r >= FTopLeft.Y && r <= d.LastFullVisibleRow)
            return;
    }
    // Otherwise the first line of the selection is shown. Passing the current left column keeps
    // the list from scrolling sideways.
    ClampInView({FTopLeft.X, int32_t(FSelection.front()) + FFixedRows - 1});
}

// ---- Current cell ----

bool TOzMCustomAbstractList::SelectCell(int32_t, int32_t)
{
    // Accepts any cell. MoveCurrent asks this before it moves, and a false answer leaves the
    // current cell where it is.
    return true;
}

void TOzMCustomAbstractList::MoveCurrent(int32_t ACol, int32_t ARow, bool AAvecAncre, bool AAvecClic)
{
    // Fixed cells are accepted; only cells outside the grid throw.
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        throw EInvalidListOperation(KIndiceHorsLimites);
    if (!SelectCell(ACol, ARow))
        return;
    FCurrent = {ACol, ARow};
    // Without goRangeSelect the anchor always follows the current cell, so that Selection() covers
    // a single cell.
    if (AAvecAncre || !(FOptions & goRangeSelect))
        FAnchor = FCurrent;
    viewport()->update();
    // Called last, so that the handler reads the new current cell and anchor.
    if (AAvecClic && OnClick)
        OnClick(this);
}

void TOzMCustomAbstractList::SetCol(int32_t AValeur)
{
    // Choosing the column that is already current does not call OnClick again.
    if (AValeur != FCurrent.X)
        MoveCurrent(AValeur, FCurrent.Y, true, true);
}

void TOzMCustomAbstractList::SetRow(int32_t AValeur)
{
    if (AValeur != FCurrent.Y)
        MoveCurrent(FCurrent.X, AValeur, true, true);
}

TListRect TOzMCustomAbstractList::Selection() const
{
    // The anchor can lie on any side of the current cell, so the corners are put in order. Anchor
    // (4, 7) and current (2, 9) give columns 2 to 4 and rows 7 to 9.
    return {std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y), std::max(FAnchor.X, FCurrent.X),
            std::max(FAnchor.Y, FCurrent.Y)};
}

void TOzMCustomAbstractList::SetSelection(const TListRect& AValeur)
{
    // Sets the two corners directly: SelectCell is not asked, no bounds are checked and OnClick is
    // not called.
    FAnchor = AValeur.TopLeft();
    FCurrent = AValeur.BottomRight();
    viewport()->update();
}

// ---- Repaint ----

void TOzMCustomAbstractList::Rafraichir()
{
    // A visible FFantome is closed before the repaint is requested, so each change that goes
    // through here also dismisses it.
    if (FFantome && FFantome->isVisible()) {
        FermerFantome();
    }
    viewport()->update();
}

void TOzMCustomAbstractList::InvalidateRow(int32_t ARow)
{
    const QRect r = BoxRect(0, ARow, FColCount - 1, ARow);
    // If BoxRect finds nothing in view, the whole viewport is repainted. Otherwise the area is
    // widened by the line thickness, because BoxRect leaves out the line after the cell.
    viewport()->update(r.isEmpty() ? viewport()->rect() : r.adjusted(0, 0, FListLineWidth, FListLineWidth));
}

void TOzMCustomAbstractList::InvalidateCol(int32_t ACol)
{
    const QRect r = BoxRect(ACol, 0, ACol, FRowCount - 1);
    viewport()->update(r.isEmpty() ? viewport()->rect() : r.adjusted(0, 0, FListLineWidth, FListLineWidth));
}

void TOzMCustomAbstractList::resizeEvent(QResizeEvent* AEvent)
{
    QAbstractScrollArea::resizeEvent(AEvent);
    // The number of cells that fit depends on the viewport size, so the ranges and the top-left
    // cell may both need to change.
    MettreAJourBarres();
}

// ---- Selection of rows ----

bool TOzMCustomAbstractList::AjouterSelection(uint32_t ANoLigne)
{
    // FSelection is kept sorted and without duplicates, which the binary searches depend on.
    // Adding 3 to {2, 5} gives {2, 3, 5}; adding 5 changes nothing and returns false. Neither a
    // repaint nor a notification follows.
    const auto it = std::lower_bound(FSelection.begin(), FSelection.end(), ANoLigne);
    if (it != FSelection.end() && *it == ANoLigne)
        return false;
    FSelection.insert(it, ANoLigne);
    return true;
}

bool TOzMCustomAbstractList::EnleverSelection(uint32_t ANoLigne)
{
    const auto it = std::lower_bound(FSelection.begin(), FSelection.end(), ANoLigne);
    // lower_bound gives the first line not below ANoLigne, which may be a different one, so the
    // value is compared before the erase.
    if (it == FSelection.end() || *it != ANoLigne)
        return false;
    FSelection.erase(it);
    return true;
}

uint32_t TOzMCustomAbstractList::LigneSelectionnee(int32_t AI) const
{
    // AI counts from 1. Outside the selection the result is 0, which is no line number because
    // lines also start at 1.
    return AI >= 1 && AI <= int32_t(FSelection.size()) ? FSelection[size_t(AI - 1)] : 0;
}

bool TOzMCustomAbstractList::LaLigneEstSelectionnee(uint32_t ANumeroLigne) const
{
    // Gives a right answer only while FSelection is sorted.
    return std::binary_search(FSelection.begin(), FSelection.end(), ANumeroLigne);
}

void TOzMCustomAbstractList::NotifierSelection()
{
    // SurSelection runs before SurAfficherInfos, so what the first handler changes is visible to
    // the second.
    if (SurSelection)
        SurSelection(this);
    if (SurAfficherInfos)
        SurAfficherInfos(this);
}

void TOzMCustomAbstractList::DeselectionnerTout()
{
    // Goes through AppliquerSelection, so the deselected rows are repainted and the handlers are
    // called even if nothing was selected.
    AppliquerSelection({});
}

void TOzMCustomAbstractList::AppliquerSelection(std::vector<uint32_t> ANouvelle)
{
    // The rows that lose the selection must be marked before the list is replaced, since their
    // numbers are gone afterwards.
    for (uint32_t n : FSelection)
        InvalidateRow(int32_t(n) + FFixedRows - 1);
    // ANouvelle is stored as it comes, so the caller must pass it sorted and without duplicates
    // for the binary searches to work.
    FSelection = std::move(ANouvelle);
    for (uint32_t n : FSelection)
        InvalidateRow(int32_t(n) + FFixedRows - 1);
    NotifierSelection();
}

// ---- Requests ----

bool TOzMCustomAbstractList::RequeteSuppression(const TListCoord& ACellule)
{
    // The option and the cell are tested first, so the handler is asked only about scrolling
    // cells. With no handler the answer is yes. The other requests follow the same pattern.
    if (!(FOzMOptions & AvecSuppression) || ACellule.X < FFixedCols || ACellule.Y < FFixedRows)
        return false;
    return !SurRequeteSuppression || SurRequeteSuppression(this, ACellule);
}

bool TOzMCustomAbstractList::RequeteDeplacement(const TListCoord& ACellule)
{
    if (!(FOzMOptions & AvecDeplacement) || ACellule.X < FFixedCols || ACellule.Y < FFixedRows)
        return false;
    return !SurRequeteDeplacement || SurRequeteDeplacement(this, ACellule);
}

bool TOzMCustomAbstractList::RequeteSelection(const TListCoord& ACellule)
{
    // During an edit, the request only ends the input and is refused, so the same action does not
    // also change the selection.
    if (EnEdition) {
        TerminerSaisieDynamique(false);
        return false;
    }
    if ((FOzMOptions & SansSelection) || ACellule.X < FFixedCols || ACellule.Y < FFixedRows)
        return false;
    return !SurRequeteSelection || SurRequeteSelection(this, ACellule);
}

bool TOzMCustomAbstractList::RequeteCreation(const TListCoord& ACellule)
{
    // Creation takes place in the last fixed row, in any column: with 2 fixed rows, that is row 1.
    if (!(FOzMOptions & AvecCreation) || ACellule.Y != FFixedRows - 1)
        return false;
    return !SurRequeteCreation || SurRequeteCreation(this, ACellule);
}

bool TOzMCustomAbstractList::RequeteModification(const TListCoord& ACellule)
{
    // Unlike the others, this one does not look at the cell itself: a fixed cell is left for the
    // handler to judge.
    if (!(FOzMOptions & AvecModification))
        return false;
    return !SurRequeteModification || SurRequeteModification(this, ACellule);
}

bool TOzMCustomAbstractList::DeclencherCreation()
{
    // Without a handler nothing can be created, so the answer is false, whereas a request without
    // a handler is accepted.
    return SurCreation && SurCreation(this);
}

void TOzMCustomAbstractList::DeclencherModification()
{
    if (SurModification)
        SurModification(this);
}

void TOzMCustomAbstractList::DeclencherSuppression()
{
    if (SurSuppression)
        SurSuppression(this);
}

void TOzMCustomAbstractList::DeclencherDeplacement(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int32_t AX, int32_t AY)
{
    if (SurDeplacement)
        SurDeplacement(this, AButton, AShift, AX, AY);
}

bool TOzMCustomAbstractList::ToucheListeAcceptee(int, Qt::KeyboardModifiers)
{
    // Lets all keys through.
    return true;
}

void TOzMCustomAbstractList::RowMoved(int32_t, int32_t) {}

int32_t TOzMCustomAbstractList::NumeroColonneAGrille(int32_t) const
{
    // At this level no grid column has a number, and -1 says so in both directions of the
    // conversion.
    return -1;
}
int32_t TOzMCustomAbstractList::ColonneGrilleDuNumero(int32_t) const
{
    return -1;
}
bool TOzMCustomAbstractList::ColonneEditable(int32_t) const
{
    // No column can be edited at this level.
    return false;
}
int32_t TOzMCustomAbstractList::EntreeOrdreCreation(int32_t) const
{
    // -1 again stands for none: no column has a place in the input order of a creation.
    return -1;
}
QString TOzMCustomAbstractList::HintColonne(int32_t) const
{
    return {};
}

} // namespace orv

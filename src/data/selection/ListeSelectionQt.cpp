// The small Qt list of the selection pop-up: a table view without headers over a model that asks
// its owner for the text of each cell.

#include "data/selection/ListeSelection.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {

namespace {

// The cells of the list: as many rows as the list says, texts from the owner.
class TModeleListeSelection : public QAbstractTableModel
{
public:
    // The table is flat: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : FNombreLignes; }
    int columnCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : FNombreColonnes; }
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        if (ARole != Qt::DisplayRole || !AIndex.isValid() || !FTexte)
            return {};
        return FTexte(AIndex.column(), AIndex.row());
    }

    // The counts change between the two reset calls so that the view never reads a half-changed
    // table. A reset makes the view forget its selection and rebuild its sections, so the callers
    // put back what must survive.
    void Redefinir(int32_t ANombreLignes, int32_t ANombreColonnes)
    {
        beginResetModel();
        FNombreLignes = std::max(0, ANombreLignes);
        FNombreColonnes = std::max(0, ANombreColonnes);
        endResetModel();
    }

    int32_t FNombreLignes = 0;
    int32_t FNombreColonnes = 0;
    IListeSelection::TSurTexteCellule FTexte;
};

// The type-ahead string is emptied when more than this has passed since its last change.
constexpr qint64 KDelaiRechercheMs = 1000;

// The view keeps the selection, the model keeps the counts and the text callback. The setters for
// cell drawing, cell release and key codes are not overridden, so they do nothing here.
class TListeSelectionQt : public QTableView, public IListeSelection
{
public:
    explicit TListeSelectionQt(QWidget* AParent) : QTableView(AParent)
    {
        // Comes before the connection below: setModel gives the view a new selection model, and a
        // connection made to the earlier one would not follow.
        setModel(&FModele);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Lowered to one pixel so that the style's own minimum does not enlarge small rows; the
        // same holds for narrow columns below.
        verticalHeader()->setMinimumSectionSize(1);
        horizontalHeader()->setMinimumSectionSize(1);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTabKeyNavigation(false);
        SetHauteurLigneParDefaut(17);
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (FSurSelection)
                FSurSelection();
        });
    }

    QWidget* Controle() override { return this; }

    void SetNombreColonnes(int32_t ANombre) override
    {
        FModele.Redefinir(FModele.FNombreLignes, ANombre);
        // New columns start at 64 pixels and columns removed lose their width: going from 3 to 2
        // and back to 3 gives the third one 64 again.
        FLargeurs.resize(size_t(std::max(0, ANombre)), 64);
        for (int32_t c = 0; c < ANombre; ++c)
            setColumnWidth(c, FLargeurs[size_t(c)]);
    }
    int32_t NombreColonnes() const override { return FModele.FNombreColonnes; }
    void SetLargeurColonne(int32_t AColonne, int32_t ALargeur) override
    {
        if (AColonne < 0 || AColonne >= NombreColonnes())
            return;
        // Kept here as well as in the header, because the header's widths do not survive a model
        // reset.
        FLargeurs[size_t(AColonne)] = ALargeur;
        setColumnWidth(AColonne, ALargeur);
    }
    int32_t LargeurColonne(int32_t AColonne) const override
    {
        return AColonne >= 0 && AColonne < NombreColonnes() ? FLargeurs[size_t(AColonne)] : 0;
    }
    void SetHauteurLigneParDefaut(int32_t AHauteur) override
    {
        FHauteurLigne = std::max(1, AHauteur);
        // The section holds the row and the grid line that follows it.
        verticalHeader()->setDefaultSectionSize(FHauteurLigne + 1);
    }
    int32_t HauteurLigneParDefaut() const override { return FHauteurLigne; }
    void SetAvecModification(bool AValeur) override { FAvecModification = AValeur; }

    void InitialiserNombreLignes(int32_t ANombreLignes, int32_t AModeAffichage) override
    {
        // Read before the reset, which would leave nothing to restore. Rows put back change the
        // selection again, so the owner's selection callback can run during this call.
        const QList<int32_t> avant = LignesSelectionnees();
        FModele.Redefinir(ANombreLignes, NombreColonnes());
        for (int32_t c = 0; c < NombreColonnes(); ++c)
            setColumnWidth(c, FLargeurs[size_t(c)]);
        // A reset empties the view's selection: the rows that still exist are selected again.
        for (int32_t l : avant)
            if (l < ANombreLignes)
                selectionModel()->select(model()->index(l, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The selected rows come sorted, so the topmost one is brought into view.
        if (AModeAffichage == 2) {
            const QList<int32_t> lignes = LignesSelectionnees();
            if (!lignes.isEmpty())
                scrollTo(model()->index(lignes.first(), 0));
        }
    }
    int32_t NombreLignes() const override { return FModele.FNombreLignes; }
    bool BarreVerticaleVisible() const override
    {
        // Worked out from the counts, not asked of the scroll bar: with rows of 17, 10 rows take
        // 180 pixels, and the bar is reported when the height inside the frame is less.
        const int32_t visible = height() - 2 * frameWidth();
        return int64_t(FHauteurLigne + 1) * NombreLignes() > visible;
    }

    void ViderSelection() override { selectionModel()->clearSelection(); }
    void SelectionnerLigne(int32_t ALigne) override
    {
        if (ALigne < 0 || ALigne >= NombreLignes())
            return;
        const QModelIndex i = model()->index(ALigne, 0);
        // The owner is told through the selectionChanged connection, so selecting the row that is
        // already the only one selected sends no notification.
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(i);
    }
    QList<int32_t> LignesSelectionnees() const override
    {
        QList<int32_t> r;
        for (const QModelIndex& i : selectionModel()->selectedRows())
            r.append(i.row());
        // The selection model promises no order. Sorting lets two lists be compared directly and
        // makes the first entry the topmost row.
        std::sort(r.begin(), r.end());
        return r;
    }

    void SetSurTexteCellule(TSurTexteCellule AProc) override
    {
        FModele.FTexte = std::move(AProc);
        viewport()->update();
    }
    void SetSurRequeteModification(TSurRequeteModification AProc) override { FSurRequeteModification = std::move(AProc); }
    void SetSurModification(TNotification AProc) override { FSurModification = std::move(AProc); }
    void SetSurParseur(TSurParseur AProc) override { FSurParseur = std::move(AProc); }
    void SetSurSelection(TNotification AProc) override { FSurSelection = std::move(AProc); }
    void SetOnClick(TNotification AProc) override { FOnClick = std::move(AProc); }
    void SetOnKeyPress(TSurTouche AProc) override { FOnKeyPress = std::move(AProc); }

protected:
    void mouseReleaseEvent(QMouseEvent* AEvent) override
    {
        // The view handles the release first, so the owner finds the selection up to date. The
        // release that ends a double click comes through here too.
        QTableView::mouseReleaseEvent(AEvent);
        if (AEvent->button() == Qt::LeftButton && FOnClick)
            FOnClick();
    }

    void mouseDoubleClickEvent(QMouseEvent* AEvent) override
    {
        QTableView::mouseDoubleClickEvent(AEvent);
        const QModelIndex i = indexAt(AEvent->position().toPoint());
        if (!i.isValid() || !FAvecModification)
            return;
        // The row is made the only selected one before the owner is asked, so its callbacks can
        // read which row is meant. Without a request callback the modification is accepted.
        SelectionnerLigne(i.row());
        if (FSurRequeteModification && !FSurRequeteModification())
            return;
        if (FSurModification)
            FSurModification();
    }

    void keyPressEvent(QKeyEvent* AEvent) override
    {
        // A single character goes to the owner first, who may change it or set it to 0. Null,
        // carriage return and line feed then stop here, even without a handler; searchable
        // characters go to the type-ahead when there is a parser; the remaining keys reach the
        // view.
        const QString texte = AEvent->text();
        if (texte.size() == 1) {
            QChar c = texte.front();
            if (FOnKeyPress)
                FOnKeyPress(c);
            if (c.isNull() || c == u'\r' || c == u'\n') {
                AEvent->accept();
                return;
            }
            if (FSurParseur && (c.isLetterOrNumber() || c.isPunct() || c.isSymbol() || c == u' ' || c == u'\b')) {
                RechercherEnTapant(c);
                AEvent->accept();
                return;
            }
        }
        // A key that moves the selection, such as an arrow, counts as a click and ends the current
        // search, so the next character typed starts a new one.
        const QList<int32_t> avant = LignesSelectionnees();
        QTableView::keyPressEvent(AEvent);
        if (LignesSelectionnees() != avant) {
            FRecherche.clear();
            if (FOnClick)
                FOnClick();
        }
    }

private:
    // Type-ahead: the string grows with each character typed within a second of the last one
    // (backspace takes one off); the row the owner's parser names is selected.
    void RechercherEnTapant(QChar ACaractere)
    {
        // The timer is invalid until the first key. "d" then "u" 300 ms later searches "du"; after
        // 1500 ms it searches "u" alone.
        if (!FDerniereFrappe.isValid() || FDerniereFrappe.elapsed() > KDelaiRechercheMs)
            FRecherche.clear();
        if (ACaractere == u'\b')
            FRecherche.chop(1);
        else
            FRecherche.append(ACaractere);
        // Restarted by each key, found or not, so the delay runs from the last key and not from
        // the first.
        FDerniereFrappe.start();
        const int32_t trouve = FSurParseur(FRecherche);
        // Leaving on an empty list also protects the clamp below, whose upper bound must not be
        // less than 1.
        if (trouve < 0 || NombreLignes() == 0)
            return;
        // From the parser's numbering to the view's: in a list of 5, an answer of 3 gives row 2,
        // 12 gives row 4 and 0 gives row 0.
        const int32_t ligne = std::clamp(trouve, 1, NombreLignes()) - 1;
        const QList<int32_t> selection = LignesSelectionnees();
        const int32_t reference = selection.isEmpty() ? currentIndex().row() : selection.first();
        // The row already referred to is selected only when nothing is.
        if (ligne == reference && !selection.isEmpty())
            return;
        // The selection callback runs inside this call, so it comes before the click notification.
        SelectionnerLigne(ligne);
        if (FOnClick)
            FOnClick();
    }

    TModeleListeSelection FModele;
    // One width per column, resized together with the model's column count.
    std::vector<int32_t> FLargeurs;
    int32_t FHauteurLigne = 17;
    bool FAvecModification = false;
    QString FRecherche;
    QElapsedTimer FDerniereFrappe;
    TSurRequeteModification FSurRequeteModification;
    TNotification FSurModification;
    TSurParseur FSurParseur;
    TNotification FSurSelection;
    TNotification FOnClick;
    TSurTouche FOnKeyPress;
};

// Built on first use, so a factory can be installed during static initialisation without depending
// on the order of the source files.
TFabriqueListeSelection& FabriqueListeSelection()
{
    static TFabriqueListeSelection f;
    return f;
}

} // namespace

std::unique_ptr<IListeSelection> CreerListeSelectionQt(QWidget* AParent)
{
    return std::make_unique<TListeSelectionQt>(AParent);
}

std::unique_ptr<IListeSelection> CreerListeSelection(QWidget* AParent)
{
    // An empty function tests false, so installing one has the same effect as having none.
    if (const TFabriqueListeSelection& f = FabriqueListeSelection())
        return f(AParent);
    return CreerListeSelectionQt(AParent);
}

void DefinirFabriqueListeSelection(TFabriqueListeSelection AFabrique)
{
    FabriqueListeSelection() = std::move(AFabrique);
}

} // namespace orv

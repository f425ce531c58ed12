// The selection pop-up's list: the multi-column list of the list screens, without title rows or
// fixed columns, whose cells show the texts the owner gives.

#include "data/selection/ListeSelection.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// The grid underneath is given at least one row and one column, even for an empty list, so
// FNombreLignes and FNombreColonnes hold the true counts and the callbacks test against them. Rows
// are numbered from 0 in IListeSelection but from 1 in the grid's selection functions; the
// conversion is made in this class.
class TListeSelectionOzM : public TOzMStringList, public IListeSelection
{
public:
    explicit TListeSelectionOzM(QWidget* AParent) : TOzMStringList(AParent)
    {
        SetBorderStyle(TBorderStyle::bsNone);
        SetScrollBars(TScrollStyle::ssVertical);
        SetFixedCols(0);
        SetFixedRows(0);
        // A line of one pixel under each row, none between the columns.
        SetOptions(goHorzLine | goRangeSelect | goThumbTracking);
        SetOzMOptions(0);
        SetDefaultRowHeight(17);
        // Leaves the grid with its single blank row until the owner gives a count.
        InitialiserNombreLignes(0, 0);
        // The owner's drawing comes first; when it answers false, or there is none, the cell's
        // text is drawn with 2 pixels free on each side. The blank row of an empty list gets
        // neither.
        OnDrawCell = [this](TOzMDrawAbstractList*, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
            if (ARow < FNombreLignes && FDessin && Canevas()
                && FDessin(*Canevas(), ACol, ARow, ARect, (AEtat & EtatCelluleSelectionnee) != 0))
                return;
            if (ARow < FNombreLignes && FTexte && Canevas())
                Canevas()->DessinerTexte(ARect.adjusted(2, 0, -2, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, FTexte(ACol, ARow));
        };
        // Refuses the blank row, which would otherwise be selectable in an empty list.
        SurRequeteSelection = [this](TOzMCustomAbstractList*, const TListCoord& ACellule) { return ACellule.Y < FNombreLignes; };
        SurSelection = [this](TOzMCustomAbstractList*) {
            if (FSurSelection)
                FSurSelection();
        };
        OnClick = [this](TOzMCustomAbstractList*) {
            if (FOnClick)
                FOnClick();
        };
        // Without an owner's callback a data row is accepted.
        SurRequeteModification = [this](TOzMCustomAbstractList*, const TListCoord& ACellule) {
            return ACellule.Y < FNombreLignes && (!FSurRequeteModification || FSurRequeteModification());
        };
        SurModification = [this](TOzMCustomAbstractList*) {
            if (FSurModification)
                FSurModification();
        };
        // The answer counts from 1 and is capped at the number of rows: 12 in a list of 5 becomes
        // 5. Zero and negative answers pass unchanged, and no parser counts as nothing found.
        TOzMStringList::SurParseur = [this](TOzMCustomAbstractList*, const QString& AChaine) {
            const int32_t trouve = FSurParseur ? FSurParseur(AChaine) : -1;
            return trouve >= 1 ? std::min(trouve, FNombreLignes) : trouve;
        };
    }

    QWidget* Controle() override { return this; }

    void SetNombreColonnes(int32_t ANombre) override
    {
        // The grid keeps one column when 0 is asked, while the stored count stays 0 and
        // LargeurColonne then answers 0.
        const int32_t n = std::max(1, ANombre);
        SetColCount(n);
        FNombreColonnes = std::max(0, ANombre);
    }
    int32_t NombreColonnes() const override { return FNombreColonnes; }
    void SetLargeurColonne(int32_t AColonne, int32_t ALargeur) override
    {
        if (AColonne >= 0 && AColonne < FNombreColonnes)
            SetColWidths(AColonne, ALargeur);
    }
    int32_t LargeurColonne(int32_t AColonne) const override
    {
        return AColonne >= 0 && AColonne < FNombreColonnes ? ColWidths(AColonne) : 0;
    }
    void SetHauteurLigneParDefaut(int32_t AHauteur) override { SetDefaultRowHeight(std::max(1, AHauteur)); }
    int32_t HauteurLigneParDefaut() const override { return DefaultRowHeight(); }
    void SetAvecModification(bool AValeur) override
    {
        SetOzMOptions(AValeur ? (OzMOptions() | AvecModification) : (OzMOptions() & ~AvecModification));
    }

    void InitialiserNombreLignes(int32_t ANombreLignes, int32_t AModeAffichage) override
    {
        // Set before the selection is trimmed, since the loop compares with the new count. It
        // takes entries off the end of the selection: with rows 2, 4 and 5 selected (numbered from
        // 1) and a new count of 3, it removes 5, then 4, and stops at 2.
        FNombreLignes = std::max(0, ANombreLignes);
        // The rows that still exist stay selected.
        while (NombreLignesSelectionnees() > 0 && int32_t(LigneSelectionnee(NombreLignesSelectionnees())) > FNombreLignes)
            EnleverSelection(LigneSelectionnee(NombreLignesSelectionnees()));
        TOzMStringList::InitialiserNombreLignes(std::max(1, FNombreLignes), AModeAffichage);
        viewport()->update();
    }
    int32_t NombreLignes() const override { return FNombreLignes; }
    // Worked out from the row count, each row taking its height plus the grid line: 10 rows of 17
    // need 180 pixels, so the bar is reported below that height. The product is made in 64 bits so
    // that a large count does not overflow.
    bool BarreVerticaleVisible() const override { return int64_t(DefaultRowHeight() + 1) * FNombreLignes > height(); }

    void ViderSelection() override
    {
        DeselectionnerLignes();
        viewport()->update();
    }
    void SelectionnerLigne(int32_t ALigne) override
    {
        // A row out of range leaves the present selection as it is.
        if (ALigne < 0 || ALigne >= FNombreLignes)
            return;
        DeselectionnerLignes();
        // The selection takes the row from 1, SetRow takes it from 0: data row 4 is added as 5.
        AjouterSelection(uint32_t(ALigne + 1));
        SetRow(ALigne);
        AfficherLigneSelectionnee();
        viewport()->update();
        // Called on every accepted request, even when the row was already the selected one.
        if (FSurSelection)
            FSurSelection();
    }
    QList<int32_t> LignesSelectionnees() const override
    {
        QList<int32_t> r;
        for (int32_t i = 1; i <= NombreLignesSelectionnees(); ++i)
            r.append(int32_t(LigneSelectionnee(i)) - 1);
        return r;
    }

    QString TexteCellule(int32_t AColonne, int32_t ALigne) const override
    {
        return ALigne >= 0 && ALigne < FNombreLignes && FTexte ? FTexte(AColonne, ALigne) : QString();
    }
    void SetSurTexteCellule(TSurTexteCellule AProc) override
    {
        FTexte = std::move(AProc);
        viewport()->update();
    }
    void SetSurRequeteModification(TSurRequeteModification AProc) override { FSurRequeteModification = std::move(AProc); }
    void SetSurModification(IListeSelection::TNotification AProc) override { FSurModification = std::move(AProc); }
    void SetSurParseur(TSurParseur AProc) override { FSurParseur = std::move(AProc); }
    void SetSurSelection(IListeSelection::TNotification AProc) override { FSurSelection = std::move(AProc); }
    void SetOnClick(IListeSelection::TNotification AProc) override { FOnClick = std::move(AProc); }
    void SetOnKeyPress(TSurTouche AProc) override { FOnKeyPress = std::move(AProc); }
    void SetSurDessinCellule(TSurDessinCellule AProc) override
    {
        FDessin = std::move(AProc);
        viewport()->update();
    }
    void SetSurRelacheSouris(TSurRelacheSouris AProc) override { FRelache = std::move(AProc); }
    void SetSurToucheEnfoncee(TSurToucheEnfoncee AProc) override { FToucheEnfoncee = std::move(AProc); }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override
    {
        // Only keys that give a single character go to the owner's character handler. A swallowed
        // key stops here: it reaches neither the key handler nor the grid.
        const QString texte = AEvent->text();
        if (texte.size() == 1 && FOnKeyPress) {
            QChar c = texte.front();
            FOnKeyPress(c);
            if (c.isNull()) {
                AEvent->accept();
                return;
            }
        }
        if (FToucheEnfoncee)
            FToucheEnfoncee(AEvent->key());
        // Taken before the grid handles the key, to tell afterwards whether the key moved the
        // selection.
        const QList<int32_t> avant = LignesSelectionnees();
        TOzMStringList::keyPressEvent(AEvent);
        // A row reached by the keys counts as clicked, unless the owner handles the keys.
        if (LignesSelectionnees() != avant && FOnClick && !FToucheEnfoncee)
            FOnClick();
    }
    void mouseReleaseEvent(QMouseEvent* AEvent) override
    {
        TOzMStringList::mouseReleaseEvent(AEvent);
        if (!FRelache || AEvent->button() != Qt::LeftButton)
            return;
        // Negative values mean no cell; the row test below also drops the blank row of an empty
        // list.
        int32_t colonne = -1, ligne = -1;
        const QPoint p = AEvent->position().toPoint();
        MouseToCell(p.x(), p.y(), colonne, ligne);
        if (colonne >= 0 && ligne >= 0 && ligne < FNombreLignes)
            FRelache(colonne, ligne);
    }

private:
    int32_t FNombreColonnes = 1;
    int32_t FNombreLignes = 0;
    TSurTexteCellule FTexte;
    TSurRequeteModification FSurRequeteModification;
    IListeSelection::TNotification FSurModification;
    TSurParseur FSurParseur;
    IListeSelection::TNotification FSurSelection;
    IListeSelection::TNotification FOnClick;
    TSurTouche FOnKeyPress;
    TSurDessinCellule FDessin;
    TSurRelacheSouris FRelache;
    TSurToucheEnfoncee FToucheEnfoncee;
};

} // namespace

Possede<IListeSelection> CreerListeSelectionOzM(QWidget* AParent)
{
    return FairePossede<TListeSelectionOzM>(AParent);
}

} // namespace orv

// The editing runs: the creation row and the modification of a row, walking from cell to cell
// by the ending key, as the owner's edit procedures answer.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"

#include <gtest/gtest.h>

#include <QTest>

#include <deque>
#include <vector>

namespace orv {

namespace {

// Three columns: A and C edited through a procedure that answers the keys it is given (then
// Escape), B drawn only. Five data rows.
struct ListeEdition : ::testing::Test
{
    ListeEdition()
    {
        // Without border or fixed column, the first column starts at the viewport's left edge,
        // which the click positions in the tests rely on.
        Liste.SetBorderStyle(TBorderStyle::bsNone);
        Liste.SetFixedCols(0);
        for (const char* nom : {"A", "B", "C"}) {
            auto c = Liste.CreerColonne(QLatin1String(nom), 60);
            if (nom[0] != 'B')
                c->ProcedureEdition = [this](TOzMStringList*, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                             bool& AContinuer) {
                    // Recorded before the checks, so the call that stops the run is counted in
                    // Editees too.
                    Editees.push_back({ACol, ARow});
                    // The limit of 20 ends a run that would otherwise keep coming back to the same
                    // cells and hang the test.
                    if (Touches.empty() || Editees.size() > 20) {
                        AContinuer = false;
                        return;
                    }
                    ATouche = Touches.front();
                    Touches.pop_front();
                };
            Liste.AjouterColonne(std::move(c));
        }
        Liste.InitialiserNombreLignes(5, 0);
        Liste.SurTerminerEdition = [this](TOzMCustomAbstractList*) { ++FinsEdition; };
        // The count rises before the comparison: with CreationsAcceptees at 1 the first row is
        // refused (1 < 1), with 2 the first is accepted and the second refused.
        Liste.SurTerminerCreation = [this](TOzMStringList*) {
            ++FinsCreation;
            return FinsCreation < CreationsAcceptees;
        };
        Liste.resize(300, 200);
        Liste.show();
    }
    void DoubleClic(int32_t ACol, int32_t ALigne)
    {
        // Aims inside a cell, with steps of 61 pixels per column and 25 per row: column 2, row 2
        // gives (152, 62). Row 0 is the creation row, so ALigne 1 is the first data line.
        QTest::mouseDClick(Liste.viewport(), Qt::LeftButton, Qt::NoModifier, {ACol * 61 + 30, ALigne * 25 + 12});
    }

    TOzMStringList Liste;
    std::deque<TypeToucheDeValidation> Touches;
    std::vector<TListCoord> Editees;
    int FinsEdition = 0;
    int FinsCreation = 0;
    int CreationsAcceptees = 1;
};

using T = TypeToucheDeValidation;

TEST_F(ListeEdition, TabulationDansLaLigneDeCreationSansGestionnaireReediteLaCellule)
{
    Liste.SetOzMOptions(AvecCreation | AvecMultiSelec);
    Liste.InitialiserNombreLignes(5, 0);
    Touches = {T::tvTabulationAvant, T::tvRetour};
    // The point (30, 12) lies in column A of row 0, the creation row.
    QTest::mouseClick(Liste.viewport(), Qt::LeftButton, Qt::NoModifier, {30, 12});
    // A (Tab: again), A (Enter: forward), B passed over, C (no key left: the run stops).
    ASSERT_EQ(Editees.size(), 3u);
    EXPECT_EQ(Editees[0], (TListCoord{0, 0}));
    EXPECT_EQ(Editees[1], (TListCoord{0, 0}));
    EXPECT_EQ(Editees[2], (TListCoord{2, 0}));
    // The editor of C stopped the run, so TerminerCreation is skipped while TerminerEdition still
    // runs once.
    EXPECT_EQ(FinsCreation, 0);
    EXPECT_EQ(FinsEdition, 1);
    EXPECT_EQ(Liste.ModeState, 0u);
    // The run turned goEditing on; it must be off again once the options are reset.
    EXPECT_EQ(Liste.Options() & goEditing, 0u);
}

TEST_F(ListeEdition, SansColonneEditableLaCreationSArreteSansLeCrochetDeCreation)
{
    Liste.SetOzMOptions(AvecCreation);
    Liste.InitialiserNombreLignes(5, 0);
    // Columns are numbered from 1 here, so 1 and 3 are A and C. B has no edit procedure, which
    // leaves nothing to edit.
    Liste.RendreColonneEditable(1, false);
    Liste.RendreColonneEditable(3, false);
    QTest::mouseClick(Liste.viewport(), Qt::LeftButton, Qt::NoModifier, {30, 12});
    EXPECT_TRUE(Editees.empty());
    EXPECT_EQ(FinsCreation, 0);
    // The walk gives up before the creation hook, but the end of the run is still announced.
    EXPECT_EQ(FinsEdition, 1);
}

TEST_F(ListeEdition, UneCreationAccepteeRecommenceUneLigne)
{
    Liste.SetOzMOptions(AvecCreation | AvecMultiSelec);
    Liste.InitialiserNombreLignes(5, 0);
    CreationsAcceptees = 2;
    // A line selected beforehand shows that starting a creation clears the selection.
    Liste.AjouterSelection(3);
    // Two rows of two editable cells use up four keys; Enter on C moves past the third position
    // and so completes the row.
    Touches = {T::tvRetour, T::tvRetour, T::tvRetour, T::tvRetour};
    QTest::mouseClick(Liste.viewport(), Qt::LeftButton, Qt::NoModifier, {30, 12});
    // Row 1: A then C; accepted, so row 2: A then C; refused.
    EXPECT_EQ(FinsCreation, 2);
    EXPECT_EQ(Liste.NombreLignesSelectionnees(), 0);
    EXPECT_GE(Editees.size(), 4u);
}

TEST_F(ListeEdition, EntreeSurLaDerniereLigneTermineLaModification)
{
    Liste.SetOzMOptions(AvecModification | AvecMultiSelec);
    int modifications = 0;
    Liste.SurModification = [&](TOzMCustomAbstractList*) { ++modifications; };
    Touches = {T::tvRetour};
    // Row 5 is the last one, so going down aims at row 6, outside the grid, and the run ends after
    // a single editor.
    DoubleClic(0, 5);
    ASSERT_EQ(Editees.size(), 1u);
    EXPECT_EQ(FinsEdition, 1);
    // The modification is announced once, before the walk, and not for each cell.
    EXPECT_EQ(modifications, 1);
    EXPECT_EQ(Liste.LigneSelectionnee(1), 5u);
}

TEST_F(ListeEdition, TabulationSurLaDerniereColonneTermineLaModification)
{
    Liste.SetOzMOptions(AvecModification | AvecMultiSelec);
    // The second Tab leaves C for column 3, which does not exist, so no third editor opens.
    Touches = {T::tvTabulationAvant, T::tvTabulationAvant};
    DoubleClic(0, 2);
    // A, then C (B is passed over), then Tab past the last column ends.
    ASSERT_EQ(Editees.size(), 2u);
    EXPECT_EQ(Editees[1], (TListCoord{2, 2}));
    EXPECT_EQ(FinsEdition, 1);
}

TEST_F(ListeEdition, LaColonneEditableLaPlusProcheSurUnDoubleClic)
{
    Liste.SetOzMOptions(AvecModification | AvecMultiSelec);
    Liste.RendreColonneEditable(3, false);
    DoubleClic(2, 2);
    EXPECT_TRUE(Editees.empty()) << "without the option, a column that cannot be edited ends the run";
    Liste.EditerAuPlusProche = true;
    // Nothing lies to the right of C, so the search turns left, passes over B and settles on A,
    // column 0.
    DoubleClic(2, 2);
    ASSERT_EQ(Editees.size(), 1u);
    EXPECT_EQ(Editees[0], (TListCoord{0, 2}));
}

TEST_F(ListeEdition, LaCelluleEditeeEstEffaceeSousSonEditeur)
{
    Liste.SetOzMOptions(AvecModification | AvecMultiSelec);
    static_cast<TInfoColonneCallbacks*>(Liste.Colonne(1))->ProcedureDrawCell =
        [](TOzMStringList* l, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            // Canvas colours hold red in their low byte, so this is the red that reads as 0xFF0000
            // in the grabbed image.
            l->Canevas()->CouleurPinceau = 0x000000FF;
            l->Canevas()->RemplirRectangle(ARect);
        };
    QRgb pendant = 0;
    static_cast<TInfoColonneCallbacks*>(Liste.Colonne(1))->ProcedureEdition =
        [&](TOzMStringList* l, int32_t, int32_t, TypeToucheDeValidation&, bool& AContinuer) {
            // Grabbed from inside the edit procedure because the cell is blank just while its
            // editor is open.
            pendant = l->viewport()->grab().toImage().pixel(30, 2 * 25 + 12);
            AContinuer = false;
        };
    DoubleClic(0, 2);
    // White during the edition although the column draws red, then red again once the cell is
    // restored.
    EXPECT_EQ(pendant & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Liste.viewport()->grab().toImage().pixel(30, 2 * 25 + 12) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ListeEdition, LaRouletteEstIgnoreeDansUneCellule)
{
    Liste.SetOzMOptions(AvecModification | AvecMultiSelec);
    // Forty rows of 25 pixels exceed the 200 pixel height, so the wheel would have room to scroll.
    Liste.InitialiserNombreLignes(40, 0);
    // Starts at a value TopRow should not give, so the test also fails if the procedure is not
    // called.
    int32_t hautPendant = -1;
    Liste.Colonne(1)->Editable = true;
    static_cast<TInfoColonneCallbacks*>(Liste.Colonne(1))->ProcedureEdition =
        [&](TOzMStringList* l, int32_t, int32_t, TypeToucheDeValidation&, bool& AContinuer) {
            EXPECT_TRUE(l->IsCellEnEdition(0, 2));
            // A delta of -120 is one notch downwards; sendEvent delivers it at once, so TopRow can
            // be read right after.
            QWheelEvent e({30, 60}, l->viewport()->mapToGlobal(QPoint(30, 60)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(l->viewport(), &e);
            hautPendant = l->TopRow();
            AContinuer = false;
        };
    DoubleClic(0, 2);
    // Row 1, the first data row, is still at the top despite the notch.
    EXPECT_EQ(hautPendant, 1);
    // The edited cell is forgotten once the run is over.
    EXPECT_EQ(Liste.CellEnEdition, TListCoord{});
}

} // namespace

} // namespace orv

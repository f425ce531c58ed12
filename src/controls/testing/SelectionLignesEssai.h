#pragma once
// For tests: rows of a skinned list selected as a user selects them, by clicks in their first
// scrolled cell (or in the column given, where the first one means another gesture) with Ctrl held (a row added to the others or taken out of them) or Shift held
// (the run from the selection to that row), each row wheeled into view first. A row not on show,
// or a selection that does not follow the click, fails the test.
//
//   test::CliquerLignes(*ecran.Liste(), {2, 5});   // a click on row 2, a Ctrl-click on row 5
//   test::CtrlCliquerLigne(*ecran.Liste(), 2);     // row 2 out again, row 5 kept
//   test::ShiftCliquerLigne(*ecran.Liste(), 8);    // rows 5 to 8
//   test::CliquerLignesDesNumeros(*ecran.Liste(), table, {algebre, optique});
// The same for a row of a bare grid, and of a Qt list or table, clicked in one of its cells:
//   test::CliquerLigneGrille(grille, 3);
//   test::CliquerLigneVue(*page.ListeStatuts(), 2);
//   test::CliquerLigneVue(*page.ListeStatuts(), 3, Qt::ControlModifier);

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace orv::test {

// The data rows (from 1) the list holds selected, in order.
inline std::vector<uint32_t> LignesSelectionnees(TSXSkinListe& AListe)
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= AListe.NombreLignesSelectionnees(); ++i)
        lignes.push_back(AListe.LigneSelectionnee(i));
    return lignes;
}

// For a failure's message: the rows selected, "2 5 6".
inline std::string TexteLignes(const std::vector<uint32_t>& ALignes)
{
    std::string r;
    for (const uint32_t l : ALignes)
        r += (r.empty() ? "" : " ") + std::to_string(l);
    return r.empty() ? std::string("none") : r;
}

// The data row of that rank (from 1) clicked in the middle of its cell in the column of that place
// (from 0; -1, its first scrolled one) with AModificateurs held, the row wheeled into view first;
// false, the test failed, when that cell is not on show.
inline bool CliquerLigneAvec(TSXSkinListe& AListe, uint32_t ALigne, Qt::KeyboardModifiers AModificateurs,
                             int32_t AColonne = -1)
{
    if (!AmenerLigneEnVue(AListe, ALigne))
        return false;
    TOzMStringList& liste = *AListe.Liste();
    QWidget& vue = *liste.viewport();
    const QRect cellule = liste.CellRect(AColonne < 0 ? liste.LeftCol() : AColonne, liste.FixedRows() + int32_t(ALigne) - 1) & vue.rect();
    if (cellule.isEmpty()) {
        ADD_FAILURE() << AListe.objectName().toStdString() << ": row " << ALigne << " is not on show";
        return false;
    }
    QTest::mouseClick(&vue, Qt::LeftButton, AModificateurs, cellule.center());
    QApplication::processEvents();
    return true;
}

// A Ctrl-click on the row: it comes into the selection, the others kept, or goes out of it when
// it was in.
inline void CtrlCliquerLigne(TSXSkinListe& AListe, uint32_t ALigne, int32_t AColonne = -1)
{
    std::vector<uint32_t> attendues = LignesSelectionnees(AListe);
    if (!CliquerLigneAvec(AListe, ALigne, Qt::ControlModifier, AColonne))
        return;
    if (const auto it = std::lower_bound(attendues.begin(), attendues.end(), ALigne); it != attendues.end() && *it == ALigne)
        attendues.erase(it);
    else
        attendues.insert(it, ALigne);
    ASSERT_EQ(TexteLignes(LignesSelectionnees(AListe)), TexteLignes(attendues))
        << AListe.objectName().toStdString() << ": the Ctrl-click on row " << ALigne << " was not followed";
}

// A Shift-click on the row: the selection runs from its first row (its last, for a row above it)
// to that row.
inline void ShiftCliquerLigne(TSXSkinListe& AListe, uint32_t ALigne, int32_t AColonne = -1)
{
    const std::vector<uint32_t> avant = LignesSelectionnees(AListe);
    ASSERT_FALSE(avant.empty()) << AListe.objectName().toStdString() << ": a Shift-click needs a row selected first";
    if (!CliquerLigneAvec(AListe, ALigne, Qt::ShiftModifier, AColonne))
        return;
    const std::vector<uint32_t> apres = LignesSelectionnees(AListe);
    ASSERT_FALSE(apres.empty()) << AListe.objectName().toStdString() << ": the Shift-click on row " << ALigne
                                << " left nothing selected";
    EXPECT_TRUE(std::binary_search(apres.begin(), apres.end(), ALigne))
        << AListe.objectName().toStdString() << ": the Shift-click did not select row " << ALigne << " (" << TexteLignes(apres) << ")";
    const uint32_t bout = ALigne > avant.back() ? avant.front() : avant.back();
    EXPECT_TRUE(std::binary_search(apres.begin(), apres.end(), bout))
        << AListe.objectName().toStdString() << ": the Shift-click on row " << ALigne << " lost row " << bout << " ("
        << TexteLignes(apres) << ")";
}

// The rows selected by a click on the first and a Ctrl-click on each of the others; the list must
// then hold those rows selected, and no other.
inline void CliquerLignes(TSXSkinListe& AListe, const std::vector<uint32_t>& ALignes, int32_t AColonne = -1)
{
    ASSERT_GT(ALignes.size(), 0u);
    std::vector<uint32_t> attendues;
    for (const uint32_t l : ALignes) {
        const bool premiere = attendues.empty();
        if (!CliquerLigneAvec(AListe, l, premiere ? Qt::NoModifier : Qt::ControlModifier, AColonne))
            return;
        attendues.insert(std::lower_bound(attendues.begin(), attendues.end(), l), l);
        ASSERT_EQ(TexteLignes(LignesSelectionnees(AListe)), TexteLignes(attendues))
            << AListe.objectName().toStdString() << ": the " << (premiere ? "click" : "Ctrl-click") << " on row " << l
            << " was not followed";
    }
}

// The rows of those records clicked as CliquerLignes does, each found by its rank in ATable (the
// list's row table, which answers RangDuNumero).
template <class TTable>
void CliquerLignesDesNumeros(TSXSkinListe& AListe, TTable& ATable, const std::vector<uint32_t>& ANumeros, int32_t AColonne = -1)
{
    std::vector<uint32_t> lignes;
    for (const uint32_t n : ANumeros)
        lignes.push_back(ATable.RangDuNumero(n));
    CliquerLignes(AListe, lignes, AColonne);
}

// The data row of that rank (from 1) of a bare grid on show (one no skinned list holds, as a
// selection dialog's) clicked in the middle of its first scrolled cell with AModificateurs held.
// The grid must then hold the row selected (or no longer, after a Ctrl-click on a selected row),
// so a row out of sight, or one the grid does not select, fails.
inline void CliquerLigneGrille(TOzMStringList& AGrille, uint32_t ALigne, Qt::KeyboardModifiers AModificateurs = {})
{
    MontrerPagesDe(AGrille);
    ASSERT_TRUE(AGrille.isVisible()) << NomEtCache(AGrille);
    const int32_t rang = AGrille.FixedRows() + int32_t(ALigne) - 1;
    ASSERT_TRUE(ALigne >= 1 && rang < AGrille.RowCount()) << AGrille.objectName().toStdString() << ": no row " << ALigne;
    const bool avant = AGrille.LaLigneEstSelectionnee(ALigne);
    QWidget& vue = *AGrille.viewport();
    const QRect cellule = AGrille.CellRect(AGrille.LeftCol(), rang) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AGrille.objectName().toStdString() << ": row " << ALigne << " is not on show";
    QTest::mouseClick(&vue, Qt::LeftButton, AModificateurs, cellule.center());
    QApplication::processEvents();
    ASSERT_EQ(AGrille.LaLigneEstSelectionnee(ALigne), (AModificateurs & Qt::ControlModifier) ? !avant : true)
        << AGrille.objectName().toStdString() << ": the click on row " << ALigne << " was not followed";
}

// The row of that place (from 0) of a Qt list or table on show clicked in the middle of its cell
// in the column of that place, with AModificateurs held. The view must then hold the row selected
// (or no longer, after a Ctrl-click on a selected row), so a row out of sight, or one the view
// does not select, fails.
inline void CliquerLigneVue(QAbstractItemView& AVue, int ALigne, Qt::KeyboardModifiers AModificateurs = {}, int AColonne = 0)
{
    MontrerPagesDe(AVue);
    ASSERT_TRUE(AVue.isVisible()) << NomEtCache(AVue);
    ASSERT_NE(AVue.model(), nullptr);
    ASSERT_TRUE(ALigne >= 0 && ALigne < AVue.model()->rowCount(AVue.rootIndex()))
        << AVue.objectName().toStdString() << ": no row " << ALigne;
    const QModelIndex item = AVue.model()->index(ALigne, AColonne, AVue.rootIndex());
    QItemSelectionModel& selection = *AVue.selectionModel();
    const bool avant = selection.isSelected(item);
    const QRect cellule = AVue.visualRect(item) & AVue.viewport()->rect();
    ASSERT_FALSE(cellule.isEmpty()) << AVue.objectName().toStdString() << ": row " << ALigne << " is not on show";
    QTest::mouseClick(AVue.viewport(), Qt::LeftButton, AModificateurs, cellule.center());
    QApplication::processEvents();
    ASSERT_EQ(selection.isSelected(item), (AModificateurs & Qt::ControlModifier) ? !avant : true)
        << AVue.objectName().toStdString() << ": the click on row " << ALigne << " was not followed";
}

} // namespace orv::test

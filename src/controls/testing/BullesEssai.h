#pragma once
// For tests: the hint a user reads over a cell of a skinned list on show, the pointer moved to the
// middle of the cell (the row wheeled into view first), as the list asks its hint on each move.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QTest>

#include <cstdint>

namespace orv::test {

// The hint over the cell of that column (from 0) on the data row of that rank (from 1); empty
// when the list shows none there, or when the cell is out of sight (the test fails then).
inline QString BulleDeCellule(TSXSkinListe& AListe, int32_t AColonne, uint32_t ALigne)
{
    if (!AmenerLigneEnVue(AListe, ALigne))
        return {};
    TOzMStringList& liste = *AListe.Liste();
    const QPoint milieu = liste.CellRect(AColonne, liste.FixedRows() + int32_t(ALigne) - 1).center();
    EXPECT_TRUE(liste.viewport()->rect().contains(milieu))
        << AListe.objectName().toStdString() << ": column " << AColonne << " of row " << ALigne << " is not on show";
    // The pointer comes from beside the middle: a move to where the pointer already stands
    // reaches no widget.
    QTest::mouseMove(liste.viewport(), milieu + QPoint(0, 1));
    QTest::mouseMove(liste.viewport(), milieu);
    QApplication::processEvents();
    return AListe.HintCourant();
}

} // namespace orv::test

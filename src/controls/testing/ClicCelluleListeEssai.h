#pragma once
// For tests: a click in one cell of a skinned list on show, where the list's own
// columns mean different gestures (a tick column that shows or hides a line beside the label
// that selects it).

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QTest>

#include <cstdint>

namespace orv::test {

// The cell of that column (from 0) on the data row of that rank (from 1) clicked in its middle,
// the row wheeled into view first; a cell not on show fails the test unclicked.
inline void CliquerCellule(TSXSkinListe& AListe, int32_t AColonne, uint32_t ALigne)
{
    if (!AmenerLigneEnVue(AListe, ALigne))
        return;
    TOzMStringList& liste = *AListe.Liste();
    QWidget& vue = *liste.viewport();
    const QRect cellule = liste.CellRect(AColonne, liste.FixedRows() + int32_t(ALigne) - 1) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": column " << AColonne << " of row " << ALigne
                                    << " is not on show";
    QTest::mouseClick(&vue, Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
}

} // namespace orv::test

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
// the row wheeled into view first; a cell whose middle is out of sight fails the test unclicked.
inline void CliquerCellule(TSXSkinListe& AListe, int32_t AColonne, uint32_t ALigne)
{
    if (!AmenerLigneEnVue(AListe, ALigne))
        return;
    TOzMStringList& liste = *AListe.Liste();
    const QPoint milieu = liste.CellRect(AColonne, liste.FixedRows() + int32_t(ALigne) - 1).center();
    ASSERT_TRUE(liste.viewport()->rect().contains(milieu))
        << AListe.objectName().toStdString() << ": column " << AColonne << " of row " << ALigne << " is not on show";
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, milieu);
    QApplication::processEvents();
}

} // namespace orv::test

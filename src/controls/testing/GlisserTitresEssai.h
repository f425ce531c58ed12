#pragma once
// For tests: a user's drags on the title row of a list on show, which size a column by its
// title's right edge and move a column by its title.

#include "controls/listes/OzMStringList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cstdint>

namespace orv::test {

// The title row: the last fixed row, or the one above it when that one is the creation row
// (a press there starts a creation, not a move).
inline int32_t LigneTitres(const TOzMStringList& AListe)
{
    const bool creation = (AListe.OzMOptions() & AvecCreation) && AListe.Editable;
    return AListe.FixedRows() - (creation ? 2 : 1);
}

// The title cell of that grid column (from 0); a cell out of sight fails the test and gives an
// empty rectangle.
inline QRect TitreEnVue(TOzMStringList& AListe, int32_t AColonne)
{
    const QRect titre = AListe.CellRect(AColonne, LigneTitres(AListe));
    EXPECT_FALSE((titre & AListe.viewport()->rect()).isEmpty())
        << "column " << AColonne << " of " << AListe.ColCount() << " is not on show";
    return titre;
}

// A press, move and release on the viewport, as a drag of the mouse does.
inline void Glisser(TOzMStringList& AListe, QPoint ADepart, QPoint AArrivee)
{
    QWidget* vue = AListe.viewport();
    QTest::mousePress(vue, Qt::LeftButton, {}, ADepart);
    QTest::mouseMove(vue, AArrivee);
    QTest::mouseRelease(vue, Qt::LeftButton, {}, AArrivee);
    QApplication::processEvents();
}

// The right edge of that column's title dragged by ADecalage pixels (positive widens).
inline void TirerBordTitre(TOzMStringList& AListe, int32_t AColonne, int32_t ADecalage)
{
    const QRect titre = TitreEnVue(AListe, AColonne);
    if (titre.isEmpty())
        return;
    const QPoint bord(titre.right() + 1, titre.center().y());
    Glisser(AListe, bord, bord + QPoint(ADecalage, 0));
}

// That column's title dragged onto the title of the column ACible (grid columns from 0).
inline void GlisserTitre(TOzMStringList& AListe, int32_t AColonne, int32_t ACible)
{
    const QRect titre = TitreEnVue(AListe, AColonne);
    const QRect cible = TitreEnVue(AListe, ACible);
    if (titre.isEmpty() || cible.isEmpty())
        return;
    Glisser(AListe, titre.center(), cible.center());
}

} // namespace orv::test

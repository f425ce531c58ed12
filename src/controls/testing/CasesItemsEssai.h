#pragma once
// For tests: a user's tick on the check box of an item of a Qt list or tree on show, clicked where
// the view's style draws it.
//
//   test::CocherItem(*liste, liste->model()->index(2, 0));
//   test::CocherItem(*arbre, arbre->model()->index(1, 0, arbre->model()->index(0, 0)));

#include "controls/testing/ClicsEssai.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QModelIndex>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace orv::test {

// A click on the check box of that item, at the left of the item's cell, before its picture (its
// branch unfolded and its row on show first, as a user finds it). The item must then be ticked,
// so an item without a box, or one out of sight, fails.
inline void CocherItem(QAbstractItemView& AVue, const QModelIndex& AItem)
{
    MontrerPagesDe(AVue);
    ASSERT_TRUE(AVue.isVisible()) << NomEtCache(AVue);
    const QRect cellule = AVue.visualRect(AItem) & AVue.viewport()->rect();
    ASSERT_FALSE(cellule.isEmpty()) << AVue.objectName().toStdString() << ": row " << AItem.row() << " is not on show";
    QStyle& style = *AVue.style();
    const int marge = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &AVue) + 1;
    const QPoint indicateur(cellule.left() + marge + style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &AVue) / 2,
                            cellule.center().y());
    QTest::mouseClick(AVue.viewport(), Qt::LeftButton, {}, indicateur);
    QApplication::processEvents();
    ASSERT_EQ(AItem.data(Qt::CheckStateRole).toInt(), int(Qt::Checked)) << AVue.objectName().toStdString() << ": row " << AItem.row();
}

} // namespace orv::test

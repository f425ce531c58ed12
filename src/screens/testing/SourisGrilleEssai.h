#pragma once
// For tests: the mouse on a cell of a grid as a user moves it — pressed, moved or released at the
// cell's centre, sent to the grid's viewport, the left button held from the press until the
// release (a move names no button of its own, a release leaves none held):
//
//   test::SourisSurCellule(grille, QEvent::MouseButtonPress, {1, 2});
//   test::SourisSurCellule(grille, QEvent::MouseMove, {3, 2});
//   test::SourisSurCellule(grille, QEvent::MouseButtonRelease, {3, 2});

#include "controls/anciens/CustomGrille.h"
#include "controls/anciens/TypesGrille.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

namespace orv::test {

inline void SourisSurCellule(TCustomGrille& AGrille, QEvent::Type AType, const TCoordonneeGrille& ACellule)
{
    QWidget& vue = *AGrille.viewport();
    const QPointF point = AGrille.CoordToRect(ACellule).center();
    QMouseEvent e(AType, point, vue.mapToGlobal(point), AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QCoreApplication::sendEvent(&vue, &e);
}

} // namespace orv::test

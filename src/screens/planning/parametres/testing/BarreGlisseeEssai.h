#pragma once
// For tests: a bar of a day grid dragged as a user drags it: pressed just below its top edge,
// moved to the grid's height AYArrivee, released there. The positions are the grid's, the events
// go to the bar itself (the left button held from the press until the release).
//
//   test::GlisserBarre(page->BarreDebut(), page->YDeLigne(10));

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

namespace orv::test {

// One mouse event of AType over ABarre, at the grid's height AYGrille.
inline void SourisSurBarre(QWidget* ABarre, QEvent::Type AType, int AYGrille)
{
    const QPointF local(5, AYGrille - ABarre->y());
    const Qt::MouseButtons boutons = AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton bouton = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(AType, local, ABarre->mapToGlobal(local), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(ABarre, &e);
}

inline void GlisserBarre(QWidget* ABarre, int AYArrivee)
{
    SourisSurBarre(ABarre, QEvent::MouseButtonPress, ABarre->y() + 2);
    SourisSurBarre(ABarre, QEvent::MouseMove, AYArrivee);
    SourisSurBarre(ABarre, QEvent::MouseButtonRelease, AYArrivee);
}

} // namespace orv::test

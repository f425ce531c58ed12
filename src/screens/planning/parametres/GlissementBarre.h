#pragma once
// TGlissementBarre: the mouse over a bar the user drags across a day grid (the lunch-break page's
// bars, the gaps page's break bars), turned into the drag's steps. A left press on an enabled bar
// that the page accepts starts the drag at the press's point in the bar's parent (the grid's
// coordinates); while a drag lasts, a move goes on with it and the release ends it. The page's
// event filter hands its bar's events in and eats those that served the drag:
//
//   if (FiltrerSourisBarre(*barre, *AEvent, F->Dragging, glissement))
//       return true;
//
// Threads: the user-interface thread only.

#include <QPoint>

#include <functional>

class QEvent;
class QMouseEvent;
class QWidget;

namespace orv {

struct TGlissementBarre
{
    // Whether the page lets this press start a drag (none: every left press on an enabled bar).
    std::function<bool(const QMouseEvent&)> PeutCommencer;
    std::function<void(const QPoint& APointGrille)> Commencer;
    std::function<void(const QPoint& APointGrille)> Glisser;
    std::function<void()> Terminer;
};

// True when AEvent, an event of ABarre, served the drag.
bool FiltrerSourisBarre(QWidget& ABarre, QEvent& AEvent, bool AEnCours, const TGlissementBarre& AGlissement);

} // namespace orv

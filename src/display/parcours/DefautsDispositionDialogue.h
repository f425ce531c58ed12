#pragma once
// What a dialog shows badly: a visible button (push button, skinned button, title button, check
// box or radio button) not wholly inside its window and every one of its parents (cut, or out of
// reach, so that the dialog cannot be validated), and a visible control (those buttons, a list
// or grid, a group box, an input field, a combo box, and every child of the dialog's client
// zone) with no width or no height. Controls inside the scrolled area of a list or a scroll box
// may lie outside it: they are not checked. One line per fault, in French, naming the control;
// none for a dialog shown whole.
//
//   for (const QString& defaut : DefautsDispositionDialogue(*dialogue))
//       trace(defaut);
//
// Threads: the user-interface thread only.

#include <QStringList>

class QWidget;

namespace orv {

QStringList DefautsDispositionDialogue(const QWidget& AFenetre);

} // namespace orv

#pragma once
// Where the course list shows on the screen, for the dialogs about the selected courses that
// open over it (the export status for Lumerel). A light header: callers need no screen class.
//
//   ChoisirStatusExportLumerel(status, RectangleEcranListeCours());
//
// Threads: the user-interface thread only.

#include <QRect>

namespace orv {

// The screen rectangle of the course list's control while a course list shows; empty
// otherwise.
QRect RectangleEcranListeCours();

} // namespace orv

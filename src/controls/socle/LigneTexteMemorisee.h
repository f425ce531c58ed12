#pragma once
// A single line of text drawn from a laid-out line kept for its text and font: the lists paint the
// same few values (percentages, hours, names) in many cells and at every paint, and laying a text
// out (shaping its glyphs) costs as much as drawing it. The line is placed in the rectangle as
// QPainter::drawText places a single line, so the pixels are the same.
//
// Threads: each thread keeps its own lines (a page may be painted off the user-interface thread).

#include <QString>

class QPainter;
class QRect;

namespace orv {

// Draws ATexte in ARect with the Qt alignment flags AAlignement, in the painter's font and pen,
// clipped to the rectangle; false when the text is not one it can draw this way (wrapped, several
// lines, tabs, right-to-left text or painter, no pen), which the caller then draws with drawText.
bool DessinerLigneTexteMemorisee(QPainter& APeintre, const QRect& ARect, int AAlignement, const QString& ATexte);

} // namespace orv

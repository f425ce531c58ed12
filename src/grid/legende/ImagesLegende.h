#pragma once
// The pictures of the legend, drawn by the program: holidays, breaks, incompatibilities, hourly
// and daily maximums, and the two small resource marks (a red padlock, a red dot in relief).

#include <QImage>
#include <QString>

namespace orv {

// A picture of the given size; a blank one for an unknown name.
QImage ImageLegende(const QString& ANom, int AW, int AH);

} // namespace orv

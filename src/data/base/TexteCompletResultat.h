#pragma once
// The full text of a result for display: its message, then, when it has sub-results, an empty
// line, "Détail :", an empty line and the message of each direct sub-result on its own line
// (lines end with CR LF).
//
//   TexteCompletResultat(r);   // "Import impossible\r\n\r\nDétail :\r\n\r\nligne 3\r\nligne 8"

#include <QString>

namespace orv {

struct IResultat;

QString TexteCompletResultat(IResultat* AResultat);

} // namespace orv

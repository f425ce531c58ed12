#pragma once
// The media type of an attached file by its extension, as the HTML mail writes it: an exact,
// case-sensitive comparison with a fixed table ("pdf" is application/pdf, "PDF" is not known);
// any other extension is application/octet-stream.
//
// Threads: any.

#include <QString>

namespace orv {

QString TypeMediaDeExtension(const QString& AExtension);

} // namespace orv

#pragma once
// The text of a file or a resource read by its byte-order mark (UTF-8, UTF-16 in either order),
// as Windows-1252 when it has none; and a text written as UTF-8 with its byte-order mark, the
// form of every file of a web publication.

#include <QByteArray>
#include <QString>

namespace orv {

QString DecoderSelonMarque(const QByteArray& AOctets);
// Empty for an empty text.
QByteArray EncoderUTF8AvecMarque(const QString& ATexte);

} // namespace orv

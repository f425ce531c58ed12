#pragma once
// Reading the SMTP dialogue: where a reply ends in the bytes received, what EHLO offers, and the
// message text as DATA sends it.
//
// A reply is whole at its last line, the one whose code is followed by a space (or by nothing):
// "250-mx" lines go on, "250 OK" ends it. A greeting sent in two reads, or two replies in one,
// are cut where they end, never at the end of a read.
//
// Threads: any.

#include <QByteArray>
#include <QString>

namespace orv {

// The length of the first whole reply at the start of the bytes (its last line end included);
// -1 while it is not whole.
qsizetype LongueurReponseSmtp(const QByteArray& AOctets);

// True when a line of the EHLO reply offers STARTTLS.
bool ProposeStartTls(const QString& AReponseEhlo);

// The message as sent after DATA, without the final ".": every line end made CR LF (texts typed
// on Linux end their lines with LF alone, which many servers refuse), a line that begins with "."
// given a second one, and a last line end when the text has none.
QString DonneesPointees(const QString& ATexte);

} // namespace orv

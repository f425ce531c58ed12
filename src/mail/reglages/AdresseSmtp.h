#pragma once
// The form of an e-mail address the program sends to: the one rule the message writer, the SMTP
// client and the mail settings dialog share. An address is a local part, "@", and a domain; a
// control character (a NUL, a line break) or a blank anywhere would change what the server or
// a reader makes of the line, so it is refused. A domain in another script is written in its
// ASCII form (IDNA, "lycée.fr" → "xn--lyce-dpa.fr"); a local part outside ASCII needs a server
// offering SMTPUTF8, which the client does not ask, so it is refused with a message rather than
// sent to another address ("h?l?ne").
//
//   TStatutOu<QString> a = AdresseSmtp("helene@lycée.fr");   // "helene@xn--lyce-dpa.fr"

#include "platform/rtl/StatutOu.h"

#include <QString>

namespace orv {

[[nodiscard]] TStatutOu<QString> AdresseSmtp(const QString& AAdresse);

// Whether a header text (a subject, a display name) holds a control character: such a text is
// refused, a line break in it would start another header.
[[nodiscard]] bool ContientCaractereDeControle(const QString& ATexte);

// The server's name as the settings dialog checks it: a host name or an address, no blank, no
// control character.
[[nodiscard]] bool NomServeurSmtpValide(const QString& ANom);

} // namespace orv

#pragma once
// Windows-1252: the single-byte character set of the program's older files and exchanges.
// Characters without a Windows-1252 form are written as '?'.

#include <QByteArray>
#include <QString>

namespace orv {

QByteArray VersCp1252(const QString& texte);
QString DepuisCp1252(const QByteArray& octets);
// True when every character of the text has a Windows-1252 form.
bool EstRepresentableCp1252(const QString& texte);
// False when the Qt build cannot convert Windows-1252 (no ICU); every conversion then raises.
bool Cp1252Disponible();

} // namespace orv

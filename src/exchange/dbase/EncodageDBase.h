#pragma once
// TEncodageDBase: the single-byte encoding of the texts of dBase files, code page 850 (OEM
// Multilingual Latin 1), through the program's encoding by name (Qt's converter): "é" is 0x82; a
// character the code page lacks becomes "?".
//
//   TEncodageDBase e;
//   e.CharToBytes(u"é"_qs)       -> 82
//   e.BytesToChars("\x82", 1)   -> "é"
//
// Threads: any; the converter is asked once per character, its answers kept for the process.

#include "platform/rtl/Encodage.h"

#include <QByteArray>
#include <QString>

namespace orv {

class TEncodageDBase
{
public:
    TEncodageDBase();

    // One byte a character (a surrogate pair gives one "?").
    QByteArray CharToBytes(QStringView ATexte) const;
    QString BytesToChars(const char* AOctets, qsizetype ANombre) const;

    // Code page 850 is known to the converter.
    bool EstValide() const { return FEncodage.EstValide(); }

private:
    TEncodage FEncodage;
};

} // namespace orv

#pragma once
// TTextStreamWriter: text written to a stream in an encoding. Created on a stream positioned at
// its start, it writes the encoding's byte-order mark (EF BB BF for UTF-8, FF FE for UTF-16,
// nothing for the ANSI code page); every line ends with a carriage return and a line feed. Each
// write goes to the stream at once; a stream that takes fewer bytes raises EWriteError.

#include "platform/rtl/Encodage.h"

#include <QString>

namespace orv {

class TStream;

class TTextStreamWriter
{
public:
    // AStream is lent: it must outlive the writer.
    TTextStreamWriter(TStream& AStream, const TEncodage& AEncodage);
    TTextStreamWriter(const TTextStreamWriter&) = delete;
    TTextStreamWriter& operator=(const TTextStreamWriter&) = delete;

    void Ecrire(const QString& ATexte);
    // The text, then carriage return and line feed.
    void EcrireLigne(const QString& ATexte);

    const TEncodage& Encodage() const { return FEncodage; }
    TStream& Stream() const { return FStream; }

private:
    void EcrireOctets(const QByteArray& AOctets);

    TStream& FStream;
    TEncodage FEncodage;
};

} // namespace orv

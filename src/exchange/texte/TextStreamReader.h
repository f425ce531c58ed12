#pragma once
// TTextStreamReader: the lines of a text stream. The whole stream is read from its start on the
// first need: a byte-order mark of UTF-8 or UTF-16 (little or big endian) chooses that encoding
// and is skipped; without one the given encoding decodes the bytes, except that with the ANSI
// code page (the default) bytes that are valid UTF-8 are read as UTF-8, the usual files of
// today's systems. Lines end at a carriage return, a line feed or the pair; a final line break
// makes no empty last line.
//
//   TTextStreamReader lecteur(&flux);
//   while (!lecteur.Eof()) traiter(lecteur.ReadLine());

#include "platform/rtl/Encodage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TStream;

class TTextStreamReader
{
public:
    // AStream is lent: it must outlive the reader.
    explicit TTextStreamReader(TStream* AStream, const TEncodage& AEncodingSiPasBOM = TEncodage::ANSI());
    TTextStreamReader(const TTextStreamReader&) = delete;
    TTextStreamReader& operator=(const TTextStreamReader&) = delete;

    // The next line; the empty string after the last.
    QString ReadLine();
    // True once the lines are loaded and all were read; false before they are loaded.
    bool Eof() const { return FCharge && FCurseur >= static_cast<int32_t>(FStrs.size()); }
    // Back to the start of the stream: the lines are read again at the next need.
    void Rembobiner();
    int32_t GetNbLignes();

    // Every line (loaded when needed).
    const QStringList& AllLines();
    // The line break that ended the line at APosition (from 0): "\r\n", "\r", "\n", or empty for
    // a last line without one.
    QString SautDeLigneApres(int32_t APosition) const;
    // The next line to read, from 0.
    int32_t NumeroLigne() const { return FCurseur; }
    TStream* Stream() const { return FStream; }
    // The encoding the lines were read with (known once they are loaded).
    const TEncodage& EncodageLu() const { return FEncodageLu; }

private:
    void Charger();

    QStringList FStrs;
    // The break after each line: 0 none, 1 CR, 2 LF, 3 CR LF.
    std::vector<uint8_t> FSauts;
    int32_t FCurseur = 0;
    bool FCharge = false;
    TStream* FStream;
    TEncodage FDefaultEncoding;
    TEncodage FEncodageLu;
};

} // namespace orv

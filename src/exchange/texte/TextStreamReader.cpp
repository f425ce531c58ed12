/*
 * Loads a whole stream at the first need, chooses its encoding, and cuts the text into lines
 * handed out one by one or together. Charger fills two lists in step, the lines and the kind of
 * break after each, and ReadLine moves a cursor through the first. Rembobiner empties both, so the
 * next call that needs lines reads the stream again.
 */
#include "exchange/texte/TextStreamReader.h"

#include "core/serialisation/Stream.h"

#include <QStringDecoder>

namespace orv {

namespace {

// The bytes read as UTF-8 when they are valid UTF-8.
bool DecoderSiUtf8Valide(const QByteArray& AOctets, QString& ATexte)
{
    // Stateless makes a sequence cut off at the end an error instead of a state kept for a next
    // call. The conversion happens on assignment to ATexte, so hasError must be asked afterwards.
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    ATexte = decodeur.decode(AOctets);
    return !decodeur.hasError();
}

} // namespace

TTextStreamReader::TTextStreamReader(TStream* AStream, const TEncodage& AEncodingSiPasBOM)
    : FStream(AStream), FDefaultEncoding(AEncodingSiPasBOM), FEncodageLu(AEncodingSiPasBOM)
{
}

void TTextStreamReader::Charger()
{
    FStrs.clear();
    FSauts.clear();
    FCurseur = 0;
    // Also set when there is no stream, so Eof becomes true and the reader acts as an empty one.
    FCharge = true;
    if (FStream == nullptr)
        return;
    FStream->SetPosition(0);
    QByteArray octets = FStream->LireTout();
    FEncodageLu = FDefaultEncoding;
    QString texte;
    bool decode = false;
    if (octets.startsWith("\xEF\xBB\xBF")) {
        FEncodageLu = TEncodage::UTF8();
        octets.remove(0, 3);
    } else if (octets.startsWith("\xFF\xFE")) {
        FEncodageLu = TEncodage::Unicode();
        octets.remove(0, 2);
    } else if (octets.startsWith("\xFE\xFF")) {
        FEncodageLu = TEncodage::BigEndianUnicode();
        octets.remove(0, 2);
    } else if (FDefaultEncoding == TEncodage::ANSI() && DecoderSiUtf8Valide(octets, texte)) {
        FEncodageLu = TEncodage::UTF8();
        decode = true;
    }
    // Replaces what a failed UTF-8 attempt left in the text.
    if (!decode)
        texte = FEncodageLu.Decoder(octets);
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        FStrs.append(texte.mid(debut, i - debut));
        // CR LF is taken as one break; counted apart, the pair would add an empty line.
        if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n') {
            FSauts.push_back(3);
            ++i;
        } else {
            FSauts.push_back(c == u'\r' ? 1 : 2);
        }
        debut = i + 1;
    }
    // For "a\r\nb", b is added here with code 0; for "a\r\n", debut equals n and nothing is added.
    if (debut < n) {
        FStrs.append(texte.mid(debut));
        FSauts.push_back(0);
    }
}

QString TTextStreamReader::ReadLine()
{
    if (!FCharge)
        Charger();
    if (FCurseur >= static_cast<int32_t>(FStrs.size()))
        return QString();
    return FStrs[FCurseur++];
}

void TTextStreamReader::Rembobiner()
{
    if (FStream != nullptr)
        FStream->SetPosition(0);
    FStrs.clear();
    FSauts.clear();
    FCurseur = 0;
    FCharge = false;
}

int32_t TTextStreamReader::GetNbLignes()
{
    if (!FCharge)
        Charger();
    return static_cast<int32_t>(FStrs.size());
}

const QStringList& TTextStreamReader::AllLines()
{
    if (!FCharge)
        Charger();
    return FStrs;
}

// Does not load the lines: before a load the answer is empty for each position.
QString TTextStreamReader::SautDeLigneApres(int32_t APosition) const
{
    if (APosition < 0 || APosition >= static_cast<int32_t>(FSauts.size()))
        return QString();
    switch (FSauts[static_cast<size_t>(APosition)]) {
    case 1: return QStringLiteral("\r");
    case 2: return QStringLiteral("\n");
    case 3: return QStringLiteral("\r\n");
    default: return QString();
    }
}

} // namespace orv

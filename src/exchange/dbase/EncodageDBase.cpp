#include "exchange/dbase/EncodageDBase.h"

#include <array>
#include <atomic>

namespace orv {

namespace {

// The byte of each UTF-16 code unit, plus one (0: not asked yet), kept for the process: a dBase
// export writes hundreds of thousands of fields from a few hundred distinct characters, and a
// converter made per field cost more than all the rest of the writing.
std::array<std::atomic<uint16_t>, 0x10000>& OctetsConnus()
{
    static std::array<std::atomic<uint16_t>, 0x10000> octets{};
    return octets;
}

} // namespace

TEncodageDBase::TEncodageDBase() : FEncodage(QStringLiteral("IBM850")) {}

QByteArray TEncodageDBase::CharToBytes(QStringView ATexte) const
{
    std::array<std::atomic<uint16_t>, 0x10000>& connus = OctetsConnus();
    QByteArray r;
    r.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        if (c.isSurrogate()) {
            // The code page has no character outside the first plane: a pair, or a half of one
            // alone, is one "?".
            if (c.isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate())
                ++i;
            r.append('?');
            continue;
        }
        std::atomic<uint16_t>& connu = connus[c.unicode()];
        uint16_t octet = connu.load(std::memory_order_relaxed);
        if (octet == 0) {
            // Asked of the converter once; the same answer from any thread.
            const QByteArray seul = FEncodage.Encoder(QString(c));
            if (seul.size() != 1)
                return FEncodage.Encoder(ATexte.toString());
            octet = uint16_t(uint8_t(seul[0])) + 1;
            connu.store(octet, std::memory_order_relaxed);
        }
        r.append(char(octet - 1));
    }
    return r;
}

QString TEncodageDBase::BytesToChars(const char* AOctets, qsizetype ANombre) const
{
    return FEncodage.Decoder(QByteArray(AOctets, ANombre));
}

} // namespace orv

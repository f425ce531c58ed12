// Texts read by their byte-order mark and written with one.

#include "printing/publication/TexteMarque.h"

#include "platform/rtl/Encodage.h"

namespace orv {

// The mark is cut off before decoding, so it does not end up in the text; bytes without a known
// mark are read as ANSI.
QString DecoderSelonMarque(const QByteArray& AOctets)
{
    if (AOctets.startsWith("\xEF\xBB\xBF"))
        return TEncodage::UTF8().Decoder(AOctets.mid(3));
    if (AOctets.startsWith("\xFF\xFE"))
        return TEncodage::Unicode().Decoder(AOctets.mid(2));
    if (AOctets.startsWith("\xFE\xFF"))
        return TEncodage::BigEndianUnicode().Decoder(AOctets.mid(2));
    return TEncodage::ANSI().Decoder(AOctets);
}

QByteArray EncoderUTF8AvecMarque(const QString& ATexte)
{
    // An empty text gives no bytes at all, not a mark alone.
    if (ATexte.isEmpty())
        return {};
    return TEncodage::UTF8().Preambule() + TEncodage::UTF8().Encoder(ATexte);
}

} // namespace orv

#include "exchange/dbase/EncodageDBase.h"

namespace orv {

TEncodageDBase::TEncodageDBase() : FEncodage(QStringLiteral("IBM850")) {}

QByteArray TEncodageDBase::CharToBytes(QStringView ATexte) const { return FEncodage.Encoder(ATexte.toString()); }

QString TEncodageDBase::BytesToChars(const char* AOctets, qsizetype ANombre) const
{
    return FEncodage.Decoder(QByteArray(AOctets, ANombre));
}

} // namespace orv

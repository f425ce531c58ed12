#pragma once
// Test helpers: a value written and read through the serialiser the registry gives for its
// type, with the binary formatter, as a record holding it would be.

#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"

#include <QByteArray>

namespace orv::test {

inline TSerialiseur_ SerialiseurDe(const TTypeInfo* AInfos)
{
    return TInfosGlobalesSerialiseurs::GetInfo(AInfos, AInfos->Taille);
}

// The bytes written; AResultat receives the serialiser's answer.
inline QByteArray EcrireParRegistre(const TTypeInfo* AInfos, const void* AValeur, int32_t* AResultat = nullptr)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    const int32_t r = SerialiseurDe(AInfos)(TypeModeSerialisation::mSerialise, const_cast<void*>(AValeur), &f);
    if (AResultat)
        *AResultat = r;
    return flux.Donnees();
}

// Reads AOctets into AValeur with exceptions off; answers the serialiser's result.
inline int32_t LireParRegistre(const TTypeInfo* AInfos, const QByteArray& AOctets, void* AValeur)
{
    TMemoryStream flux(AOctets);
    TBinaryFormatter f(TEncodage::UTF8(), false, &flux, false);
    return SerialiseurDe(AInfos)(TypeModeSerialisation::mDeserialise, AValeur, &f);
}

inline QByteArray Hexa(const char* AHexa)
{
    return QByteArray::fromHex(QByteArray(AHexa).replace(' ', ""));
}

} // namespace orv::test

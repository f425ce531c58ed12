/*
 * Turns a typed memory cell into one formatter call and picks that call from a type descriptor.
 * Each serialiser gets the cell as an untyped pointer, casts it, then writes or reads according to
 * the mode and passes the formatter's result back. They share one signature, so the registry can
 * hold any of them as a plain function pointer. The registry part fills in fixed bindings at
 * initialisation and derives others from a type's attribute or kind.
 */
#include "core/serialisation/BaseSerializer.h"

#include "core/serialisation/Formatter.h"
#include "platform/rtl/Cp1252.h"


#include <algorithm>
#include <cstring>

namespace orv {

namespace {
// Takes the two formatter operations as member pointers, so the call still dispatches to the
// concrete formatter. W and R are separate parameters because a write takes its value and a read
// takes a reference to it. T must match the object behind AContenu exactly, since the cast from
// void* checks nothing.
template <class T, class W, class R>
int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                   W AEcrire, R ALire)
{
    auto& v = *static_cast<T*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise)
        return (AFormatter->*AEcrire)(v);
    return (AFormatter->*ALire)(v);
}
} // namespace

#define ORV_SERIALISEUR(Nom, Type, Ecrire, Lire)                                                   \
    int32_t TBaseSerialiseur::Serialiser##Nom(TypeModeSerialisation AMode, void* AContenu,         \
                                              IFormatterTypesSimples* AFormatter)                  \
    {                                                                                              \
        return Serialiser<Type>(AMode, AContenu, AFormatter, &IFormatterTypesSimples::Ecrire,      \
                                &IFormatterTypesSimples::Lire);                                    \
    }

ORV_SERIALISEUR(Bool, bool, WriteBool, ReadBool)
ORV_SERIALISEUR(Char, QChar, WriteChar, ReadChar)
ORV_SERIALISEUR(ShortInt, int8_t, WriteShortInt, ReadShortInt)
ORV_SERIALISEUR(SmallInt, int16_t, WriteSmallInt, ReadSmallInt)
ORV_SERIALISEUR(LongInt, int32_t, WriteLongInt, ReadLongInt)
ORV_SERIALISEUR(Int64, int64_t, WriteInt64, ReadInt64)
ORV_SERIALISEUR(Integer, int32_t, WriteInteger, ReadInteger)
ORV_SERIALISEUR(Byte, uint8_t, WriteByte, ReadByte)
ORV_SERIALISEUR(Word, uint16_t, WriteWord, ReadWord)
ORV_SERIALISEUR(LongWord, uint32_t, WriteLongWord, ReadLongWord)
ORV_SERIALISEUR(Cardinal, uint32_t, WriteCardinal, ReadCardinal)
ORV_SERIALISEUR(Single, float, WriteSingle, ReadSingle)
ORV_SERIALISEUR(Double, double, WriteDouble, ReadDouble)
ORV_SERIALISEUR(Extended, long double, WriteExtended, ReadExtended)
ORV_SERIALISEUR(Real, double, WriteReal, ReadReal)
ORV_SERIALISEUR(TClass, TClasse, WriteTClass, ReadTClass)
#undef ORV_SERIALISEUR

int32_t TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormatter)
{
    // A TDateTime value is stored as its double.
    auto& v = *static_cast<double*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise)
        return AFormatter->WriteTDateTime(TDateTime(v));
    // The temporary starts from the current value because it is copied back whatever the result. A
    // formatter that leaves its argument alone on failure, as the binary one does, thus leaves the
    // caller's value unchanged.
    TDateTime d(v);
    const int32_t r = AFormatter->ReadTDateTime(d);
    v = d.Valeur();
    return r;
}

int32_t TBaseSerialiseur::SerialiserGUID(TypeModeSerialisation AMode, void* AContenu,
                                         IFormatterTypesSimples* AFormatter)
{
    auto& v = *static_cast<TGUID*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise)
        return AFormatter->WriteGUID(v);
    return AFormatter->ReadGUID(v);
}

int32_t TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu,
                                           IFormatterTypesSimples* AFormatter)
{
    auto& v = *static_cast<QString*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise)
        return AFormatter->WriteString(v);
    v.clear();
    return AFormatter->ReadString(v);
}

int32_t TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AContenu,
                                                IFormatterTypesSimples* AFormatter)
{
    auto* octets = static_cast<uint8_t*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise) {
        // The length byte gives the size, so embedded zero characters are kept: 03 61 62 63 is
        // written as "abc".
        const QByteArray brut(reinterpret_cast<const char*>(octets + 1), octets[0]);
        return AFormatter->WriteString(DepuisCp1252(brut));
    }
    QString texte;
    const int32_t r = AFormatter->ReadString(texte);
    // Cutting before the conversion avoids converting text that cannot fit; the second cut bounds
    // the bytes, so the size fits the length byte. The destination must have room for 256 bytes,
    // and those past the new length keep their old content.
    QByteArray brut = VersCp1252(texte.left(255));
    brut.truncate(255);
    octets[0] = static_cast<uint8_t>(brut.size());
    std::memcpy(octets + 1, brut.constData(), static_cast<size_t>(brut.size()));
    return r;
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TTypeInfo* AInfos, int32_t)
{
    if (!AInfos)
        return nullptr;
    // The attribute is looked up first, so a type can override the choice made from its kind.
    if (const auto* a = AInfos->Attribut<DefaultSerializer>())
        return a->FSerialiseur_;
    switch (AInfos->Kind) {
    case TTypeKind::tkInteger:
        // Only 4-byte ordinals match SerialiserInteger, which accesses an int32_t; a 2-byte one
        // gets null here.
        return TailleOrdType(AInfos->OrdType) == 4 ? &TBaseSerialiseur::SerialiserInteger : nullptr;
    case TTypeKind::tkFloat:
        return AInfos->FloatType == TFloatType::ftDouble ? &TBaseSerialiseur::SerialiserReal : nullptr;
    case TTypeKind::tkString:
        // Only the full 255-character form is accepted, because SerialiserShortString may fill
        // that many characters when reading.
        return AInfos->MaxValue == 255 ? &TBaseSerialiseur::SerialiserShortString : nullptr;
    case TTypeKind::tkUString:
        return &TBaseSerialiseur::SerialiserString;
    default:
        return nullptr;
    }
}

void TInfosGlobalesSerialiseurs::Initialiser()
{
    Enregistrer(TypeInfoCardinal(), &TBaseSerialiseur::SerialiserCardinal);
    Enregistrer(TypeInfoTDateTime(), &TBaseSerialiseur::SerialiserTDateTime);
    Enregistrer(TypeInfoBoolean(), &TBaseSerialiseur::SerialiserBool);
    Enregistrer(TypeInfoInteger(), &TBaseSerialiseur::SerialiserInteger);
    // Double is bound to the Real operations, the same choice CalculerInfo makes for ftDouble, so
    // both routes call the same formatter methods.
    Enregistrer(TypeInfoDouble(), &TBaseSerialiseur::SerialiserReal);
    Enregistrer(TypeInfoWord(), &TBaseSerialiseur::SerialiserWord);
    Enregistrer(TypeInfoChar(), &TBaseSerialiseur::SerialiserChar);
    Enregistrer(TypeInfoString(), &TBaseSerialiseur::SerialiserString);
}

} // namespace orv

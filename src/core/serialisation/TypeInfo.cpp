/*
 * Builds the type descriptors that generic code compares by address. Each TypeInfo function owns
 * one function-local static, filled on its first call and handed out by pointer from then on, so
 * that address identifies the type for the whole run. The builders return a TTypeInfo by value,
 * and a field they leave alone keeps its default from the struct. Where a builder's result needs a
 * change, a lambda makes it before the static is initialised, because the static itself is const.
 */
#include "core/serialisation/TypeInfo.h"

namespace orv {

QString NomTypeKind(TTypeKind AKind)
{
    // Indexed by the ordinal of TTypeKind, so the order here must follow the enumeration: a kind
    // inserted there needs its name at the same position here.
    static const char* const noms[] = {
        "tkUnknown", "tkInteger", "tkChar", "tkEnumeration", "tkFloat", "tkString", "tkSet",
        "tkClass", "tkMethod", "tkWChar", "tkLString", "tkWString", "tkVariant", "tkArray",
        "tkRecord", "tkInterface", "tkInt64", "tkDynArray", "tkUString", "tkClassRef",
        "tkPointer", "tkProcedure"};
    const auto i = static_cast<size_t>(AKind);
    // An ordinal past the table, such as one cast from raw data, gives "tkUnknown" instead of
    // reading beyond the array.
    return i < std::size(noms) ? QString::fromLatin1(noms[i]) : QStringLiteral("tkUnknown");
}

int TailleOrdType(TOrdType AOrdType)
{
    switch (AOrdType) {
    case TOrdType::otSByte:
    case TOrdType::otUByte: return 1;
    case TOrdType::otSWord:
    case TOrdType::otUWord: return 2;
    case TOrdType::otSLong:
    case TOrdType::otULong: return 4;
    }
    // Reached only by a value outside the enumeration. With no default label in the switch,
    // compilers can warn when a new enumerator has no case.
    return 4;
}

TTypeInfo TTypeInfo::Entier(const QString& ANom, TOrdType AOrdType, int64_t AMin, int64_t AMax)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkInteger;
    t.Nom = ANom;
    t.OrdType = AOrdType;
    t.Taille = TailleOrdType(AOrdType);
    t.MinValue = AMin;
    t.MaxValue = AMax;
    return t;
}

TTypeInfo TTypeInfo::Enumeration(const QString& ANom, const QStringList& ANoms, int ATaille)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkEnumeration;
    t.Nom = ANom;
    // Any size other than 2 or 4 falls back to one byte. Taille is then derived from OrdType and
    // not from ATaille, so the two agree: a request for 3 bytes is described as 1.
    t.OrdType = ATaille == 4 ? TOrdType::otULong : ATaille == 2 ? TOrdType::otUWord : TOrdType::otUByte;
    t.Taille = TailleOrdType(t.OrdType);
    t.MinValue = 0;
    // Two names give the range 0..1. An empty list gives 0..-1, a range that holds no ordinal.
    t.MaxValue = ANoms.size() - 1;
    t.NomsValeurs = ANoms;
    return t;
}

TTypeInfo TTypeInfo::Flottant(const QString& ANom, TFloatType AFloatType)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkFloat;
    t.Nom = ANom;
    t.FloatType = AFloatType;
    switch (AFloatType) {
    case TFloatType::ftSingle: t.Taille = 4; break;
    // The described storage width, not sizeof(long double), which differs between platforms.
    case TFloatType::ftExtended: t.Taille = 10; break;
    // Double, Comp and Currency all take 8 bytes, so Taille alone cannot tell them apart;
    // FloatType does.
    default: t.Taille = 8; break;
    }
    return t;
}

TTypeInfo TTypeInfo::Ensemble(const QString& ANom, const TTypeInfo* AElement)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkSet;
    t.Nom = ANom;
    // Must be set before TailleEnsemble is called, which reads the bounds through it. Only the
    // pointer is kept, so the element's descriptor has to outlive this one. A null element leaves
    // Taille at 0.
    t.CompType = AElement;
    t.Taille = t.TailleEnsemble();
    t.OrdType = TOrdType::otUByte;
    return t;
}

int TTypeInfo::TailleEnsemble() const
{
    if (!CompType)
        return 0;
    // Counts the bytes touched on a grid that starts at ordinal 0, not the members divided by 8.
    // Bounds 0..255 give 31 - 0 + 1 = 32 bytes, while 7..8 give 1 - 0 + 1 = 2 bytes for only two
    // members, as they lie on either side of a byte boundary.
    return static_cast<int>(CompType->MaxValue / 8 - CompType->MinValue / 8 + 1);
}

namespace {
// For kinds described by name and size alone. OrdType stays otSLong and both bounds stay 0 unless
// the caller sets them afterwards.
TTypeInfo Simple(TTypeKind AKind, const char* ANom, int ATaille)
{
    TTypeInfo t;
    t.Kind = AKind;
    t.Nom = QString::fromLatin1(ANom);
    t.Taille = ATaille;
    return t;
}
} // namespace

const TTypeInfo* TypeInfoBoolean()
{
    static const TTypeInfo ti = [] {
        TTypeInfo t = TTypeInfo::Enumeration(QStringLiteral("Boolean"),
                                             {QStringLiteral("False"), QStringLiteral("True")});
        return t;
    }();
    return &ti;
}

const TTypeInfo* TypeInfoAnsiChar()
{
    static const TTypeInfo ti = [] {
        TTypeInfo t = TTypeInfo::Entier(QStringLiteral("AnsiChar"), TOrdType::otUByte, 0, 255);
        // Entier supplies the width and the bounds; only the kind is replaced, so readers that
        // choose by Kind see a character and not a number.
        t.Kind = TTypeKind::tkChar;
        return t;
    }();
    return &ti;
}

const TTypeInfo* TypeInfoChar()
{
    static const TTypeInfo ti = [] {
        TTypeInfo t = TTypeInfo::Entier(QStringLiteral("Char"), TOrdType::otUWord, 0, 65535);
        // Two bytes, with bounds that span one UTF-16 code unit.
        t.Kind = TTypeKind::tkWChar;
        return t;
    }();
    return &ti;
}

// Each expansion defines its own function and so its own static and address. Nom must be a string
// literal, as QStringLiteral requires. The bounds are converted to int64_t, so UINT32_MAX stays
// 4294967295 and does not turn negative.
#define ORV_TYPEINFO_ENTIER(Fonction, Nom, Ord, Min, Max)                                    \
    const TTypeInfo* Fonction()                                                              \
    {                                                                                        \
        static const TTypeInfo ti = TTypeInfo::Entier(QStringLiteral(Nom), Ord, Min, Max);  \
        return &ti;                                                                          \
    }

ORV_TYPEINFO_ENTIER(TypeInfoShortInt, "ShortInt", TOrdType::otSByte, -128, 127)
ORV_TYPEINFO_ENTIER(TypeInfoByte, "Byte", TOrdType::otUByte, 0, 255)
ORV_TYPEINFO_ENTIER(TypeInfoSmallInt, "SmallInt", TOrdType::otSWord, -32768, 32767)
ORV_TYPEINFO_ENTIER(TypeInfoWord, "Word", TOrdType::otUWord, 0, 65535)
ORV_TYPEINFO_ENTIER(TypeInfoInteger, "Integer", TOrdType::otSLong, INT32_MIN, INT32_MAX)
ORV_TYPEINFO_ENTIER(TypeInfoCardinal, "Cardinal", TOrdType::otULong, 0, UINT32_MAX)
#undef ORV_TYPEINFO_ENTIER

const TTypeInfo* TypeInfoInt64()
{
    static const TTypeInfo ti = [] {
        // TOrdType has no 8-byte width, so this does not go through Entier. OrdType keeps its
        // 4-byte default, and the width has to be read from Taille.
        TTypeInfo t = Simple(TTypeKind::tkInt64, "Int64", 8);
        t.MinValue = INT64_MIN;
        t.MaxValue = INT64_MAX;
        return t;
    }();
    return &ti;
}

#define ORV_TYPEINFO_FLOTTANT(Fonction, Nom, Ft)                                   \
    const TTypeInfo* Fonction()                                                    \
    {                                                                              \
        static const TTypeInfo ti = TTypeInfo::Flottant(QStringLiteral(Nom), Ft);  \
        return &ti;                                                                \
    }

// TDateTime has the same FloatType and size as Double; only its address and name set it apart.
ORV_TYPEINFO_FLOTTANT(TypeInfoSingle, "Single", TFloatType::ftSingle)
ORV_TYPEINFO_FLOTTANT(TypeInfoDouble, "Double", TFloatType::ftDouble)
ORV_TYPEINFO_FLOTTANT(TypeInfoExtended, "Extended", TFloatType::ftExtended)
ORV_TYPEINFO_FLOTTANT(TypeInfoComp, "Comp", TFloatType::ftComp)
ORV_TYPEINFO_FLOTTANT(TypeInfoCurrency, "Currency", TFloatType::ftCurr)
ORV_TYPEINFO_FLOTTANT(TypeInfoTDateTime, "TDateTime", TFloatType::ftDouble)
#undef ORV_TYPEINFO_FLOTTANT

const TTypeInfo* TypeInfoString()
{
    // The size of a pointer, not of the text: 8 on a 64-bit platform.
    static const TTypeInfo ti = Simple(TTypeKind::tkUString, "string", sizeof(void*));
    return &ti;
}

const TTypeInfo* TypeInfoShortString()
{
    static const TTypeInfo ti = [] {
        // One byte more than MaxValue: a length byte, then at most 255 characters.
        TTypeInfo t = Simple(TTypeKind::tkString, "ShortString", 256);
        t.MaxValue = 255;
        return t;
    }();
    return &ti;
}

const TTypeInfo* TypeInfoTGUID()
{
    // Champs stays empty, so code that walks the fields finds none and has only the 16-byte size
    // to go by.
    static const TTypeInfo ti = Simple(TTypeKind::tkRecord, "TGUID", 16);
    return &ti;
}

const TTypeInfo* TypeInfoTClass()
{
    static const TTypeInfo ti = Simple(TTypeKind::tkClassRef, "TClass", sizeof(void*));
    return &ti;
}

} // namespace orv

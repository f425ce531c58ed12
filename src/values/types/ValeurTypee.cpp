/*
 * Reads raw memory through a type descriptor, either to write it as text or to compare two values.
 * Both operations choose their path by the descriptor's kind and call themselves again for the
 * parts of composite values, moving the address by the offset or element size the descriptor
 * gives. Ordinals and floats go through small readers that pick the stored width. The caller must
 * pass memory that really has the described layout, since nothing here can check it.
 */
#include "values/types/ValeurTypee.h"

#include "core/serialisation/BaseComparer.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "values/types/DescripteurType.h"

#include <QStringList>

#include <cstring>

namespace orv {

namespace {

// For these kinds the memory holds a QString object, so it must be read as one and not as
// characters.
bool EstChaine(TTypeKind AKind)
{
    return AKind == TTypeKind::tkUString || AKind == TTypeKind::tkLString || AKind == TTypeKind::tkWString;
}

bool EstReference(TTypeKind AKind)
{
    return AKind == TTypeKind::tkInterface || AKind == TTypeKind::tkClass
           || AKind == TTypeKind::tkClassRef || AKind == TTypeKind::tkPointer
           || AKind == TTypeKind::tkDynArray || AKind == TTypeKind::tkProcedure
           || AKind == TTypeKind::tkMethod;
}

// Returns the widest float type so that no stored format loses precision on the way. The copies
// through memcpy also allow an address that is not aligned for the type.
long double LireFlottant(const void* AValeur, const TTypeInfo* AType)
{
    switch (AType->FloatType) {
    case TFloatType::ftSingle: {
        float f;
        std::memcpy(&f, AValeur, sizeof f);
        return f;
    }
    case TFloatType::ftExtended: {
        long double e;
        std::memcpy(&e, AValeur, sizeof e);
        return e;
    }
    // Both formats are stored as a 64-bit integer. A currency value counts ten-thousandths, so a
    // stored 12345 reads as 1.2345, while the other format is the integer itself.
    case TFloatType::ftComp:
    case TFloatType::ftCurr: {
        int64_t i;
        std::memcpy(&i, AValeur, sizeof i);
        return AType->FloatType == TFloatType::ftCurr ? static_cast<long double>(i) / 10000 : i;
    }
    default: {
        double d;
        std::memcpy(&d, AValeur, sizeof d);
        return d;
    }
    }
}

} // namespace

// The descriptor decides the sign as well as the width: the byte FF gives -1 as otSByte and 255 as
// otUByte.
int64_t LireOrdinal(const void* AValeur, const TTypeInfo* AType)
{
    switch (AType->OrdType) {
    case TOrdType::otSByte: return *static_cast<const int8_t*>(AValeur);
    case TOrdType::otUByte: return *static_cast<const uint8_t*>(AValeur);
    case TOrdType::otSWord: { int16_t v; std::memcpy(&v, AValeur, 2); return v; }
    case TOrdType::otUWord: { uint16_t v; std::memcpy(&v, AValeur, 2); return v; }
    case TOrdType::otSLong: { int32_t v; std::memcpy(&v, AValeur, 4); return v; }
    case TOrdType::otULong: { uint32_t v; std::memcpy(&v, AValeur, 4); return v; }
    }
    return 0;
}

QString TexteValeurTypee(const void* AValeur, const TTypeInfo* AType)
{
    // Fields of records come back through here, so a field without a type raises too instead of
    // being skipped.
    if (!AType || !AValeur)
        throw EConvertError(QStringLiteral("Valeur sans description de type"));
    static const TFormatSettings reglages;
    switch (AType->Kind) {
    case TTypeKind::tkInteger:
        return QString::number(LireOrdinal(AValeur, AType));
    case TTypeKind::tkInt64: {
        int64_t v;
        std::memcpy(&v, AValeur, sizeof v);
        return QString::number(v);
    }
    case TTypeKind::tkChar: {
        const char c = static_cast<char>(LireOrdinal(AValeur, AType));
        // The explicit length of 1 keeps a zero character as a one-character text.
        return QString::fromLatin1(&c, 1);
    }
    case TTypeKind::tkWChar:
        return QString(QChar(static_cast<char16_t>(LireOrdinal(AValeur, AType))));
    case TTypeKind::tkEnumeration: {
        const int64_t ord = LireOrdinal(AValeur, AType);
        // Names are indexed from the lowest value of the type: with MinValue 1, ordinal 3 has rank
        // 2 and takes the third name. An ordinal without a name is written as a number.
        const int64_t rang = ord - AType->MinValue;
        if (rang >= 0 && rang < AType->NomsValeurs.size())
            return AType->NomsValeurs.at(rang);
        return QString::number(ord);
    }
    case TTypeKind::tkFloat:
        return FloatToStr(LireFlottant(AValeur, AType), reglages);
    case TTypeKind::tkString:
        return TBaseComparer::TexteShortString(AValeur);
    case TTypeKind::tkUString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        return *static_cast<const QString*>(AValeur);
    case TTypeKind::tkSet: {
        const TTypeInfo* element = AType->CompType;
        if (!element)
            throw EConvertError(QStringLiteral("Ensemble sans type d'élément"));
        const auto* octets = static_cast<const uint8_t*>(AValeur);
        // The set's storage starts at the byte that holds the lowest element, so bit numbers count
        // from the multiple of 8 at or below it. For elements 10 to 12 the base is 8, and element
        // 10 is bit 2 of byte 0. An empty set gives "[]".
        const int64_t premier = (element->MinValue / 8) * 8;
        QStringList noms;
        for (int64_t v = element->MinValue; v <= element->MaxValue; ++v) {
            const int64_t bit = v - premier;
            if (octets[bit / 8] & (1u << (bit % 8))) {
                const int64_t rang = v - element->MinValue;
                noms.append(element->Kind == TTypeKind::tkEnumeration && rang < element->NomsValeurs.size()
                                ? element->NomsValeurs.at(rang)
                                : QString::number(v));
            }
        }
        return QLatin1Char('[') + noms.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // Each field is read at its offset and written by the same function, so records can nest, as
    // in (X=1; P=(A=2; B=3)). One field of a kind that cannot be written makes the whole record
    // raise.
    case TTypeKind::tkRecord: {
        QStringList parties;
        for (const TChampTypeInfo& c : AType->Champs)
            parties.append(c.Nom + QLatin1Char('=')
                           + TexteValeurTypee(static_cast<const char*>(AValeur) + c.Offset, c.Type));
        return QLatin1Char('(') + parties.join(QStringLiteral("; ")) + QLatin1Char(')');
    }
    case TTypeKind::tkInterface:
    case TTypeKind::tkClass:
    case TTypeKind::tkPointer:
    case TTypeKind::tkClassRef: {
        void* p = nullptr;
        std::memcpy(&p, AValeur, sizeof p);
        // The address is padded to at least eight hexadecimal digits: 1A2B gives $00001A2B. Larger
        // addresses keep all their digits.
        return p ? QStringLiteral("$%1").arg(reinterpret_cast<quintptr>(p), 8, 16, QLatin1Char('0')).toUpper()
                 : QStringLiteral("nil");
    }
    default:
        throw EConvertError(QStringLiteral("Type non affichable : %1").arg(NomTypeKind(AType->Kind)));
    }
}

bool ValeursTypeesEgales(const void* A, const void* B, const TTypeInfo* AType)
{
    if (!AType)
        return true;
    // Comparing the bytes of two QString objects would compare their internal pointers, so equal
    // texts held in separate buffers would differ.
    if (EstChaine(AType->Kind))
        return *static_cast<const QString*>(A) == *static_cast<const QString*>(B);
    // References are equal when they point to the same place; two distinct objects with the same
    // fields are different values here.
    if (EstReference(AType->Kind))
        return std::memcmp(A, B, sizeof(void*)) == 0;
    // Going field by field ignores the padding between fields and gives strings and nested records
    // their own comparison, which a comparison of the whole block would not.
    if (AType->Kind == TTypeKind::tkRecord) {
        for (const TChampTypeInfo& c : AType->Champs)
            if (!ValeursTypeesEgales(static_cast<const char*>(A) + c.Offset,
                                     static_cast<const char*>(B) + c.Offset, c.Type))
                return false;
        return true;
    }
    if (AType->Kind == TTypeKind::tkArray) {
        // The element count is the product of the sizes of all dimensions: indices of 2 and 3
        // values give 6 elements, walked as one contiguous run.
        const auto* indices = AType->Attribut<TAttributIndicesTableau>();
        int64_t n = 1;
        if (indices)
            for (const TTypeInfo* i : indices->FIndices)
                n *= NombreValeursIndice(i);
        for (int64_t k = 0; k < n; ++k)
            if (!ValeursTypeesEgales(static_cast<const char*>(A) + k * AType->TailleElement,
                                     static_cast<const char*>(B) + k * AType->TailleElement, AType->CompType))
                return false;
        return true;
    }
    // A long double can occupy more bytes than its value uses, and those spare bytes are
    // arbitrary, so the values are compared and not the memory.
    if (AType->Kind == TTypeKind::tkFloat && AType->FloatType == TFloatType::ftExtended)
        return LireFlottant(A, AType) == LireFlottant(B, AType);
    if (AType->Taille <= 0)
        return true;
    // Ordinals, 64-bit integers and sets, among others, end here, where equal bytes over the
    // stored size mean equal values.
    return std::memcmp(A, B, static_cast<size_t>(AType->Taille)) == 0;
}

} // namespace orv

/*
 * Compares two values reached through untyped pointers, and picks the function that does so for a
 * given type descriptor. Integers, characters and booleans share one template, texts share one
 * collation function, and floating-point values and dates follow rules of their own. CalculerInfo
 * works out a type's comparer from its attribute or kind. Initialiser enters the explicit
 * registrations, which the registry prefers to that computed answer.
 */
#include "core/serialisation/BaseComparer.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Locale.h"


#include <algorithm>
#include <cmath>
#include <cstring>

namespace orv {

namespace {

// T fixes both the width read and the signedness: the bytes FF FF FF FF rank as 4294967295 for
// uint32_t but as -1 for int32_t. Comparing instead of subtracting avoids overflow at the ends of
// the range.
template <class T>
int32_t Comparer(const void* a, const void* b)
{
    const T x = *static_cast<const T*>(a);
    const T y = *static_cast<const T*>(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

int32_t TBaseComparer::ComparerAnsiChar(const void* a, const void* b) { return Comparer<uint8_t>(a, b); }
int32_t TBaseComparer::ComparerBoolean(const void* a, const void* b) { return Comparer<uint8_t>(a, b); }
int32_t TBaseComparer::ComparerByte(const void* a, const void* b) { return Comparer<uint8_t>(a, b); }
int32_t TBaseComparer::ComparerWord(const void* a, const void* b) { return Comparer<uint16_t>(a, b); }
int32_t TBaseComparer::ComparerChar(const void* a, const void* b) { return Comparer<uint16_t>(a, b); }
int32_t TBaseComparer::ComparerCardinal(const void* a, const void* b) { return Comparer<uint32_t>(a, b); }
int32_t TBaseComparer::ComparerInteger(const void* a, const void* b) { return Comparer<int32_t>(a, b); }
int32_t TBaseComparer::ComparerLongInt(const void* a, const void* b) { return Comparer<int32_t>(a, b); }
int32_t TBaseComparer::ComparerInt64(const void* a, const void* b) { return Comparer<int64_t>(a, b); }

int32_t TBaseComparer::ComparerDouble(const void* a, const void* b)
{
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    if (x > y)
        return 1;
    if (x == y)
        return 0;
    return -1; // less, or unordered
}

int32_t TBaseComparer::ComparerDate(const void* a, const void* b)
{
    return ComparerDouble(a, b);
}

int32_t TBaseComparer::ComparerReal(const void* a, const void* b)
{
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    // This must come first: a NaN fails every later comparison, so only the bit test can recognise
    // two identical ones.
    if (std::memcmp(&x, &y, sizeof x) == 0)
        return 0;
    // The tolerance scales with the smaller magnitude: 1e-9 for values near 1000. The floor takes
    // over below 1, where the scaled tolerance would shrink towards zero.
    const double tolerance = std::max(std::min(std::fabs(x), std::fabs(y)) * 1e-12, 1e-12);
    if (std::fabs(x - y) <= tolerance)
        return 0;
    if (x < y)
        return -1;
    if (x > y)
        return 1;
    return 0;
}

int32_t TBaseComparer::ComparerMois(const void* a, const void* b)
{
    int an = 0, mois = 0, jour = 0;
    DecodeDate(TDateTime(*static_cast<const double*>(a)), an, mois, jour);
    // Numbers the months without a gap at the year's end: December 2023 gives 24288, January 2024
    // gives 24289. Day and time drop out.
    const int64_t x = int64_t(an) * 12 + mois;
    DecodeDate(TDateTime(*static_cast<const double*>(b)), an, mois, jour);
    const int64_t y = int64_t(an) * 12 + mois;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int32_t TBaseComparer::ComparerTextesLocale(const QString& a, const QString& b, bool ASensibleCasse)
{
    // The program's one French collation (platform/rtl/Locale.h).
    return ASensibleCasse ? AnsiCompareStr(a, b) : CompareTextFr(a, b);
}

QString TBaseComparer::TexteShortString(const void* AShortString)
{
    const auto* octets = static_cast<const uint8_t*>(AShortString);
    // The explicit length keeps zero bytes inside the text and ignores whatever follows it in the
    // buffer; a length byte of 0 gives an empty text.
    return DepuisCp1252(QByteArray(reinterpret_cast<const char*>(octets + 1), octets[0]));
}

int32_t TBaseComparer::ComparerShortString(const void* a, const void* b)
{
    return ComparerTextesLocale(TexteShortString(a), TexteShortString(b), true);
}

int32_t TBaseComparer::ComparerShortTexte(const void* a, const void* b)
{
    return ComparerTextesLocale(TexteShortString(a), TexteShortString(b), false);
}

int32_t TBaseComparer::ComparerString(const void* a, const void* b)
{
    return ComparerTextesLocale(*static_cast<const QString*>(a), *static_cast<const QString*>(b), true);
}

int32_t TBaseComparer::ComparerTexte(const void* a, const void* b)
{
    return ComparerTextesLocale(*static_cast<const QString*>(a), *static_cast<const QString*>(b), false);
}

// A nullptr answer means the type has no comparer, so callers must test it before calling through
// it.
TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TTypeInfo* AInfos, int32_t ASize)
{
    if (!AInfos)
        return nullptr;
    if (const auto* a = AInfos->Attribut<DefaultComparer>())
        return a->FComparateur_;
    switch (AInfos->Kind) {
    case TTypeKind::tkInteger:
        // This default reads the value as signed. An unsigned four-byte type needs its own
        // registration or attribute, as Cardinal has in Initialiser.
        if (TailleOrdType(AInfos->OrdType) == 4)
            return &TBaseComparer::ComparerInteger;
        return nullptr;
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
        // The size comes from the caller, not from the descriptor. A one-byte set is ordered as an
        // unsigned number, not by inclusion.
        return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case TTypeKind::tkFloat:
        return AInfos->FloatType == TFloatType::ftDouble ? &TBaseComparer::ComparerReal : nullptr;
    case TTypeKind::tkString:
        // Both text defaults ignore case; a case-sensitive order has to come from an attribute or
        // a registration.
        return AInfos->MaxValue == 255 ? &TBaseComparer::ComparerShortTexte : nullptr;
    case TTypeKind::tkUString:
        return &TBaseComparer::ComparerTexte;
    default:
        return nullptr;
    }
}

void TInfosGlobalesComparateurs::Initialiser()
{
    Enregistrer(TypeInfoCardinal(), &TBaseComparer::ComparerCardinal);
    // Dates compare exactly. At day 45000, ComparerReal's tolerance would be 4.5e-8 day, merging
    // times about 4 ms apart.
    Enregistrer(TypeInfoTDateTime(), &TBaseComparer::ComparerDate);
    Enregistrer(TypeInfoBoolean(), &TBaseComparer::ComparerBoolean);
    Enregistrer(TypeInfoInteger(), &TBaseComparer::ComparerInteger);
    Enregistrer(TypeInfoDouble(), &TBaseComparer::ComparerReal);
    Enregistrer(TypeInfoWord(), &TBaseComparer::ComparerWord);
    Enregistrer(TypeInfoChar(), &TBaseComparer::ComparerChar);
    Enregistrer(TypeInfoAnsiChar(), &TBaseComparer::ComparerAnsiChar);
    Enregistrer(TypeInfoInt64(), &TBaseComparer::ComparerInt64);
}

} // namespace orv

#pragma once
// The stock comparison functions of the simple types and the registry of comparers by type.
// Every comparer answers -1, 0 or 1.
//
//   TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfoCardinal(), 4);
//   c(&a, &b);
//
// Short strings are the one-byte-character form: a length byte followed by up to 255
// characters (Windows-1252). Texts are compared with the program's French collation, never the
// machine's.

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/InfosGlobales.h"

namespace orv {

class TBaseComparer
{
public:
    TBaseComparer() = delete;

    static int32_t ComparerAnsiChar(const void* a, const void* b);
    static int32_t ComparerBoolean(const void* a, const void* b);
    static int32_t ComparerByte(const void* a, const void* b);
    static int32_t ComparerWord(const void* a, const void* b);
    static int32_t ComparerChar(const void* a, const void* b);
    static int32_t ComparerCardinal(const void* a, const void* b);
    static int32_t ComparerInteger(const void* a, const void* b);
    static int32_t ComparerLongInt(const void* a, const void* b);
    static int32_t ComparerInt64(const void* a, const void* b);
    // By value; -1 as well when the two are unordered (a NaN is involved).
    static int32_t ComparerDate(const void* a, const void* b);
    static int32_t ComparerDouble(const void* a, const void* b);
    // Equal when bit-identical or within max(min(|a|, |b|) x 1e-12, 1e-12).
    static int32_t ComparerReal(const void* a, const void* b);
    // Two dates compared by month (year x 12 + month).
    static int32_t ComparerMois(const void* a, const void* b);
    // Short strings, case-sensitive and case-insensitive.
    static int32_t ComparerShortString(const void* a, const void* b);
    static int32_t ComparerShortTexte(const void* a, const void* b);
    // QString values, case-sensitive and case-insensitive.
    static int32_t ComparerString(const void* a, const void* b);
    static int32_t ComparerTexte(const void* a, const void* b);

    // Collation of two texts with the program's locale: -1, 0 or 1.
    static int32_t ComparerTextesLocale(const QString& a, const QString& b, bool ASensibleCasse);
    // The text of a short string (length byte then Windows-1252 characters).
    static QString TexteShortString(const void* AShortString);
};

// Base of the comparer declarations named by the DefaultComparer attribute.
class TComparerDecl : public TBaseComparer
{
};

class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>
{
public:
    static TComparateur_ CalculerInfo(const TTypeInfo* AInfos, int32_t ASize);
    // The start-up registrations (Cardinal, TDateTime, Boolean, Integer, Double, Word, Char,
    // AnsiChar, Int64); idempotent.
    static void Initialiser();
};

} // namespace orv

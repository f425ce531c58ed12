#pragma once
// Orders and equalities of the element types of the value containers. An order gives
// Comparer(a, b) in {-1, 0, 1} and Egal(a, b); the sorted containers search, insert and merge
// with Comparer, the lists search with Egal and sort with Comparer by default.

#include <QString>

#include <algorithm>
#include <cstdint>

// The named container instances are instantiated once (InstancesConteneurs.cpp) and declared
// extern where they are named. Explicitly instantiating a whole instance must skip the members
// whose constraints it does not meet (Joindre of a list of numbers); clang 14 instantiates them
// anyway and fails, so under clang the instances are left to implicit instantiation.
#if defined(__clang__)
#define ORV_INSTANCES_CONTENEURS_UNIQUES 0
#else
#define ORV_INSTANCES_CONTENEURS_UNIQUES 1
#endif

namespace orv {

template <class T>
struct OrdreNaturel
{
    static int32_t Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
    static bool Egal(const T& a, const T& b) { return a == b; }
};

// Strings: ordinal comparison of the UTF-16 code units, case-sensitive ("B" < "a").
struct OrdreChaine
{
    static int32_t Comparer(const QString& a, const QString& b)
    {
        // Code unit by code unit, whatever the library's notion of collation.
        const qsizetype n = std::min(a.size(), b.size());
        const QChar* x = a.constData();
        const QChar* y = b.constData();
        for (qsizetype i = 0; i < n; ++i)
            if (x[i].unicode() != y[i].unicode())
                return x[i].unicode() < y[i].unicode() ? -1 : 1;
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }
    static bool Egal(const QString& a, const QString& b) { return a == b; }
};

template <>
struct OrdreNaturel<QString> : OrdreChaine {};

// Objects and classes: by address, unsigned.
template <class T>
struct OrdreAdresse
{
    static int32_t Comparer(const T& a, const T& b)
    {
        const auto x = reinterpret_cast<uintptr_t>(a);
        const auto y = reinterpret_cast<uintptr_t>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    static bool Egal(const T& a, const T& b) { return a == b; }
};

template <class T>
struct OrdreNaturel<T*> : OrdreAdresse<T*> {};

} // namespace orv

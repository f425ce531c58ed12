#pragma once
// The comparer, the stored form and the string representation of week sets, as plain
// functions for the registries by type to call.

#include "values/temps/Domaine.h"

#include <QByteArray>
#include <QString>

namespace orv {

class TComparerDomaine
{
public:
    TComparerDomaine() = delete;
    // The order of the masked 64-bit numbers: the set holding the highest differing week is
    // the greater. Answers -1, 0 or 1.
    static int ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B);
    // The set holding the earliest differing week sorts first. Answers -1, 0 or 1.
    static int ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B);
};

// A week set is stored and sent as its 8 raw bytes, one little-endian 64-bit integer whose
// bit n is week n.
class TSerializerDomaine
{
public:
    TSerializerDomaine() = delete;
    static void Ecrire(QByteArray& ATampon, const TypeDomaine& ADomaine);
    // Reads at APosition and moves past it; false (nothing read) when fewer than 8 bytes remain.
    static bool Lire(const QByteArray& ATampon, qsizetype& APosition, TypeDomaine& ADomaine);
};

class TStringReprDomaine
{
public:
    TStringReprDomaine() = delete;
    // Every week present, ascending, without runs: [1,2,5]; [] for the empty set.
    static QString ToStringRepr(const TypeDomaine& ADomaine);
};

} // namespace orv

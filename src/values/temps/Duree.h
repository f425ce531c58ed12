#pragma once
// TypeDuree: a duration held as a 64-bit float in days (one hour is 1/24). Negative durations
// are allowed; a NaN is the null duration, what a failed reading leaves. Whole minutes and whole
// centi-hours pass into each other exactly (3 minutes are 5 centi-hours) through the regrading
// of EnCentiemesDHeure / DefinirEnCentiemesDHeure.

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/TypeInfo.h"

#include <QString>

#include <cstdint>
#include <limits>

namespace orv {

struct TypeDuree
{
    double FValeur = 0.0;

    static constexpr int32_t MinutesParJour = 1440;
    static constexpr int32_t CentiemesDHeureParJour = 2400;
    static constexpr int32_t SecondesParJour = 86400;

    constexpr TypeDuree() = default;
    constexpr TypeDuree(double AValeur) : FValeur(AValeur) {}
    constexpr operator double() const { return FValeur; }

    static TypeDuree NaN() { return TypeDuree(std::numeric_limits<double>::quiet_NaN()); }

    // value = ANombre / AUnitesParJour (1440 minutes, 2400 centi-hours, 86400 seconds).
    void DefinirEnUnites(int32_t AUnitesParJour, int64_t ANombre);
    void DefinirEnUnitesReelles(int32_t AUnitesParJour, double ANombre);
    double EnUnitesReelles(int32_t AUnitesParJour) const { return FValeur * AUnitesParJour; }
    // value x units, to the nearest integer (halves up), saturated to +/-2147483647.
    int32_t EnUnites(int32_t AUnitesParJour) const;

    // Whole centi-hours: 1, 2, 3, 20, 30 minutes give 2, 3, 5, 33, 50.
    int32_t EnCentiemesDHeure() const;
    // From centi-hours: 2, 3, 50 give exactly 1, 2, 30 minutes.
    void DefinirEnCentiemesDHeure(int32_t ACentiemes) { DefinirEnCentiemesDHeure(double(ACentiemes)); }
    void DefinirEnCentiemesDHeure(double ACentiemes);

    bool EstNaN() const;
    bool EstInfini() const;

    // Fuzzy comparison: equal when they differ by no more than the default resolution of
    // 64-bit floats relative to the smaller magnitude.
    friend bool operator==(const TypeDuree& A, const TypeDuree& B);
    friend bool operator==(const TypeDuree& A, double B) { return A == TypeDuree(B); }
    friend bool operator<(const TypeDuree& A, const TypeDuree& B);
    friend bool operator>(const TypeDuree& A, const TypeDuree& B) { return B < A; }
    friend bool operator<(const TypeDuree& A, double B) { return A < TypeDuree(B); }
    friend bool operator>(const TypeDuree& A, double B) { return TypeDuree(B) < A; }

    friend double operator*(const TypeDuree& A, double F) { return A.FValeur * F; }
    friend double operator*(double F, const TypeDuree& A) { return A.FValeur * F; }
    friend double operator/(const TypeDuree& A, const TypeDuree& B) { return A.FValeur / B.FValeur; }
};

static_assert(sizeof(TypeDuree) == 8, "a duration is stored as one 64-bit float");

// The comparer of durations, named by the type's descriptor: 0 for identical bits (two NaN
// included), otherwise -1, 0 or 1 by the fuzzy comparison.
class TComparerDuree : public TComparerDecl
{
public:
    static int ComparerDurees(const TypeDuree& A, const TypeDuree& B);
    static int32_t ComparerDurees(const void* a, const void* b);
    static TComparateur_ GetComparateur();
};

// The stored form of a duration: its 64-bit float (WriteDouble / ReadDouble), the same bytes the
// typed-value operations of durations write. A failed read leaves the duration unchanged.
class TSerializerDuree : public TSerializerDecl
{
public:
    static int32_t SerialiserDuree(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static TSerialiseur_ GetSerialiseur() { return &SerialiserDuree; }
};

// The descriptor of "TypeDuree" (8 bytes), naming its comparer and serialiser.
const TTypeInfo* TypeInfoDuree();

} // namespace orv

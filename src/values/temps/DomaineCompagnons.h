#pragma once
// The comparer, the serialiser and the string representation of week sets, named by the
// descriptor of TypeDomaine (TypeInfoDomaine) for the registries by type:
//
//   TInfosGlobalesSerialiseurs::GetInfo(TypeInfoDomaine(), 8)
//       (TypeModeSerialisation::mSerialise, &domaine, formatter);   // WriteInt64 of the 8 bytes

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/TypeInfo.h"
#include "values/temps/Domaine.h"

#include <QString>

namespace orv {

class TComparerDomaine : public TComparerDecl
{
public:
    // The order of the masked 64-bit numbers: the set holding the highest differing week is
    // the greater. Answers -1, 0 or 1.
    static int ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B);
    static int32_t ComparerDomaines(const void* a, const void* b);
    // The set holding the earliest differing week sorts first. Answers -1, 0 or 1.
    static int ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B);
    static int32_t ComparerDomainesCompat(const void* a, const void* b);

    // ComparerDomaines.
    static TComparateur_ GetComparateur();
};

// A week set is stored and sent as its 8 raw bytes, one little-endian 64-bit integer whose
// bit n is week n (WriteInt64 / ReadInt64, unmasked). A failed read leaves the set unchanged.
class TSerializerDomaine : public TSerializerDecl
{
public:
    static int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};

// Every week present, ascending, without runs: [1,2,5]; [] for the empty set. No reading of
// its own.
class TStringReprDomaine : public TStringReprDecl
{
public:
    QString ToStringRepr(const void* AContenu) const override;
    static const TStringReprDomaine& Instance();
};

// The descriptor of "TypeDomaine" (8 bytes), naming the three companions above.
const TTypeInfo* TypeInfoDomaine();

} // namespace orv

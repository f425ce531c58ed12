#pragma once
// Reading a value in memory through its type descriptor: its text and its equality with
// another value of the same type. Plain kinds are read with their stored width; strings,
// references and composite kinds by what they are in memory.

#include "core/serialisation/TypeInfo.h"

#include <QString>

namespace orv {

// Numbers in decimal, enumeration values by name, strings as they are, sets as [a,b],
// records as (field=value; ...). Raises for a kind it cannot read.
QString TexteValeurTypee(const void* AValeur, const TTypeInfo* AType);

// Whether two values of the type hold the same content.
bool ValeursTypeesEgales(const void* A, const void* B, const TTypeInfo* AType);

// An ordinal value (integer, character, enumeration) widened to 64 bits.
int64_t LireOrdinal(const void* AValeur, const TTypeInfo* AType);

} // namespace orv

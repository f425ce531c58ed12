#pragma once
// Declaring a value type to the registries by type at start-up. A type's comparer, serialiser
// and string representation are named by the attributes of its descriptor; the registries keep
// the answer of their first lookup of a type, including the size given with it. Looking every
// value type up once, from its module's initialiser and with its true storage size, fixes those
// answers before any generic code can ask with another size.

#include "core/serialisation/TypeInfo.h"

namespace orv {

void DeclarerTypeValeur(const TTypeInfo* AInfos);

// A record descriptor of ATaille bytes carrying the given attributes (comparer, serialiser,
// string representation); its fields are described by the caller when generic code needs them.
TTypeInfo EnregistrementTypeValeur(const QString& ANom, int32_t ATaille,
                                   std::vector<std::shared_ptr<const TCustomAttribute>> AAttributs);

} // namespace orv

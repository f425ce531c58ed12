#pragma once
// Origin of an establishment's base: built from scratch, or otherwise.

#include "core/serialisation/TypeInfo.h"

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeOrigineConstruction : uint8_t { OC_NouvelleBase = 0, OC_AUTRE = 1 };

// Writes "NouvelleBase" or "Autre" into AChaine; a value outside the enumeration (read from a
// damaged record) leaves AChaine as it was.
void OrigineConstructionEnChaine(TypeOrigineConstruction AOrigine, QString& AChaine);

// The descriptor of "TypeOrigineConstruction": an enumeration stored in one byte, which the
// registries by type compare as a byte.
const TTypeInfo* TypeInfoOrigineConstruction();

} // namespace orv

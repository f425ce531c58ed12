#pragma once
// The maker's products, as base files store them (the ordinal is the stored value). Declared at
// the bottom of the library because the application information and the stored formats both
// carry it.

#include <cstdint>

namespace orv {

enum class TypeProduitSarvex : uint8_t
{
    PSX_NONASSIGNE = 0,
    PSX_BRUMEX = 1,
    PSX_OZM = 2,
    PSX_LUMEREL = 3,
    PSX_OV = 4,             // this product
    PSX_BASEUTILISATEUR = 5, // the users file
    PSX_CSTEST = 6,
    PSX_OUTIL = 7,
};

} // namespace orv

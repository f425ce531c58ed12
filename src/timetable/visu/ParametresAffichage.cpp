/*
 * Converts the display set to a 32-bit value and back, lowest byte first, so a round trip keeps
 * all bits.
 */
#include "timetable/visu/ParametresAffichage.h"

namespace orv {

uint32_t ParametresAffichageEnCardinal(const TypeParametresAffichage& AParametres)
{
    uint32_t r = 0;
    // Bytes {0, 1, 0, 0} give 1 << 8 = 256.
    for (size_t i = 0; i < TypeParametresAffichage::Taille; ++i)
        r |= uint32_t(AParametres.Octets[i]) << (8 * i);
    return r;
}

TypeParametresAffichage CardinalEnParametresAffichage(uint32_t AValeur)
{
    TypeParametresAffichage r;
    for (size_t i = 0; i < TypeParametresAffichage::Taille; ++i)
        r.Octets[i] = uint8_t(AValeur >> (8 * i));
    return r;
}

} // namespace orv

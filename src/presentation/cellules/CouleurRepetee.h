#pragma once
// CouleurRepetee: the text colour of a key repeated from an outer level of a list grouped in
// levels (the missed courses by student and subject, the sent letters by class and student):
// halfway, channel by channel, between the cell's colour and the text colour that reads on it, so
// that it shows on any level colour without standing out. Colours are 0x00BBGGRR.
// Threads: any.

#include "controls/socle/Couleurs.h"

#include <cstdint>

namespace orv {

inline int32_t CouleurRepetee(int32_t AFond)
{
    const int32_t texte = CouleurTexteSurFond(AFond);
    int32_t r = 0;
    for (const int decalage : {0, 8, 16})
        r |= ((((AFond >> decalage) & 0xFF) + ((texte >> decalage) & 0xFF)) / 2) << decalage;
    return r;
}

} // namespace orv

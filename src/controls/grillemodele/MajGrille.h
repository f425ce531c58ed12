#pragma once
// TypeMajGrille: the refresh code every controller action answers; the view redraws what it
// names. Codes of several actions merge with FusionnerMajGrille, a complete rebuild winning.

#include <cstdint>

namespace orv {

enum class TypeMajGrille : uint8_t {
    cMajAucune,         // nothing
    cMajGabarits,       // the move and best-place templates
    cMajGabaritsEtFond, // the templates and the painted cells
    cMajFondGrille,     // the painted cells
    cMajBlocsEtFond,    // the blocks and the painted cells
    cMajLegendes,       // the legends
    cMajTousBlocs,      // every block
    cMajBlocSender,     // only the block that received the click
    cMajComplete        // rebuild everything
};

// The accumulated code after ANouveau: ANouveau replaces AAccumule when it is a code and either
// nothing was accumulated yet or it is a complete rebuild; a complete rebuild stays.
constexpr TypeMajGrille FusionnerMajGrille(TypeMajGrille AAccumule, TypeMajGrille ANouveau)
{
    if (AAccumule == TypeMajGrille::cMajComplete || ANouveau == TypeMajGrille::cMajAucune)
        return AAccumule;
    if (AAccumule == TypeMajGrille::cMajAucune || ANouveau == TypeMajGrille::cMajComplete)
        return ANouveau;
    return AAccumule;
}

} // namespace orv

#pragma once
// TLargeursCadreMessage: the widths a message frame beside a list (a letter template's letter, a
// sent letter, an SMS template's text) asks for, by width class of the display zone (1 to 7), and
// the two sets of the messaging frames: the letter's page and the narrower SMS text.
//
//   ATaille.setX(Largeurs.Pour(AInfo.IndiceLargeur));

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace orv {

struct TLargeursCadreMessage
{
    std::array<int32_t, 7> Largeurs{};

    // The width of that class; a class out of 1 to 7 reads as the nearest one.
    int32_t Pour(int AClasse) const { return Largeurs[size_t(std::clamp(AClasse, 1, int(Largeurs.size())) - 1)]; }
};

inline constexpr TLargeursCadreMessage LargeursCadreLettre{{560, 640, 720, 800, 880, 960, 1040}};
inline constexpr TLargeursCadreMessage LargeursCadreSMS{{360, 400, 440, 480, 520, 560, 600}};

} // namespace orv

#pragma once
// Typing a duration in place, over a rectangle of the owner, in the modal way of the other
// in-place inputs: true, and the duration in the caller's variable, when it was validated within
// the bounds. The duration and the bounds are in centi-hours with AEnCentiemes, else in minutes;
// the maximum is taken as 30,000,000 at most.

#include <cstdint>

class QRect;
class QWidget;

namespace orv {

inline constexpr int32_t DureeMaxSaisie = 30000000;

bool SaisirDuree(QWidget* AProprietaire, const QRect& ARect, bool AAutoSelect, bool AEnCentiemes,
                 int32_t ATailleBordure, int32_t AMin, int32_t AMax, int32_t& ADuree);

} // namespace orv

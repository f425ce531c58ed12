#pragma once
// Messages raised by the object model library.

namespace orv {

inline constexpr const char* MsgDoublonsNonAutorises = "Doublons non autorisés";
inline constexpr const char* MsgIndiceHorsLimites = "Indice de liste hors limites (%1)";

} // namespace orv

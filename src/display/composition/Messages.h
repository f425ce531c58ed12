#pragma once

namespace orv::msg_composition {

inline constexpr const char* TitreExceptionChangement = "Exception lors du changement de l'affichage";

} // namespace orv::msg_composition

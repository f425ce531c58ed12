#pragma once
// Messages of the printing platform.

namespace orv {

inline constexpr const char* KMsgAucunConvertisseurCourant =
    "Aucun convertisseur d'unités n'est publié : les pages ne sont pas en cours de génération.";

} // namespace orv

#pragma once
// Texts of the institution settings pages that are not read from the language module.

#include <QString>

namespace orv::parametresetablissement {

// The site service of the open base cannot be reached (no base open, or its services gone).
inline QString MsgServiceSitesAbsent() { return QStringLiteral("Le service des sites n'est pas disponible."); }

} // namespace orv::parametresetablissement

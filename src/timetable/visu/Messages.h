#pragma once
// The texts of the display queries that are the program's own resource strings (translated
// through the program module; identifiers 62700 to 62799).

#include "runtime/traduction/ResourceString.h"

#include <QString>

namespace orv {

ORV_RESOURCESTRING(Visu_RS_EnseignantInconnu, 62700, "Enseignant inconnu")
// %s: the course time an absence covers ("2h00").
ORV_RESOURCESTRING(Visu_RS_SoitDeCours, 62701, "soit %s de cours")
ORV_RESOURCESTRING(Visu_RS_AucuneAbsence, 62702, "Aucune absence")
// %s: the start, %s: the end of an absence.
ORV_RESOURCESTRING(Visu_RS_DebutEtFin, 62703, "%s %s")
ORV_RESOURCESTRING(Visu_RS_Absence, 62704, "Absence")
ORV_RESOURCESTRING(Visu_RS_Et, 62705, "et")

// %1: the index asked for.
inline QString MsgIndiceListeHorsLimites()
{
    return QStringLiteral("Indice de liste hors limites (%1)");
}

} // namespace orv

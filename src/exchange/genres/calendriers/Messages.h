#pragma once
// The texts of the calendars' kind: the column headers written to files and the titles the
// dialogs show, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(GenresCalendriers_RS_ColNUMERO, 66500, "NUMERO")
ORV_RESOURCESTRING(GenresCalendriers_RS_ColNOM, 66501, "NOM")
ORV_RESOURCESTRING(GenresCalendriers_RS_ColPERIODE, 66502, "PERIODECAL")
ORV_RESOURCESTRING(GenresCalendriers_RS_ColDOMAINE, 66503, "PERIODE")
ORV_RESOURCESTRING(GenresCalendriers_RS_AffNUMERO, 66530, "N° de calendrier")
ORV_RESOURCESTRING(GenresCalendriers_RS_AffNOM, 66531, "Nom")
ORV_RESOURCESTRING(GenresCalendriers_RS_AffPERIODE, 66532, "Période - Calendrier")
ORV_RESOURCESTRING(GenresCalendriers_RS_AffDOMAINE, 66533, "Période - Semaines")
ORV_RESOURCESTRING(GenresCalendriers_RS_SixiemePeriode, 66560,
                   "Le calendrier \"%1\" compte déjà cinq périodes : la période \"%2\" n'a pas de place.")

} // namespace orv

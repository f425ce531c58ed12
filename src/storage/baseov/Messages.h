#pragma once
// Messages of the stored timetable base.

#include <QString>

namespace orv::stockagebaseov {

// %s: the version of the base.
inline const QString MsgVersionNonLisible = QStringLiteral(
    "Cette base (version %s) ne peut pas être lue : enregistrez-la d'abord avec une version 8.0 du logiciel.");
inline const QString MsgBaseXiNonOV = QStringLiteral("La base attachée n'est pas une base d'emploi du temps.");

} // namespace orv::stockagebaseov

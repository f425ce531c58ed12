#pragma once
// Messages of the walkers over the open timetable base.

#include <QString>

namespace orv {

inline const QString MsgAucuneBaseOuverte = QStringLiteral("Aucune base n'est ouverte");

} // namespace orv

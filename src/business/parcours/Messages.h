#pragma once
// Messages of the walkers over a timetable base.

#include <QString>

namespace orv {

inline const QString MsgAucuneBaseOuverte = QStringLiteral("Aucune base n'est ouverte");

} // namespace orv

#pragma once
// Texts of the call, calendar and public-holiday services.

#include <QString>

namespace orv::servicescalendrier {

inline QString MsgAffectationCalendrierParDefaut()
{
    return QStringLiteral("Pour modifier le calendrier par défaut, vous devez désigner le nouveau.");
}

} // namespace orv::servicescalendrier

/*
 * Looks a rank up in the list of open bases; a base of another type at that rank is refused like a
 * missing one.
 */
#include "selftest/basexml/BaseOVDeRang.h"

#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>

namespace orv {

TBaseXiOV& BaseOVDeRang(uint32_t AIBase)
{
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(AIBase));
    if (!base)
        throw EInvalidOperation(QStringLiteral("Aucune base de planning au rang %1").arg(AIBase));
    return *base;
}

} // namespace orv

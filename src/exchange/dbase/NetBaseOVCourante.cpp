/*
 * Narrows the program's current base to the timetable class, keeping "no base open" (null) apart
 * from "a base of another class" (an exception).
 */
#include "exchange/dbase/NetBaseOVCourante.h"

#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Exception.h"
#include "storage/baseov/NetBaseOV.h"

namespace orv {

TNetBaseOV* DonnerNetBaseOVCourante()
{
    INetBase* base = DonnerNetBaseCourante();
    if (base == nullptr)
        return nullptr;
    auto* baseOV = dynamic_cast<TNetBaseOV*>(base);
    if (baseOV == nullptr)
        throw EInvalidCast(QStringLiteral("La base ouverte n'est pas une base d'emploi du temps"));
    return baseOV;
}

} // namespace orv

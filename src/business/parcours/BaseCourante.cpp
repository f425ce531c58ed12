/*
 * Turns the current base pointer into a reference that callers need not test, throwing when it is
 * null.
 */
#include "business/parcours/BaseCourante.h"

#include "business/parcours/Messages.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TBaseXiOV& BaseOVCourante()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        throw EExceptionAucuneBaseOuverte(MsgAucuneBaseOuverte);
    return *base;
}

} // namespace orv

/*
 * Asks for the current base at each call and turns a null answer into an exception, so callers
 * receive a reference they need not test.
 */
#include "selftest/charge/BaseTestsCharge.h"

#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TBaseXiOV& BaseTestsCharge()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        throw Exception(QStringLiteral("Pas de base ouverte"));
    return *base;
}

} // namespace orv

#pragma once
// The open timetable base the business rules work on (DonnerBaseXiOVCourante): BaseOVCourante
// raises EExceptionAucuneBaseOuverte when no base is open, so that no rule reads a null table.

#include "platform/rtl/Exception.h"

namespace orv {

class TBaseXiOV;

ORV_DECLARER_EXCEPTION(EExceptionAucuneBaseOuverte, Exception)

TBaseXiOV& BaseOVCourante();

} // namespace orv

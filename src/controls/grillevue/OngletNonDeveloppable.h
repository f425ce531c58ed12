#pragma once
// EOngletNonDeveloppable: a tab group whose model cannot show its tabs side by side in a grid of
// their own (no expanded model named, or course records that cannot be copied).

#include "platform/rtl/Exception.h"

namespace orv {

ORV_DECLARER_EXCEPTION(EOngletNonDeveloppable, Exception)

} // namespace orv

#pragma once
// EDBError: the error of the dBase file model: a field looked up by name that the file lacks or
// that is of another kind, a field declared beyond what a dBase III file can hold, a file read
// back that is not such a table.

#include "platform/rtl/Exception.h"

namespace orv {

ORV_DECLARER_EXCEPTION(EDBError, Exception)

} // namespace orv

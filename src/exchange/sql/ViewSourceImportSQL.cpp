/*
 * Narrows the lent source to its SQL type by a checked cast, giving null for any other type.
 */
#include "exchange/sql/ViewSourceImportSQL.h"

#include "exchange/sql/SourceImportSQL.h"

namespace orv {

TViewSourceImportSQL::TViewSourceImportSQL() = default;

TViewSourceImportSQL::~TViewSourceImportSQL() = default;

TSourceImportSQL* TViewSourceImportSQL::SourceSQL() const { return dynamic_cast<TSourceImportSQL*>(FSource); }

} // namespace orv

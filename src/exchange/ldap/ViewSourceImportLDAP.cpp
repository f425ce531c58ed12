/*
 * Defines the view's constructor and destructor and its typed access to the source, null for
 * another type.
 */
#include "exchange/ldap/ViewSourceImportLDAP.h"

#include "exchange/ldap/SourceImportLDAP.h"

namespace orv {

TViewSourceImportLDAP::TViewSourceImportLDAP() = default;

TViewSourceImportLDAP::~TViewSourceImportLDAP() = default;

TSourceImportLDAP* TViewSourceImportLDAP::SourceLDAP() const { return dynamic_cast<TSourceImportLDAP*>(FSource); }

} // namespace orv

#pragma once
// The in-memory table of class T (or of a class derived from it) in the base of a stored table,
// for the translation of its references; none without a base or such a table.

#include "data/basexi/BaseXi.h"

namespace orv {

template <class T>
T* TableDeBase(TBaseXi* ABaseXi)
{
    return ABaseXi ? static_cast<T*>(ABaseXi->TableDeriveeDe(MetaClasseDe<T>())) : nullptr;
}

} // namespace orv

#pragma once
// Test helper: structural equality of two property trees (same names in the same order, equal
// values, sub-trees compared level by level).

#include "core/proprietes/Proprietes.h"

namespace orv::test {

inline bool ArbresEgaux(const TProprietes& A, const TProprietes& B)
{
    if (A.NbProprietes() != B.NbProprietes())
        return false;
    for (int i = 0; i < A.NbProprietes(); ++i) {
        QString na, nb;
        TypeValeurProp va, vb;
        A.GetPropNumero(i, na, va);
        B.GetPropNumero(i, nb, vb);
        if (na != nb || va.TypeProp != vb.TypeProp)
            return false;
        if (va.TypeProp == TypeTypeProp::tvProprietes) {
            if (!ArbresEgaux(*va.VProprietes, *vb.VProprietes))
                return false;
        } else if (!ValeursEgales(va, vb)) {
            return false;
        }
    }
    return true;
}

} // namespace orv::test

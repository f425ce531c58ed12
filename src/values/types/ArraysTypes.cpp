/*
 * Declares the typed arrays of ArraysTypes.h in the meta-information registry with a single call.
 */
#include "values/types/ArraysTypes.h"

namespace orv {

void DeclarerClassesArrays()
{
    // TArrayOfCardinal must come before TArrayOfNumero: they share an element type, and the first
    // array declared for a type becomes its linked array class.
    TArrayOfCardinal::DeclarerMetaInfoClasse();
    TArrayOfNumero::DeclarerMetaInfoClasse();
    TArrayOfInteger::DeclarerMetaInfoClasse();
    TArrayOfInt64::DeclarerMetaInfoClasse();
    TArrayOfString::DeclarerMetaInfoClasse();
    TArrayOfObject::DeclarerMetaInfoClasse();
    TArrayOfClass::DeclarerMetaInfoClasse();
    TArrayOfBooleen::DeclarerMetaInfoClasse();
    TArrayOfDomaine::DeclarerMetaInfoClasse();
}

} // namespace orv

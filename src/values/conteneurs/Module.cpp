/*
 * Registers the index table and array result classes once, after starting the serialisation
 * module.
 */
#include "values/conteneurs/Module.h"

#include "core/objet/MetaInfo.h"
#include "core/serialisation/Module.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/conteneurs/TableauIndices.h"

namespace orv {

void InitialiserModule_values_conteneurs()
{
    static bool fait = false;
    if (fait)
        return;
    // Set before the calls below, so a nested call returns at once.
    fait = true;
    InitialiserModule_core_serialisation();
    EnregistrerClasse<TTableauIndices>();
    EnregistrerClasse<TResultatOperationTableau>();
}

} // namespace orv

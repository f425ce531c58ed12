// Start-up of the typed values library: explicit, in dependency order, once.

#include "values/types/Module.h"

#include "core/serialisation/Module.h"
#include "values/conteneurs/Module.h"
#include "values/temps/Module.h"
#include "values/types/ArraysTypes.h"
#include "values/types/Parametres.h"
#include "values/types/SerialisateurParametre.h"
#include "values/types/Serializable.h"

namespace orv {

void InitialiserModule_values_types()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_serialisation();
    InitialiserModule_values_temps();
    InitialiserModule_values_conteneurs();

    // Parametre*: the first class declared for a value type stays its parameter class.
    DeclarerClassesParametres();
    // ArrayOf*: an element type already linked to an array class keeps its link.
    DeclarerClassesArrays();
    // Descriptions of service-call parameters and their serialisers.
    DeclarerClassesSerialisateursParametre();
    // Serialisable objects with parameters: the base class, made by name like its descendants.
    EnregistrerClasse<TSerializable>();
}

} // namespace orv

// Start-up of the serialisation library: explicit, in dependency order, once.

#include "core/serialisation/Module.h"

#include "core/objet/MetaInfo.h"
#include "core/objet/Module.h"
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/FSElements.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/NetException.h"

namespace orv {

void InitialiserModule_core_serialisation()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_objet();

    // FSComplet, FSElements
    EnregistrerClasse<TFSComplet>();
    EnregistrerClasse<TFSElements>();
    // ExceptionSerialisable, Resultat, Erreur, NetException
    EnregistrerClasse<EExceptionSerialisable>();
    EnregistrerClasse<TResultat>();
    EnregistrerClasse<EResultat>();
    EnregistrerClasse<EResultatAnnulation>();
    EnregistrerClasse<TErreur>();
    EnregistrerClasse<TErreurAnnulation>();
    DeclarerExceptionsNet();
    // FluxSerialisable
    EnregistrerClasse<TFluxSerialisable>();
    // BaseComparer, BaseSerializer (BaseStringRepr registers nothing)
    TInfosGlobalesComparateurs::Initialiser();
    TInfosGlobalesSerialiseurs::Initialiser();
}

} // namespace orv

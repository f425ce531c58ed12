// Start-up of the external files library: explicit, in dependency order, once.

#include "domain/fichierexterne/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/services/Module.h"
#include "data/xi/Module.h"
#include "domain/fichierexterne/ResultatFichierExterne.h"

namespace orv {

void InitialiserModule_domain_fichierexterne()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_data_services();
    InitialiserModule_data_xi();
    // The file results cross serialised boundaries: their class is known by name.
    EnregistrerClasse<TResultatFichierExterne>();
}

} // namespace orv

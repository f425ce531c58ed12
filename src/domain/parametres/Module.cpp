// Start-up of the parameter blocks library: explicit, in dependency order, once.

#include "domain/parametres/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/sql/Module.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "values/types/Module.h"

namespace orv {

void InitialiserModule_domain_parametres()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_values_types();
    InitialiserModule_data_sql();

    EnregistrerClasse<TParametresConfiguration>();
    EnregistrerClasse<TParametresStatutProfesseur>();
}

} // namespace orv

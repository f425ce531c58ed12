// Start-up of the timetable's parameter blocks: explicit, in dependency order, once.

#include "timetable/parametres/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/basexi/Module.h"
#include "domain/temps/Module.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"

namespace orv {

// Declared by hand rather than through an include, so the name and namespace must match the
// definition the linker finds.
void InitialiserModule_runtime_options();

void InitialiserModule_timetable_parametres()
{
    static bool initialise = false;
    if (initialise)
        return;
    // The flag goes up before the work, so a routine below that led back here would return at once
    // instead of recursing.
    initialise = true;

    // The lower libraries start first, because the classes registered next derive from and refer
    // to their types.
    InitialiserModule_domain_temps();
    InitialiserModule_data_basexi();
    InitialiserModule_runtime_options();

    EnregistrerClasse<TParametresLibelleHeure>();
    EnregistrerClasse<TParametresDemiPension>();
    EnregistrerClasse<TParametresSite>();
    EnregistrerClasse<TParametresEtablissementEntete>();
    EnregistrerClasse<TParametresModificationTraduction>();
    EnregistrerClasse<TParametresParametresTaches>();
    DeclarerResourceStringsLibelleHeure();
}

} // namespace orv

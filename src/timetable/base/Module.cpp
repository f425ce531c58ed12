// Start-up of the timetable base: explicit, in dependency order, once.

#include "timetable/base/Module.h"

#include "data/acces/Module.h"
#include "data/utilisateurs/ApplicationOVBase.h"
#include "data/utilisateurs/Module.h"
#include "domain/cours/Module.h"
#include "domain/cursus/Module.h"
#include "domain/documents/Module.h"
#include "domain/eleves/Module.h"
#include "domain/etablissements/Module.h"
#include "domain/fichierexterne/Module.h"
#include "domain/matieres/Module.h"
#include "domain/messages/Module.h"
#include "domain/parametres/Module.h"
#include "domain/referentiel/Module.h"
#include "domain/reservations/Module.h"
#include "domain/ressources/Module.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/Module.h"

namespace orv {

void InitialiserModule_timetable_base()
{
    static bool initialise = false;
    // The flag makes later calls return at once, so several test suites can call this and the
    // factory is installed a single time.
    if (initialise)
        return;
    // Set before the calls below, so a start-up that led back here would return instead of
    // looping.
    initialise = true;

    // The data modules start before the domain ones, and timetable_parametres comes last; a module
    // added here belongs after those it depends on.
    InitialiserModule_data_utilisateurs();
    InitialiserModule_data_acces();
    InitialiserModule_domain_parametres();
    InitialiserModule_domain_referentiel();
    InitialiserModule_domain_matieres();
    InitialiserModule_domain_ressources();
    InitialiserModule_domain_cours();
    InitialiserModule_domain_cursus();
    InitialiserModule_domain_fichierexterne();
    InitialiserModule_domain_messages();
    InitialiserModule_domain_documents();
    InitialiserModule_domain_eleves();
    InitialiserModule_domain_etablissements();
    InitialiserModule_domain_reservations();
    InitialiserModule_timetable_parametres();

    // A factory rather than an object: a new manager is made at each call, so two applications do
    // not share one.
    TApplicationOVBase::DefinirFabriqueMajGlobalesTablesXi(
        [] { return IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()); });
}

} // namespace orv

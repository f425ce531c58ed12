// Start-up of the stored course tables: explicit, in dependency order, once; registers their
// stored layouts.

#include "storage/cours/Module.h"

#include "domain/cours/Module.h"
#include "domain/eleves/Module.h"
#include "domain/matieres/Module.h"
#include "storage/base/Module.h"
#include "storage/cours/NetAbsenceEleve.h"
#include "storage/cours/NetCours.h"
#include "storage/cours/NetDisponibiliteCours.h"
#include "storage/cours/NetMemoCours.h"
#include "storage/cours/NetModeleCours.h"
#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetProtectionCours.h"
#include "storage/cours/NetRegroupementCours.h"
#include "storage/cours/NetRelationCours.h"
#include "storage/cours/NetTypologieCours.h"
#include "storage/utilisateurs/Module.h"

namespace orv {

// Later calls return at once, so several modules may name this one as a dependency without
// registering the layouts twice.
void InitialiserModule_storage_cours()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here through a dependency returns
    // instead of recursing.
    initialise = true;

    // The modules this one rests on start first; the layouts registered after them belong to
    // tables that refer to courses, subjects and students.
    InitialiserModule_storage_base();
    InitialiserModule_storage_utilisateurs();
    InitialiserModule_domain_matieres();
    InitialiserModule_domain_cours();
    InitialiserModule_domain_eleves();
    // One call for each group of stored layouts; a new stored table of this directory needs its
    // own call here.
    EnregistrerDispositionsTypologieCours();
    EnregistrerDispositionsPonderation();
    EnregistrerDispositionsCours();
    EnregistrerDispositionsRelationsCours();
    EnregistrerDispositionsMemoCours();
    EnregistrerDispositionsRegroupementCours();
    EnregistrerDispositionsDisponibiliteCours();
    EnregistrerDispositionsModeleCours();
    EnregistrerDispositionsProtectionsCours();
    EnregistrerDispositionsAbsencesEtAppels();
}

} // namespace orv

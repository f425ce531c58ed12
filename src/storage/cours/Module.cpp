// Start-up of the stored course tables: explicit, in dependency order, once; registers their
// stored layouts.

#include "storage/cours/Module.h"

#include "domain/cours/Module.h"
#include "domain/eleves/Module.h"
#include "storage/base/Module.h"
#include "storage/cours/NetAbsenceEleve.h"
#include "storage/cours/NetCours.h"
#include "storage/cours/NetDisponibiliteCours.h"
#include "storage/cours/NetMemoCours.h"
#include "storage/cours/NetModeleCours.h"
#include "storage/cours/NetProtectionCours.h"
#include "storage/cours/NetRegroupementCours.h"
#include "storage/cours/NetRelationCours.h"

namespace orv {

void InitialiserModule_storage_cours()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_storage_base();
    InitialiserModule_domain_cours();
    InitialiserModule_domain_eleves();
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

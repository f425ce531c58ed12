// Start-up of the stored reference tables: explicit, in dependency order, once; registers their
// stored layouts.

#include "storage/referentiel/Module.h"

#include "domain/cursus/Module.h"
#include "domain/etablissements/Module.h"
#include "domain/ressources/Module.h"
#include "storage/base/Module.h"
#include "storage/referentiel/ApportMatiere.h"
#include "storage/referentiel/NetCalendrier.h"
#include "storage/referentiel/NetEtablissement.h"
#include "storage/referentiel/NetFamille.h"
#include "storage/referentiel/NetLibellesRessources.h"
#include "storage/referentiel/NetPartition.h"
#include "storage/referentiel/NetRelationProfesseurDiplome.h"
#include "storage/referentiel/NetSite.h"
#include "storage/referentiel/NetStatutProfesseur.h"
#include "storage/utilisateurs/Module.h"

namespace orv {

// Brings up the modules this one depends on, then lets each reference table register the layouts
// of its stored records. The five module calls come before the nine registrations, and a repeated
// call does nothing, so several modules may each ask for this start-up.
void InitialiserModule_storage_referentiel()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so a call that comes back here through one of those modules
    // returns at once instead of recursing without end.
    initialise = true;

    InitialiserModule_storage_base();
    InitialiserModule_storage_utilisateurs();
    InitialiserModule_domain_ressources();
    InitialiserModule_domain_cursus();
    InitialiserModule_domain_etablissements();
    EnregistrerDispositionsStatutProfesseur();
    EnregistrerDispositionsRelationProfesseurDiplome();
    EnregistrerDispositionsLibellesRessources();
    EnregistrerDispositionsPartitions();
    EnregistrerDispositionsSites();
    EnregistrerDispositionsCalendriers();
    EnregistrerDispositionsEtablissements();
    EnregistrerDispositionsFamilles();
    EnregistrerDispositionsApportsAnciens();
}

} // namespace orv

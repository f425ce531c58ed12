// Start-up of the import report and the error statuses: explicit, in dependency order, once.

#include "exchange/rapport/Module.h"

#include "core/objet/MetaInfo.h"
#include "core/serialisation/Module.h"
#include "exchange/moteur/Module.h"
#include "exchange/rapport/ErreurStatut.h"
#include "exchange/rapport/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsRapportImport()
{
    TModulesProcessus::DeclarerResourceStrings({
        &ImportAvecRapport_RS_ImportAucuneDonneeTraitee,
        &ImportAvecRapport_RS_ImportAutreDonneeTraitee,
        &ImportAvecRapport_RS_ImportAutresDonneesTraitees,
        &ImportAvecRapport_RS_ImportUneLigneIgnoree,
        &ImportAvecRapport_RS_ImportPlusieursLignesIgnorees,
        &ImportAvecRapport_RS_ImportUneLigneEnErreur,
        &ImportAvecRapport_RS_ImportPlusieursLignesEnErreurs,
    });
}

void InitialiserModule_exchange_rapport()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_exchange_moteur();
    InitialiserModule_core_serialisation();
    DeclarerResourceStringsRapportImport();
    // ErreurStatut: a result that crosses the client-server boundary is made again by its name.
    EnregistrerClasse<TErreurStatut>();
}

} // namespace orv

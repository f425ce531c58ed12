// Start-up of the network orders, commands and service list library: explicit, in dependency
// order, once.

#include "data/reseau/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/donnees/Module.h"
#include "data/reseau/CommandeModification.h"
#include "data/reseau/Interlocuteur.h"
#include "data/reseau/ModesSerialisation.h"
#include "data/reseau/OrdreReseau.h"
#include "data/reseau/ProxyServiceInvocable.h"

namespace orv {

void InitialiserModule_data_reseau()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_donnees();

    // ModesSerialisation
    EnregistrerClasse<TFSModeRequete>();
    EnregistrerClasse<TFSModeReponse>();
    EnregistrerClasse<TFSTraceInfoInvocation>();
    EnregistrerClasse<TFSFichierCommandes>();
    EnregistrerClasse<TFSFichierCommandesPlusFormat>();
    EnregistrerClasse<TFSFichierCommandesAvantArticleNetXiSerialise>();
    // Interlocuteur: the local party exists before any base is opened.
    EnregistrerClasse<TInterlocuteurLocal>();
    TGestionnaireInterlocuteurs::InterlocuteurLocal();
    // OrdreReseau
    EnregistrerClasse<TOrdreIdentifiantConnexion>();
    EnregistrerClasse<TCommandeReseauComposee>();
    EnregistrerClasse<TNotificationsReseau>();
    // CommandeModification: the aliases under which base files name the commands.
    MetaInfoAliasCommandeArticle();
    MetaInfoAliasCommandeParametre();
    // ProxyServiceInvocable
    EnregistrerClasse<TProxyServiceLocal>();
}

} // namespace orv

// Start-up of the database object library: explicit, in dependency order, once.

#include "data/base/Module.h"

#include "runtime/application/ApplicationCommuneSarvex.h"
#include "core/objet/MetaInfo.h"
#include "core/serialisation/NetException.h"
#include "data/base/AvertissementEcriture.h"
#include "data/base/CommandeModificationArticle.h"
#include "data/base/CommandeModificationParametreBase.h"
#include "data/base/ModeCommit.h"
#include "data/base/ResultatsBase.h"
#include "data/basexi/Module.h"
#include "data/fichier/Module.h"
#include "data/reseau/Module.h"
#include "data/sql/Module.h"
#include "values/types/ParametresBase.h"

namespace orv {

void InitialiserModule_runtime_application();

void InitialiserModule_data_base()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_runtime_application();
    InitialiserModule_data_basexi();
    InitialiserModule_data_reseau();
    InitialiserModule_data_fichier();
    InitialiserModule_data_sql();

    DeclarerExceptionsNet();
    // ResultatsBase
    EnregistrerClasse<TResultatBase>();
    EnregistrerClasse<TResultatBaseOperationTable>();
    EnregistrerClasse<TResultatBaseArticleInexistant>();
    EnregistrerClasse<TResultatBaseInfosIndex>();
    EnregistrerClasse<TResultatBaseCreationImpossible>();
    EnregistrerClasse<TResultatBaseCleDejaTenue>();
    EnregistrerClasse<TResultatBaseModificationImpossible>();
    EnregistrerClasse<TResultatBaseSuppressionImpossible>();
    EnregistrerClasse<TResultatBaseArticleParDefaut>();
    // AvertissementEcriture: a save's warnings cross to the client with its result.
    EnregistrerClasse<TAvertissementEcriture>();
    // CommandeModificationArticle: the carrier of an article (written without its class in
    // base files, by name elsewhere).
    EnregistrerClasse<TArticleNetXiSerialise>();
    // Commands: base files name them by their aliases "MA" and "MP".
    TCommandeModification::DeclarerCommande(MetaClasseDe<TCommandeModificationArticle>(),
                                            MetaInfoAliasCommandeArticle().get());
    TCommandeModification::DeclarerCommande(MetaClasseDe<TCommandeModificationParametreBase>(),
                                            MetaInfoAliasCommandeParametre().get());
    TParametresBase::DeclarerClassesParametres();
    // ModeCommit: registered by the application when it starts.
    TApplicationCommuneSarvex::DefinirFabriqueModeCommit(&CreerModeCommitApplication);
}

} // namespace orv

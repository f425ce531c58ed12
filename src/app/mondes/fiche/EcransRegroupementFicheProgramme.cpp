/*
 * Lets the grouping commands ask for a group name and mark a resource as extracted. Marking needs
 * both an open base and its user's settings, and is silently skipped otherwise.
 */
#include "app/mondes/fiche/EcransRegroupementFicheProgramme.h"

#include "platform/rtl/Possede.h"
#include "screens/cours/amenagement/SaisieNomGroupe.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/ExtractionRessources.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

QString TEcransRegroupementFicheProgramme::SaisirNomGroupe(const QString& ANomInitial)
{
    // The orv:: prefix is required: the method of the same name hides the free function inside the
    // class.
    return orv::SaisirNomGroupe(ANomInitial, nullptr);
}

void TEcransRegroupementFicheProgramme::MarquerRessourceExtraite(uint32_t ARessource)
{
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    if (base == nullptr || parametres == nullptr)
        return;
    // Must stay alive until the marking is done, since the context is built on the object it owns.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    // Marking one resource uses none of the state the extraction commands keep between them.
    TEtatExtraction etat;
    const TContexteExtraction contexte{*base, *client, FEcrans, FSemaines, etat};
    TExtractionRessources(contexte).MarquerRessourceExtraite(ARessource, true);
}

} // namespace orv

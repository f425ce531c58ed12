/*
 * Builds a cursus context from the settings of the base's user, lends it to the caller's action
 * for the length of that call, and drops it on return.
 */
#include "app/mondes/cours/ContexteCursusProgramme.h"

#include "business/parcours/BaseCourante.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>

namespace orv {

void SurContexteCursusProgramme(TBaseXiOV& ABase, const std::function<void(const TContexteCursus&)>& AAction)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (parametres == nullptr)
        return;
    // Kept in a local because the context is given only *client: the client has to live until the
    // action returns.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    // The table is looked up at each call. A missing net base or table counts as visible, so a
    // cursus is hidden only when a table exists and its filter refuses it.
    TContexteCursus contexte{ABase, *client, [&ABase](uint32_t ACursus) {
                                 auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
                                 const TVisibiliteElements* v =
                                     net ? TableVisibiliteElements(*net, TypeElementVisible::Cursus) : nullptr;
                                 return v == nullptr || v->EstVisibleSelonFiltrage(ACursus);
                             }};
    AAction(contexte);
}

} // namespace orv

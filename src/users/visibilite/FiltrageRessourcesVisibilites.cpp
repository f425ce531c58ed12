/*
 * Forwards each filter question unchanged to the TVisibilites held by reference, which must
 * outlive this object.
 */
#include "users/visibilite/FiltrageRessourcesVisibilites.h"

#include "users/visibilite/Visibilites.h"

namespace orv {

bool TFiltrageRessourcesVisibilites::RessourceEstVisibleSelonFiltrage(uint32_t ANumeroRessource)
{
    return FVisibilites.RessourceEstVisibleSelonFiltrageAvecClasse(ANumeroRessource);
}

} // namespace orv

/*
 * Makes the planning display section and hands it out as its interface, owned by the returned
 * pointer.
 */
#include "app/mondes/grille/SectionsParametresGrille.h"

#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"

namespace orv {

std::shared_ptr<ISectionParametresUtilisateur> CreerSectionInfosAfficheesPlanning()
{
    return std::make_shared<TSectionInfosAfficheesPlanning>();
}

} // namespace orv

/*
 * Builds one set of lists at the first call, shared by later callers.
 */
#include "users/services/ChangementsBaseUtilisateurs.h"

namespace orv {

TChangementsBaseUtilisateurs& ChangementsBaseUtilisateurs()
{
    static TChangementsBaseUtilisateurs listes;
    return listes;
}

} // namespace orv

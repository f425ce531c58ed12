/*
 * The default source stores the two lookup functions themselves, so each call asks afresh.
 */
#include "services/copiesutilisateurs/SourceUtilisateurs.h"

#include "users/base/AccesBaseUtilisateurs.h"

namespace orv {

TSourceUtilisateurs TSourceUtilisateurs::Ouverte()
{
    return {&DonnerBaseUtilisateurs, &DonnerNumeroProfilServeurCourant};
}

} // namespace orv

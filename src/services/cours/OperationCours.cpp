/*
 * Names the user operation; callers hold the returned notifier in a local declared before their
 * transactions, so it outlives them.
 */
#include "services/cours/OperationCours.h"

#include "timetable/base/BaseXiOV.h"
#include "users/base/OuvertureOperation.h"

namespace orv {

IPtr<INotifieurDebutFinOperationCours> NommerOperationCours(TServiceOV& AService, TypeOperationUtilisateur ACode)
{
    TBaseXiOV* base = AService.BaseXiOV();
    // An empty notifier stops nothing: callers never dereference it, so their work still runs.
    if (ACode == TypeOperationUtilisateur::TO_OperationNulle || !base || !base->XiCours())
        return {};
    return TOuvertureOperation::SetOperationUtilisateurConnecte(ACode, base->XiCours(), base->XiCopieUtilisateur());
}

} // namespace orv

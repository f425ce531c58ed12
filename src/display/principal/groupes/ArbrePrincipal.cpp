/*
 * Fills the root with its four work groups; their constructors create the tabs from the context.
 * The order of the Creer calls is the order of the groups in the root.
 */
#include "display/principal/groupes/ArbrePrincipal.h"

#include "display/principal/groupes/GroupeDeTravailAbsences.h"
#include "display/principal/groupes/GroupeDeTravailEtatsRecapitulatifs.h"
#include "display/principal/groupes/GroupeDeTravailMessages.h"
#include "display/principal/groupes/GroupeDeTravailPlannings.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

namespace {

// The root owns the work group; one whose identifier is already there is dropped.
template <class T>
void Creer(TGroupesDeTravail& ARacine, const char* AID, const IMondeArbrePrincipal& AContexte)
{
    auto groupe = FairePossede<T>(&ARacine, QString::fromLatin1(AID), AContexte);
    // Parent tells whether the root took the group: if so, release leaves it to the root,
    // otherwise the local owner destroys it on return.
    if (groupe->Parent() == &ARacine)
        groupe.release();
}

} // namespace

void RemplirArbrePrincipal(TGroupesDeTravail& ARacine, const IMondeArbrePrincipal& AContexte)
{
    Creer<TGroupeDeTravailPlannings>(ARacine, "PLANNINGS", AContexte);
    Creer<TGroupeDeTravailEtatsRecapitulatifs>(ARacine, "ETATS", AContexte);
    Creer<TGroupeDeTravailAbsences>(ARacine, "ABSENCES", AContexte);
    Creer<TGroupeDeTravailMessages>(ARacine, "COURRIERSSMS", AContexte);
}

} // namespace orv

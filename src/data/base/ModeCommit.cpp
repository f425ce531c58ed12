/*
 * Supplies a default commit mode that answers false, and asks the registered mode on behalf of
 * callers, taking an absent one as false too.
 */
#include "data/base/ModeCommit.h"

#include "runtime/application/ApplicationCommuneSarvex.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

namespace {

class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit
{
public:
    ORV_INTERFACES(TObjetInterfacable, IModeCommit)
    bool CommitSansCommandes() override { return false; }
};

} // namespace

IPtr<IInterface> CreerModeCommitApplication()
{
    // The temporary keeps the new object alive until the returned pointer holds it.
    return IPtr<IInterface>(static_cast<IModeCommit*>(CreerPartage<TModeCommitApplication>().get()));
}

bool CommitSansCommandes()
{
    IPtr<IModeCommit> mode = DonnerExtension<IModeCommit>();
    return mode && mode->CommitSansCommandes();
}

} // namespace orv

#pragma once
// TServiceBaseUtilisateurs: the base of the users-base services. A service is created counted
// over the users base's service list and registers its interface there (visibility 16); it keeps
// the users base and the change lists it fires, neither owned. The services check no functional
// right (the screens decide who may call them); every check of an operation comes before its
// write, so a refused operation changes nothing.

#include "data/services/ServicesBase.h"

namespace orv {

class TBaseXiUtilisateursOV;
struct TChangementsBaseUtilisateurs;
struct TGUID;

class TServiceBaseUtilisateurs : public TServicesBaseTransactionnel
{
public:
    // AChangements: the program's change lists when none is given.
    TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateursOV* ABase,
                             TChangementsBaseUtilisateurs* AChangements = nullptr);

protected:
    // Registers this service under the interface's GUID, visibility 16.
    void EnregistrerService(const TGUID& AIID);
    // Runs AOperation in a transaction of its own: committed when it returns, rolled back when
    // it raises (and the exception goes on).
    template <class F>
    void DansTransaction(F AOperation)
    {
        IPtr<ITransactionBase> t = CreerTransaction(false);
        try {
            AOperation();
        } catch (...) {
            t->Rollback();
            throw;
        }
        t->Commit();
    }

    TBaseXiUtilisateursOV* FBaseXiUTI;
    TChangementsBaseUtilisateurs* FChangements;
};

} // namespace orv

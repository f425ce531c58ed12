#pragma once
// The transaction of a base as the client-server layer sees it: the base's transactions are
// built with the database object; what is declared here is the part the service list, the
// annex-data managers and the requests use.
//
//   IPtr<ITransactionBase> t = base->CreerTransaction(false);
//   ... t->Commit();   // or t->Rollback()

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

namespace orv {

struct ITransactionBase : virtual IInterface
{
    ORV_INTERFACE("{546A8A3A-880D-4B15-93F6-B26F6E4A7162}")
    virtual void Rollback() = 0;
    virtual void Commit() = 0;
    // A nested level: a simulation when this one is.
    virtual IPtr<ITransactionBase> CreerSousTransaction() = 0;
    // The parent level, nothing at the top.
    virtual IPtr<ITransactionBase> GetTransactionMere() = 0;
    virtual bool GetPourSimulation() = 0;
};

struct IBaseTrans : virtual IInterface
{
    ORV_INTERFACE("{D26669F3-AF62-4241-9580-573F64AC5927}")
    virtual IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
    // The innermost open transaction, nothing when none is open.
    virtual IPtr<ITransactionBase> GetTransactionCourante() = 0;
    virtual bool EnSimulation() = 0;
};

} // namespace orv

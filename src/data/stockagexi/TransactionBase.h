#pragma once
// The transactions of a base. The database object implements them: a transaction collects the
// modification commands of its changes and, at the outermost commit, writes them to the base
// file; a rollback throws them away and restores the in-memory tables. Transactions nest (a
// sub-transaction ends before its parent) and may be simulations, during which changes create
// no command and publish nothing. The in-memory base, the service list, the annex-data managers
// and the requests all see them through these two interfaces.
//
//   IPtr<ITransactionBase> t = base->CreerTransaction(false);
//   ... t->Commit();   // or t->Rollback()

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/stockagexi/ObjetTransactionnel.h"
#include "platform/rtl/Possede.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace orv {

class TCommandeModification;

struct ITransactionBase : virtual IInterface
{
    ORV_INTERFACE("{546A8A3A-880D-4B15-93F6-B26F6E4A7162}")
    virtual void Rollback() = 0;
    virtual void Commit() = 0;
    // A nested level: a simulation when this one is.
    virtual IPtr<ITransactionBase> CreerSousTransaction() = 0;
    // Attaches supplementary data (owned by the transaction), told of the commit or rollback.
    virtual void AddInfos(std::vector<Possede<TInfosTransactionSupplementaire>> AInfos) = 0;
    // The first attached object of that name (case-sensitive), none when absent.
    virtual TInfosTransactionSupplementaire* GetInfos(const QString& ANom) = 0;
    // Takes the commands, in order (the vector is left empty): they belong to the transaction.
    virtual void AddCommandes(std::vector<Possede<TCommandeModification>>& ACommandes) = 0;
    // The enclosing transaction, none at the top.
    virtual IPtr<ITransactionBase> GetTransactionMere() = 0;
    virtual bool GetPourSimulation() = 0;
};

struct IBaseTrans : virtual IInterface
{
    ORV_INTERFACE("{D26669F3-AF62-4241-9580-573F64AC5927}")
    virtual IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
    // The innermost open transaction, none when none is open.
    virtual IPtr<ITransactionBase> GetTransactionCourante() = 0;
    virtual bool EnSimulation() = 0;
};

} // namespace orv

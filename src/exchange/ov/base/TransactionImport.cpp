#include "exchange/ov/base/TransactionImport.h"

#include "data/basexi/BaseXi.h"
#include "data/stockagexi/TransactionBase.h"

#include <utility>

namespace orv {

TTransactionImport::TTransactionImport() = default;

TTransactionImport::~TTransactionImport()
{
    Annuler();
}

void TTransactionImport::Ouvrir(TBaseXi* ABase)
{
    Annuler();
    if (ABase && ABase->BaseTrans())
        FTransaction = ABase->CreerTransaction(false);
}

void TTransactionImport::Valider()
{
    // Handed out first: a commit that raises has ended the transaction all the same.
    if (IPtr<ITransactionBase> t = std::exchange(FTransaction, nullptr))
        t->Commit();
}

void TTransactionImport::Annuler() noexcept
{
    IPtr<ITransactionBase> t = std::exchange(FTransaction, nullptr);
    if (!t)
        return;
    try {
        t->Rollback();
    } catch (...) {
        // The rollback ended the transaction whatever it raised; the run's own failure is what
        // the caller is told.
    }
}

} // namespace orv

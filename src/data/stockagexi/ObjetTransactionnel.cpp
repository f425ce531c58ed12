/*
 * Saves an object's state lazily across nested transactions and forwards the same calls to a
 * registry of such objects. A begin only raises a counter; AvantModification turns the pending
 * begins into one backup at the head of a chain, innermost first. Commit and Rollback close the
 * innermost level, using up pending begins before they touch a backup.
 */
#include "data/stockagexi/ObjetTransactionnel.h"
#include "platform/rtl/Possede.h"

namespace orv {

// With 2 begins pending, the new backup carries 1 and the object 0, so NiveauTransaction still
// gives 2.
void TObjetTransactionnel::AvantModification()
{
    if (FNbDemandesTransactions == 0)
        return;
    Possede<TSauvegarde> s = SauverEtat();
    // The begins pending beyond the first belong to the backup's level and end with it.
    s->FNbDemandesTransactions = FNbDemandesTransactions - 1;
    s->FBackup = std::move(FBackup);
    FBackup = std::move(s);
    FNbDemandesTransactions = 0;
}

void TObjetTransactionnel::Commit()
{
    if (FNbDemandesTransactions > 0) {
        --FNbDemandesTransactions;
        return;
    }
    if (!FBackup)
        return;
    if (FBackup->FNbDemandesTransactions > 0) {
        --FBackup->FNbDemandesTransactions;
        return;
    }
    // The current state stays, and the next backup in the chain still holds its older copy, so an
    // outer rollback also undoes what was committed here.
    Possede<TSauvegarde> jete = std::move(FBackup);
    LibererBackup(*jete);
    FBackup = std::move(jete->FBackup);
}

void TObjetTransactionnel::Rollback()
{
    if (FNbDemandesTransactions > 0) {
        --FNbDemandesTransactions;
        return;
    }
    if (!FBackup) {
        Reinitialiser();
        return;
    }
    Possede<TSauvegarde> s = std::move(FBackup);
    RestaurerEtat(*s);
    // Begins merged into this backup are still open: they become pending again, and the next
    // change saves a new copy.
    FNbDemandesTransactions = s->FNbDemandesTransactions;
    FBackup = std::move(s->FBackup);
    LibererBackup(*s);
}

int32_t TObjetTransactionnel::NiveauTransaction() const
{
    int32_t n = FNbDemandesTransactions;
    for (const TSauvegarde* s = FBackup.get(); s; s = s->FBackup.get())
        n += s->FNbDemandesTransactions + 1;
    return n;
}

void TCollectionSingletonsTransactionnels::Enregistrer(std::type_index AClasse,
                                                       Possede<TObjetTransactionnel> AObjet)
{
    for (auto& [classe, objet] : FObjets)
        if (classe == AClasse) {
            // The earlier object is destroyed, so pointers to it dangle; the new one takes its
            // place in the order.
            objet = std::move(AObjet);
            return;
        }
    FObjets.emplace_back(AClasse, std::move(AObjet));
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Chercher(std::type_index AClasse) const
{
    for (const auto& [classe, objet] : FObjets)
        if (classe == AClasse)
            return objet.get();
    return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser()
{
    for (auto& e : FObjets)
        e.second->Initialiser();
}

void TCollectionSingletonsTransactionnels::InitTransaction()
{
    for (auto& e : FObjets)
        e.second->InitTransaction();
}

void TCollectionSingletonsTransactionnels::Commit()
{
    for (auto& e : FObjets)
        e.second->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback()
{
    for (auto& e : FObjets)
        e.second->Rollback();
}

} // namespace orv

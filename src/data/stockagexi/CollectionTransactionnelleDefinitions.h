#pragma once
// The definitions of the transactional collection templates (CollectionTransactionnelle.h).
// Included by the one source of each library that instantiates them for values of its own,
// after an extern template declaration in that library's header:
//
//   // header:  extern template class TListe_Transactionnelle<TMaValeur>;
//   // source:  #include "data/stockagexi/CollectionTransactionnelleDefinitions.h"
//   //          template class TListe_Transactionnelle<TMaValeur>;
//
// The collection, its journal and the list must all three be instantiated.

#include "data/stockagexi/CollectionTransactionnelle.h"
#include "data/stockagexi/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

namespace orv {

template <class V, class S>
TJournalRollback<V, S>::~TJournalRollback()
{
    // The kept arrays of the snapshots still held; the entries go with the blocks.
    for (const TNiveau& n : FNiveaux)
        delete n.Stockage;
}

template <class V, class S>
typename TJournalRollback<V, S>::TEntree* TJournalRollback<V, S>::Pousser(TypeGenreRollback AGenre)
{
    auto* e = new (Allouer()) TEntree{AGenre, 0, 0, V(), FOp};
    FOp = e;
    return e;
}

template <class V, class S>
bool TJournalRollback<V, S>::AjouterOp(TypeGenreRollback AGenre, int32_t APosition, int32_t APosition2, V AValeur)
{
    if (!FNiveaux.empty() && FNiveaux.back().Snapshot)
        return false;
    TEntree* e = Pousser(AGenre);
    e->FPosition = APosition;
    e->FPosition2 = APosition2;
    e->FValeur = AValeur;
    return true;
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::InitTrans()
{
    if (!FJournal)
        FJournal = FairePossede<TJournalRollback<V, S>>();
    FJournal->FNiveaux.push_back({FJournal->FOp, nullptr, nullptr});
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::Commit()
{
    if (!Journalise())
        return;
    TJournalRollback<V, S>& j = *FJournal;
    const typename TJournalRollback<V, S>::TNiveau niveau = j.FNiveaux.back();
    j.FNiveaux.pop_back();
    if (j.FNiveaux.empty()) {
        delete niveau.Stockage;
        FJournal.reset();
        return;
    }
    if (niveau.Snapshot) {
        typename TJournalRollback<V, S>::TNiveau& parent = j.FNiveaux.back();
        if (!parent.Snapshot) {
            parent.Snapshot = niveau.Snapshot;
            parent.Stockage = niveau.Stockage;
        } else {
            // The parent's own snapshot covers it: its kept array is of no further use, and its
            // entry, newer than the parent's snapshot, is dropped unread by the parent's rollback.
            delete niveau.Stockage;
            --j.FNbBackups;
        }
    }
    // The committed level's entries stay in the chain, undone with the parent's.
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::Rollback()
{
    if (!Journalise())
        return;
    TJournalRollback<V, S>& j = *FJournal;
    typename TJournalRollback<V, S>::TNiveau niveau = j.FNiveaux.back();
    j.FNiveaux.pop_back();
    auto* e = j.FOp;
    if (niveau.Snapshot) {
        // The snapshot covers everything the level did after it.
        while (e != niveau.Snapshot) {
            auto* suivant = e->FSuivant;
            j.Liberer(e);
            e = suivant;
        }
    }
    // Undone straight on the storage: nothing of the undo is recorded.
    while (e != niveau.Debut) {
        auto* suivant = e->FSuivant;
        switch (e->FGenre) {
        case TypeGenreRollback::opInsert:
            FStockage.Insert(e->FPosition, e->FValeur);
            break;
        case TypeGenreRollback::opDel:
            FStockage.Delete(e->FPosition);
            break;
        case TypeGenreRollback::opMove: {
            const V v = FStockage.Delete(e->FPosition);
            FStockage.Insert(e->FPosition2, v);
            break;
        }
        case TypeGenreRollback::opRestore:
            // Only the level's snapshot keeps an array: an inner level's was dropped when it
            // was committed under this one's.
            if (e == niveau.Snapshot && niveau.Stockage) {
                FStockage.swap(*niveau.Stockage);
                delete niveau.Stockage;
                niveau.Stockage = nullptr;
                --j.FNbBackups;
            }
            break;
        case TypeGenreRollback::opSet:
            FStockage.Set(e->FPosition, e->FValeur);
            break;
        }
        j.Liberer(e);
        e = suivant;
    }
    j.FOp = niveau.Debut;
    if (j.FNiveaux.empty())
        FJournal.reset();
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::Clear()
{
    if (Journalise()) {
        auto garde = FairePossede<S>();
        if (FJournal->AjouterOp(TypeGenreRollback::opRestore, FStockage.Count())) {
            garde->swap(FStockage);
            typename TJournalRollback<V, S>::TNiveau& niveau = FJournal->FNiveaux.back();
            niveau.Snapshot = FJournal->FOp;
            niveau.Stockage = garde.release();
            ++FJournal->FNbBackups;
        } else {
            // The level's snapshot already covers this array: its memory goes now.
            garde->swap(FStockage);
        }
        return;
    }
    FStockage.Vider();
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::InsererInterne(int32_t APosition, V AValeur)
{
    if (APosition < 0 || APosition > Count())
        throw EListError(MsgPositionHorsCollection.arg(APosition));
    FStockage.Insert(APosition, AValeur);
    if (Journalise())
        FJournal->AjouterOp(TypeGenreRollback::opDel, APosition);
}

template <class V, class S>
V TCollection_Transactionnelle<V, S>::SupprimerInterne(int32_t APosition)
{
    if (APosition < 0 || APosition >= Count())
        throw EListError(MsgPositionHorsCollection.arg(APosition));
    const V v = FStockage.Delete(APosition);
    if (Journalise())
        FJournal->AjouterOp(TypeGenreRollback::opInsert, APosition, 0, v);
    return v;
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::DeplacerInterne(int32_t ADe, int32_t AVers)
{
    if (ADe < 0 || ADe >= Count())
        throw EListError(MsgPositionHorsCollection.arg(ADe));
    if (AVers < 0 || AVers >= Count())
        throw EListError(MsgPositionHorsCollection.arg(AVers));
    if (ADe == AVers)
        return;
    const V v = FStockage.Delete(ADe);
    FStockage.Insert(AVers, v);
    if (Journalise())
        FJournal->AjouterOp(TypeGenreRollback::opMove, AVers, ADe);
}

template <class V, class S>
V TCollection_Transactionnelle<V, S>::EcrireInterne(int32_t APosition, V AValeur)
{
    if (APosition < 0 || APosition >= Count())
        throw EListError(MsgPositionHorsCollection.arg(APosition));
    const V ancienne = FStockage.At(APosition);
    FStockage.Set(APosition, AValeur);
    if (Journalise())
        FJournal->AjouterOp(TypeGenreRollback::opSet, APosition, 0, ancienne);
    return ancienne;
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::AffecterInterne(const std::vector<V>& AValeurs)
{
    Clear();
    // Inside a level the copy is covered by the snapshot Clear made.
    FStockage.Affecter(AValeurs);
}

} // namespace orv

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

namespace orv {

template <class V, class S>
TJournalRollback<V, S>::~TJournalRollback()
{
    // The kept arrays of the snapshots still held.
    for (TEntree* e = FOp; e; e = e->FSuivant)
        if (e->FGenre == TypeGenreRollback::opRestore)
            delete e->FStockage;
}

template <class V, class S>
typename TJournalRollback<V, S>::TEntree* TJournalRollback<V, S>::Pousser(TypeGenreRollback AGenre)
{
    auto* e = new (Allouer()) TEntree{AGenre, 0, 0, V(), FOp, nullptr, nullptr, nullptr};
    FOp = e;
    return e;
}

template <class V, class S>
void TJournalRollback<V, S>::LibererEntree(TEntree* AEntree)
{
    if (AEntree->FGenre == TypeGenreRollback::opRestore)
        delete AEntree->FStockage;
    Liberer(AEntree);
}

template <class V, class S>
bool TJournalRollback<V, S>::AjouterOp(TypeGenreRollback AGenre, int32_t APosition, int32_t APosition2, V AValeur)
{
    if (AGenre != TypeGenreRollback::opNewTrans && FTransactionCourante && FTransactionCourante->FSnapshot)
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
        FJournal = std::make_unique<TJournalRollback<V, S>>();
    auto* marqueur = FJournal->Pousser(TypeGenreRollback::opNewTrans);
    marqueur->FMarqueurPrecedent = FJournal->FTransactionCourante;
    FJournal->FTransactionCourante = marqueur;
    ++FJournal->FNbTrans;
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::Commit()
{
    if (!Journalise())
        return;
    TJournalRollback<V, S>& j = *FJournal;
    --j.FNbTrans;
    auto* marqueur = j.FTransactionCourante;
    if (j.FNbTrans == 0) {
        FJournal.reset();
        return;
    }
    auto* parent = marqueur->FMarqueurPrecedent;
    if (marqueur->FSnapshot) {
        if (!parent->FSnapshot) {
            parent->FSnapshot = marqueur->FSnapshot;
        } else {
            // The parent's own snapshot covers it: its kept array is of no further use.
            delete marqueur->FSnapshot->FStockage;
            marqueur->FSnapshot->FStockage = nullptr;
            --j.FNbBackups;
        }
        marqueur->FSnapshot = nullptr;
    }
    j.FTransactionCourante = parent;
    if (j.FOp == marqueur) {
        // The level recorded nothing: its marker would only lengthen the parent's chain, so a
        // run of empty inner levels costs what they change (nothing), not a marker each.
        j.FOp = marqueur->FSuivant;
        j.Liberer(marqueur);
        return;
    }
    // The committed level's entries stay in the chain, undone with the parent's.
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::Rollback()
{
    if (!Journalise())
        return;
    TJournalRollback<V, S>& j = *FJournal;
    --j.FNbTrans;
    auto* marqueur = j.FTransactionCourante;
    auto* e = j.FOp;
    if (marqueur->FSnapshot) {
        // The snapshot covers everything the level did after it.
        while (e != marqueur->FSnapshot) {
            auto* suivant = e->FSuivant;
            j.LibererEntree(e);
            e = suivant;
        }
    }
    // Undone straight on the storage: nothing of the undo is recorded.
    while (e != marqueur) {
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
            if (e->FStockage) {
                FStockage.swap(*e->FStockage);
                if (marqueur->FSnapshot == e)
                    marqueur->FSnapshot = nullptr;
                --j.FNbBackups;
            }
            break;
        case TypeGenreRollback::opSet:
            FStockage.Set(e->FPosition, e->FValeur);
            break;
        case TypeGenreRollback::opNewTrans:
            // The marker of an inner level committed earlier.
            break;
        }
        j.LibererEntree(e);
        e = suivant;
    }
    if (j.FNbTrans == 0) {
        j.FOp = nullptr;
        j.Liberer(marqueur);
        FJournal.reset();
        return;
    }
    j.FOp = marqueur->FSuivant;
    j.FTransactionCourante = marqueur->FMarqueurPrecedent;
    j.Liberer(marqueur);
}

template <class V, class S>
void TCollection_Transactionnelle<V, S>::Clear()
{
    if (Journalise()) {
        auto garde = std::make_unique<S>();
        if (FJournal->AjouterOp(TypeGenreRollback::opRestore, FStockage.Count())) {
            garde->swap(FStockage);
            FJournal->FOp->FStockage = garde.release();
            FJournal->FTransactionCourante->FSnapshot = FJournal->FOp;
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

#pragma once
// Transactional collections: arrays of values that come back exactly to an earlier state when a
// transaction level is rolled back. While a level is open every change records its inverse in an
// undo journal; emptying records the whole former array once (the level's snapshot), after which
// the level records nothing more for that collection. Levels nest: a committed level's entries
// stay in the journal as part of its parent's undo. The levels themselves are kept beside the
// entries (where each began, its snapshot), so that a level costs no entry: a long operation
// made of many small nested levels keeps a journal the size of its changes alone.
//
//   TListe_Transactionnelle<uint32_t> l;
//   l.InitTrans();
//   l.Append(7); l.Insert(0, 3); l.Delete(1);
//   l.Rollback();                      // l is as before InitTrans
//
// Outside transactions there is no journal and changes cost nothing more than the array's.
//
// The values live in a storage: TSequenceParBlocs (runs of values, for the sorted lists and sets
// that grow by insertion anywhere) or TStockagePlat (one array, for the article list of a table,
// read by position on every lookup).

#include "data/stockagexi/AllocateurParBloc.h"
#include "data/stockagexi/SequenceParBlocs.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// Kinds of journal entries, each the inverse of the change that recorded it.
enum class TypeGenreRollback : uint8_t {
    opInsert,   // a deletion at a position: insert the value back
    opDel,      // an insertion: delete at the position
    opMove,     // a move from p1 to p2, kept as (p2, p1): move back
    opRestore,  // an emptying: the whole former array, kept by its level
    opSet       // an overwrite: the former value kept
};

template <class V, class S>
class TCollection_Transactionnelle;

// The undo journal of one collection: a chain of entries, newest first, allocated by blocks, and
// the stack of the open levels.
template <class V, class S>
class TJournalRollback : public TAllocateurParBloc
{
public:
    struct TEntree
    {
        TypeGenreRollback FGenre;
        int32_t FPosition;
        int32_t FPosition2;
        V FValeur;
        TEntree* FSuivant; // next older entry
    };

    TJournalRollback() : TAllocateurParBloc(int32_t(sizeof(TEntree)), 3, int32_t(alignof(TEntree))) {}
    ~TJournalRollback() override;

    // Records an entry; refused (false, nothing recorded) when the current level already has a
    // snapshot, which covers every later change of the level.
    bool AjouterOp(TypeGenreRollback AGenre, int32_t APosition, int32_t APosition2 = 0, V AValeur = V());

    int32_t NbBackups() const { return FNbBackups; }
    int32_t NbTrans() const { return static_cast<int32_t>(FNiveaux.size()); }

private:
    friend class TCollection_Transactionnelle<V, S>;

    // An open level: the newest entry when it began (its own entries are those above it), and
    // its snapshot, if any: the opRestore entry and the former array it keeps (owned).
    struct TNiveau
    {
        TEntree* Debut = nullptr;
        TEntree* Snapshot = nullptr;
        S* Stockage = nullptr;
    };

    TEntree* Pousser(TypeGenreRollback AGenre);

    int32_t FNbBackups = 0;
    TEntree* FOp = nullptr;
    std::vector<TNiveau> FNiveaux;
};

template <class V, class S>
class TCollection_Transactionnelle
{
public:
    TCollection_Transactionnelle() = default;
    virtual ~TCollection_Transactionnelle() = default;
    TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
    TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

    int32_t Count() const { return FStockage.Count(); }
    V Get(int32_t APosition) const { return FStockage.At(APosition); }
    V operator[](int32_t APosition) const { return FStockage.At(APosition); }

    // Opens a level (creates the journal at the first one).
    void InitTrans();
    // Ends the innermost level keeping its changes; nothing without an open level.
    void Commit();
    // Ends the innermost level undoing its changes; nothing without an open level.
    void Rollback();
    // Number of open levels.
    int32_t NiveauxOuverts() const { return FJournal ? FJournal->NbTrans() : 0; }
    // Snapshots held by the journal (for tests of the journal's bookkeeping).
    int32_t NbSnapshots() const { return FJournal ? FJournal->NbBackups() : 0; }
    // Entries held by the journal, markers included (same use).
    int32_t NbEntreesJournal() const { return FJournal ? FJournal->NbElemsAlloues() : 0; }

    // Empties the collection (inside a level: the former array becomes the level's snapshot,
    // once).
    void Clear();
    std::vector<V> Items() const { return FStockage.Valeurs(); }
    bool IsEqual(const std::vector<V>& AValeurs) const { return Items() == AValeurs; }
    // The first position from ADebut whose value does not come before what AAvant looks for,
    // over values sorted for it (TSequenceParBlocs::PremiereNonAvant).
    template <class P>
    int32_t PremiereNonAvant(int32_t ADebut, P AAvant) const
    {
        return FStockage.PremiereNonAvant(ADebut, AAvant);
    }
    // Keeps the first ACapacite values at most; not journalled.
    void Grow(int32_t ACapacite) { FStockage.Tronquer(ACapacite); }

protected:
    void InsererInterne(int32_t APosition, V AValeur);
    V SupprimerInterne(int32_t APosition);
    void DeplacerInterne(int32_t ADe, int32_t AVers);
    V EcrireInterne(int32_t APosition, V AValeur);
    void AffecterInterne(const std::vector<V>& AValeurs);

    bool Journalise() const { return FJournal && FJournal->NbTrans() > 0; }

    S FStockage;
    Possede<TJournalRollback<V, S>> FJournal;
};

// An ordered list.
template <class V, class S = TSequenceParBlocs<V>>
class TListe_Transactionnelle : public TCollection_Transactionnelle<V, S>
{
public:
    void Append(V AValeur) { this->InsererInterne(this->Count(), AValeur); }
    void Insert(int32_t APosition, V AValeur) { this->InsererInterne(APosition, AValeur); }
    void MovePos(int32_t ADe, int32_t AVers) { this->DeplacerInterne(ADe, AVers); }
    // The value removed.
    V Delete(int32_t APosition) { return this->SupprimerInterne(APosition); }
    // Overwrites a position; answers the former value.
    V Set(int32_t APosition, V AValeur) { return this->EcrireInterne(APosition, AValeur); }
    void Assign(const std::vector<V>& AValeurs) { this->AffecterInterne(AValeurs); }
};

// A sorted set of unsigned 32-bit values without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<uint32_t, TSequenceParBlocs<uint32_t>>
{
public:
    // False (and nothing changes) when the value is present.
    bool Add(uint32_t AValeur);
    bool Contains(uint32_t AValeur) const;
    // The position of the value, or -(insertion position + 1) when absent.
    int32_t Find(uint32_t AValeur) const;
    bool Remove(uint32_t AValeur);
    // Removes the value at a position.
    uint32_t Delete(int32_t APosition) { return SupprimerInterne(APosition); }
    // Replaces the values by an ascending array (repeats skipped); raises ERangeError on a value
    // lower than its predecessor, and then changes nothing.
    void AssignSorted(const std::vector<uint32_t>& AValeurs);
    uint32_t Dernier() const { return Get(Count() - 1); }
};

extern template class TJournalRollback<uint32_t, TSequenceParBlocs<uint32_t>>;
extern template class TCollection_Transactionnelle<uint32_t, TSequenceParBlocs<uint32_t>>;
extern template class TListe_Transactionnelle<uint32_t, TSequenceParBlocs<uint32_t>>;
extern template class TJournalRollback<void*, TStockagePlat<void*>>;
extern template class TCollection_Transactionnelle<void*, TStockagePlat<void*>>;
extern template class TListe_Transactionnelle<void*, TStockagePlat<void*>>;

} // namespace orv

#pragma once
// TTransactionImport: the one transaction an import run keeps its changes of a base in. Each
// change the kind makes goes through a service, which opens its own transaction: inside this one
// it becomes a child, so that a service's refusal undoes that change alone (the other lines stay
// imported), while the commit at the end writes the whole import to the base's file at once, one
// flush instead of one per change, and a run that fails undoes every line.
//
//   FTransaction.Ouvrir(base);    // CommencerModifications
//   ... the lines ...
//   FTransaction.Valider();       // ValiderModifications
//   FTransaction.Annuler();       // AnnulerModifications: nothing after Valider
//
// A base without transactions (some test bases), or no base, opens nothing and each change then
// commits on its own.

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
struct ITransactionBase;

class TTransactionImport
{
public:
    TTransactionImport();
    TTransactionImport(const TTransactionImport&) = delete;
    TTransactionImport& operator=(const TTransactionImport&) = delete;
    // A transaction still open is undone.
    ~TTransactionImport();

    // Opens the transaction on ABase (a child of the one open there, if any); a transaction left
    // open by an earlier run is undone first.
    void Ouvrir(TBaseXi* ABase);
    // Commits it; what the commit raises (the base's file refused the write) goes on.
    void Valider();
    // Rolls it back; never raises.
    void Annuler() noexcept;
    bool EstOuverte() const { return FTransaction != nullptr; }

private:
    IPtr<ITransactionBase> FTransaction;
};

} // namespace orv

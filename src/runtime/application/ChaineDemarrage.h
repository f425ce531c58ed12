#pragma once
// The process-wide chain of start-up checks. A unit that must check something before the program
// runs (the language module is there, the cryptographic provider opens) adds its procedure from
// its module initialiser; each link first runs the links added before it, then its own check, so
// the checks run in the order their units were initialised. A check that fails raises, which
// stops the chain and the initialisation of the application object.
//
//   TChaineDemarrage::Ajouter(&VerifierModuleDeRessources);
//   TChaineDemarrage::Executer();   // by the application object's first Initialize

#include <functional>

namespace orv {

class TChaineDemarrage
{
public:
    TChaineDemarrage() = delete;

    using TProcedure = std::function<void()>;

    // The new link keeps the procedure that was in the slot and runs it first.
    static void Ajouter(TProcedure AProcedure);
    // Runs the whole chain (nothing when empty); an exception of a link goes to the caller.
    static void Executer();
    // The same, unless the chain already ran to its end in this process.
    static void ExecuterUneFois();
    // The procedure in the slot, or an empty one; Remplacer puts back a kept slot and forgets
    // that the chain ran (tests).
    static TProcedure Courante();
    static void Remplacer(TProcedure AProcedure);
};

} // namespace orv

/*
 * Keeps the start-up procedures as one nested function in which a new link first calls the
 * previous ones, so they run in order of addition and an exception stops the rest.
 */
#include "runtime/application/ChaineDemarrage.h"

#include <utility>

namespace orv {

namespace {
bool GExecutee = false;

TChaineDemarrage::TProcedure& Slot()
{
    // Built on first use, so static initializers elsewhere can add links.
    static TChaineDemarrage::TProcedure slot;
    return slot;
}
} // namespace

void TChaineDemarrage::Ajouter(TProcedure AProcedure)
{
    TProcedure precedente = std::move(Slot());
    Slot() = [precedente = std::move(precedente), procedure = std::move(AProcedure)] {
        if (precedente)
            precedente();
        if (procedure)
            procedure();
    };
}

void TChaineDemarrage::Executer()
{
    // A copy: a link may add another one while the chain runs.
    const TProcedure chaine = Slot();
    if (chaine)
        chaine();
}

void TChaineDemarrage::ExecuterUneFois()
{
    if (GExecutee)
        return;
    Executer();
    // Set only after success: a chain that raised runs again next time.
    GExecutee = true;
}

TChaineDemarrage::TProcedure TChaineDemarrage::Courante()
{
    return Slot();
}

void TChaineDemarrage::Remplacer(TProcedure AProcedure)
{
    Slot() = std::move(AProcedure);
    GExecutee = false;
}

} // namespace orv

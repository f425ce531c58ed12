/*
 * Holds the process-wide pointer to the solver's environment and falls back to a default object
 * when none is installed.
 */
#include "solver/placement/EnvironnementSolveur.h"

#include "platform/system/MessagesEnAttente.h"
#include "solver/contexte/ContexteMaster.h"

namespace orv {

namespace {

TEnvironnementSolveurParDefaut& EnvironnementParDefautSolveur()
{
    static TEnvironnementSolveurParDefaut e;
    return e;
}

// Not owned: an installed object must outlive its use here.
IEnvironnementSolveur* GEnvironnementSolveur = nullptr;

} // namespace

TypePonderationsCalculateur TEnvironnementSolveurParDefaut::PonderationsCalculateur()
{
    return TContexteMasterOV::PonderationsParDefaut();
}

// The qualified call reaches the namespace function; unqualified, the name would find this method
// and recurse.
void TEnvironnementSolveurParDefaut::TraiterMessagesEnAttente()
{
    ::orv::TraiterMessagesEnAttente();
}

IEnvironnementSolveur& DonnerEnvironnementSolveur()
{
    return GEnvironnementSolveur ? *GEnvironnementSolveur : EnvironnementParDefautSolveur();
}

void DefinirEnvironnementSolveur(IEnvironnementSolveur* AEnvironnement)
{
    GEnvironnementSolveur = AEnvironnement;
}

uint8_t FlagsEtatsVerrouillage(const TypeEnsembleEtatCours& AEtats)
{
    // Only states held in the set's first byte reach the flags.
    return AEtats.Octets[0];
}

} // namespace orv

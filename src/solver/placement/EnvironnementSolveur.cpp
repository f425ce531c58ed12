#include "solver/placement/EnvironnementSolveur.h"

#include "solver/contexte/ContexteMaster.h"

namespace orv {

namespace {

TEnvironnementSolveurParDefaut& EnvironnementParDefautSolveur()
{
    static TEnvironnementSolveurParDefaut e;
    return e;
}

IEnvironnementSolveur* GEnvironnementSolveur = nullptr;

} // namespace

TypePonderationsCalculateur TEnvironnementSolveurParDefaut::PonderationsCalculateur()
{
    return TContexteMasterOV::PonderationsParDefaut();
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
    return AEtats.Octets[0];
}

} // namespace orv

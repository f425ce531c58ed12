#include "rules/tri/MondeTriCours.h"

namespace orv {

namespace {

IEnvironnementTriCours*& EnvironnementInstalleTriCours()
{
    static IEnvironnementTriCours* environnement = nullptr;
    return environnement;
}

} // namespace

IEnvironnementTriCours* EnvironnementTriCours()
{
    return EnvironnementInstalleTriCours();
}

void DefinirEnvironnementTriCours(IEnvironnementTriCours* AEnvironnement)
{
    EnvironnementInstalleTriCours() = AEnvironnement;
}

} // namespace orv

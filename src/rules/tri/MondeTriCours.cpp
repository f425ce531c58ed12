/*
 * Holds one pointer shared by the whole process, null until DefinirMondeTriCours stores one; the
 * object is neither copied nor deleted here.
 */
#include "rules/tri/MondeTriCours.h"

namespace orv {

namespace {

IMondeTriCours*& EnvironnementInstalleTriCours()
{
    static IMondeTriCours* environnement = nullptr;
    return environnement;
}

} // namespace

IMondeTriCours* MondeTriCours()
{
    return EnvironnementInstalleTriCours();
}

void DefinirMondeTriCours(IMondeTriCours* AEnvironnement)
{
    EnvironnementInstalleTriCours() = AEnvironnement;
}

} // namespace orv

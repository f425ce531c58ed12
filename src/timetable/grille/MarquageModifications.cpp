/*
 * Counts nested suspensions in one static counter; stamping is allowed while it is 0, and lifting
 * more often than suspending leaves it at 0.
 */
#include "timetable/grille/MarquageModifications.h"

namespace orv {

namespace {

uint32_t& CompteurSuspensionMarquage()
{
    static uint32_t compteur = 0;
    return compteur;
}

} // namespace

void AutoriserMarquageModifications(bool AAutoriser)
{
    uint32_t& c = CompteurSuspensionMarquage();
    if (!AAutoriser)
        ++c;
    else if (c > 0)
        --c;
}

bool MarquageModificationsAutorise()
{
    return CompteurSuspensionMarquage() == 0;
}

void ReinitialiserMarquageModifications()
{
    CompteurSuspensionMarquage() = 0;
}

} // namespace orv

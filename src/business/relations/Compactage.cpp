/*
 * Keeps a count of nested holds in one static, so compacting stays suspended until every taking
 * has been given back.
 */
#include "business/relations/Compactage.h"

namespace orv {

namespace {

uint32_t& CompteurVerrouillageCompactage()
{
    static uint32_t compteur = 0;
    return compteur;
}

} // namespace

void VerrouillerCompactage()
{
    ++CompteurVerrouillageCompactage();
}

void DeverrouillerCompactage()
{
    uint32_t& c = CompteurVerrouillageCompactage();
    // At 0 an unsigned decrement would wrap to 4294967295 and leave the lock held.
    if (c > 0)
        --c;
}

bool CompactageVerrouille()
{
    return CompteurVerrouillageCompactage() != 0;
}

uint32_t NiveauVerrouillageCompactage()
{
    return CompteurVerrouillageCompactage();
}

void ReinitialiserVerrouillageCompactage()
{
    CompteurVerrouillageCompactage() = 0;
}

} // namespace orv

/*
 * Carries out the two steps of a language change, skipping either one whose target is absent.
 */
#include "runtime/application/NotifiableLangueImages.h"

#include "controls/socle/CacheImages.h"

namespace orv {

TNotifiableLangueImages::TNotifiableLangueImages(std::function<void()> ARecreerTraitements)
    : FRecreerTraitements(std::move(ARecreerTraitements))
{
}

bool TNotifiableLangueImages::ChangementDeLanguePossible(HMODULE /*AModule*/)
{
    return true;
}

void TNotifiableLangueImages::EffectuerChangementDeLangue(HMODULE /*AModule*/)
{
    // The cache goes first: emptied after the callback, it would lose the treatments just
    // registered.
    if (IGestionCacheImages* cache = DonnerGestionCacheImages())
        cache->ViderCache();
    if (FRecreerTraitements)
        FRecreerTraitements();
}

} // namespace orv

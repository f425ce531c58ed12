/*
 * Keeps the ordered list behind the typed events; each entry gets a number from a growing counter,
 * by which a running invocation checks that an entry of its snapshot is still listed.
 */
#include "core/objet/MulticastEvent.h"

#include <algorithm>

namespace orv {

TMulticastEventCommun::~TMulticastEventCommun()
{
    *FVivant = false;
}

int32_t TMulticastEventCommun::AjouterHandler(const void* ACode, void* AObjet)
{
    FHandlers.push_back({ACode, AObjet, FProchainNumero++});
    return static_cast<int32_t>(FHandlers.size()) - 1;
}

int32_t TMulticastEventCommun::IndexOfHandler(const void* ACode, void* AObjet) const
{
    for (size_t i = 0; i < FHandlers.size(); ++i)
        if (FHandlers[i].Code == ACode && FHandlers[i].Objet == AObjet)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t TMulticastEventCommun::RemoveHandler(const void* ACode, void* AObjet)
{
    const int32_t i = IndexOfHandler(ACode, AObjet);
    // Later entries move down by one, so the typed event must erase the returned index from its
    // parallel list too.
    if (i >= 0)
        FHandlers.erase(FHandlers.begin() + i);
    return i;
}

bool TMulticastEventCommun::EncorePresent(uint64_t ANumero) const
{
    return std::any_of(FHandlers.begin(), FHandlers.end(),
                       [ANumero](const THandler& h) { return h.Numero == ANumero; });
}

TMulticastEventsManager::~TMulticastEventsManager() = default;

} // namespace orv

#pragma once
// TProgressionFenetre<TInterfaces...>: the IInterface of a window its creator owns and hands to a
// calculation through the window's progress interfaces. It answers for each of TInterfaces, in
// their order, then for IInterruptible and IInterface; it counts the references and frees nothing
// on the last release, since the window goes with its creator.
//
//   class TFichePlacerEtAmenager final : public TProgressionFenetre<IProgressionOptimiseur> { ... };
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "solver/placement/InterfacesCalculateur.h"

#include <cstdint>

namespace orv {

template <class... TInterfaces>
class TProgressionFenetre : public virtual TInterfaces...
{
public:
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override
    {
        *AObjet = nullptr;
        (void)((AIID == TInterfaces::IID && (*AObjet = static_cast<TInterfaces*>(this))) || ...);
        if (!*AObjet && (AIID == IInterruptible::IID || AIID == IInterface::IID))
            *AObjet = static_cast<IInterruptible*>(this);
        if (!*AObjet)
            return E_NOINTERFACE;
        _AddRef();
        return S_OK;
    }
    int32_t _AddRef() override { return ++FReferences; }
    // The creator owns the window: the last release frees nothing.
    int32_t _Release() override { return --FReferences; }

private:
    int32_t FReferences = 0;
};

} // namespace orv

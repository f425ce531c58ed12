#include "data/xi/ObjIntf.h"

namespace orv {

HRESULT TObjIntf::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (!AObjet)
        return E_NOINTERFACE;
    *AObjet = nullptr;
    if (TrouverInterface(AIID, AObjet))
        return S_OK;
    return E_NOINTERFACE;
}

bool TObjIntf::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID != IInterface::IID)
        return false;
    *AObjet = static_cast<IInterface*>(this);
    return true;
}

// The meta-classes of the classes of ObjIntf.h, made here once.
ORV_META_CLASSE_DEFINIE(TObjIntf, TObject)

} // namespace orv

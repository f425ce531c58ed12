#pragma once
// TObjIntf: an object that answers interface queries without counting references. Acquiring or
// releasing an interface on it never frees it: its owner does (tables, indexes and the other
// objects of the in-memory base are owned, never counted). A class lists the interfaces it
// answers for with ORV_INTERFACES(Base, ...), as interfaced objects do.

#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

class TObjIntf : public TObject, public virtual IInterface
{
public:
    ORV_META_CLASSE_DECLAREE(TObjIntf, TObject)
    ~TObjIntf() override = default;
    TObjIntf(const TObjIntf&) = delete;
    TObjIntf& operator=(const TObjIntf&) = delete;

    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    virtual bool TrouverInterface(const TGUID& AIID, IInterface** AObjet);

protected:
    // A base class only: never made by name.
    TObjIntf() = default;
};

} // namespace orv

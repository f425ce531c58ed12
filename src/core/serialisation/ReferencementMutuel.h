#pragma once
// A hub through which several interface implementations reach each other by GUID without
// holding counted references to each other (no reference cycle). Each side takes the link of
// its own GUID and sets itself as that link's source; it keeps (counted) the link of the other
// side's GUID, whose GetSource answers the other side. Links register themselves in the hub and
// unregister when freed; the hub frees itself when its last link goes.
//
//   auto* hub = new TReferencementMutuelDInterfaces;   // freed with its last link
//   IPtr<ILienInterfaces> moi = hub->GetLien(GUID_A);  moi->SetSource(a);
//   IPtr<ILienInterfaces> autre = hub->GetLien(GUID_B); // later: autre->GetSource(i) gives b
//
// A hub that never received a link is freed by its creator.

#include "core/objet/ObjetInterfacable.h"

#include <QHash>

namespace orv {

class TLienInterfaces;

struct ILienInterfaces : virtual IInterface
{
    ORV_INTERFACE("{AD4279C9-5EB6-4632-A027-22506A81D04F}")
    // A counted reference to the registered interface (nothing when none).
    virtual void GetSource(IPtr<IInterface>& ASource) = 0;
    // Stored without counting it.
    virtual void SetSource(IInterface* ASource) = 0;
    // The same on the link of another GUID of the hub (made for the occasion when it has none).
    virtual void GetInterfaceLiee(const TGUID& AGuid, IPtr<IInterface>& AInterface) = 0;
    virtual void SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) = 0;
};

class TReferencementMutuelDInterfaces
{
public:
    TReferencementMutuelDInterfaces() = default;
    TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
    TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;

    // The registered link of the GUID, or a new one (which registers itself).
    IPtr<ILienInterfaces> GetLien(const TGUID& AGuid);
    // Registers a link under a GUID; none removes the GUID.
    void SetLien(const TGUID& AGuid, TLienInterfaces* ALien);
    int32_t GetNombreLiens() const { return static_cast<int32_t>(FAssociations.size()); }

private:
    friend class TLienInterfaces;
    ~TReferencementMutuelDInterfaces() = default;
    // Not counted: links register and unregister themselves.
    QHash<TGUID, TLienInterfaces*> FAssociations;

public:
    // A hub that never received a link.
    static void Liberer(TReferencementMutuelDInterfaces* AHub) { delete AHub; }
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces
{
public:
    // Self-freeing; registers itself in the hub under the GUID.
    TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid);
    // Unregisters itself; frees the hub when it was its last link.
    ~TLienInterfaces() override;
    ORV_INTERFACES(TObjetInterfacable, ILienInterfaces)

    void GetSource(IPtr<IInterface>& ASource) override { ASource = FSource; }
    void SetSource(IInterface* ASource) override { FSource = ASource; }
    void GetInterfaceLiee(const TGUID& AGuid, IPtr<IInterface>& AInterface) override;
    void SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) override;

private:
    TReferencementMutuelDInterfaces* FReferencementMutuel;
    TGUID FGuid;
    IInterface* FSource = nullptr;
};

} // namespace orv

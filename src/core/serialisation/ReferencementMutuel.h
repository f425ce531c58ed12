#pragma once
// A hub through which several interface implementations reach each other by GUID without
// holding counted references to each other (no reference cycle). Each side takes the link of
// its own GUID and sets itself as that link's source; it keeps (counted) the link of the other
// side's GUID, whose GetSource answers the other side. Links register themselves in the hub and
// unregister when freed. The hub is counted: its creator and each of its links hold a
// reference, so it goes with the last of them.
//
//   IPtr<TReferencementMutuelDInterfaces> hub = CreerPartage<TReferencementMutuelDInterfaces>();
//   IPtr<ILienInterfaces> moi = hub->GetLien(GUID_A);  moi->SetSource(a);
//   IPtr<ILienInterfaces> autre = hub->GetLien(GUID_B); // later: autre->GetSource(i) gives b
//
// Threads: a hub and its links belong to one thread at a time.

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

class TReferencementMutuelDInterfaces : public TObjetInterfacable
{
public:
    TReferencementMutuelDInterfaces() = default;

    // The registered link of the GUID, or a new one (which registers itself).
    IPtr<ILienInterfaces> GetLien(const TGUID& AGuid);
    // Registers a link under a GUID; none removes the GUID.
    void SetLien(const TGUID& AGuid, TLienInterfaces* ALien);
    int32_t GetNombreLiens() const { return static_cast<int32_t>(FAssociations.size()); }

private:
    friend class TLienInterfaces;
    // Not counted: links register and unregister themselves.
    QHash<TGUID, TLienInterfaces*> FAssociations;
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces
{
public:
    // Made counted by the hub; registers itself in the hub under the GUID and holds the hub.
    TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid);
    // Unregisters itself, then drops its reference to the hub.
    ~TLienInterfaces() override;
    ORV_INTERFACES(TObjetInterfacable, ILienInterfaces)

    void GetSource(IPtr<IInterface>& ASource) override { ASource = FSource; }
    void SetSource(IInterface* ASource) override { FSource = ASource; }
    void GetInterfaceLiee(const TGUID& AGuid, IPtr<IInterface>& AInterface) override;
    void SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) override;

private:
    IPtr<TReferencementMutuelDInterfaces> FReferencementMutuel;
    TGUID FGuid;
    IInterface* FSource = nullptr;
};

} // namespace orv

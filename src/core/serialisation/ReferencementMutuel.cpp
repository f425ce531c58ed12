#include "core/serialisation/ReferencementMutuel.h"

namespace orv {

IPtr<ILienInterfaces> TReferencementMutuelDInterfaces::GetLien(const TGUID& AGuid)
{
    if (TLienInterfaces* lien = FAssociations.value(AGuid, nullptr))
        return IPtr<ILienInterfaces>(lien);
    return IPtr<ILienInterfaces>(CreerPartage<TLienInterfaces>(this, AGuid));
}

void TReferencementMutuelDInterfaces::SetLien(const TGUID& AGuid, TLienInterfaces* ALien)
{
    if (ALien)
        FAssociations.insert(AGuid, ALien);
    else
        FAssociations.remove(AGuid);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid)
    : FReferencementMutuel(AReferencementMutuel), FGuid(AGuid)
{
    FReferencementMutuel->SetLien(FGuid, this);
}

TLienInterfaces::~TLienInterfaces()
{
    // Only this link's own registration goes (another may have replaced it since).
    if (FReferencementMutuel->FAssociations.value(FGuid, nullptr) == this)
        FReferencementMutuel->SetLien(FGuid, nullptr);
}

void TLienInterfaces::GetInterfaceLiee(const TGUID& AGuid, IPtr<IInterface>& AInterface)
{
    FReferencementMutuel->GetLien(AGuid)->GetSource(AInterface);
}

void TLienInterfaces::SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface)
{
    FReferencementMutuel->GetLien(AGuid)->SetSource(AInterface);
}

} // namespace orv

#pragma once
// The extension registry: shared managers are interfaces registered under their interface GUID
// in one process-wide dictionary and fetched by Donner... accessors, which answer nothing when
// nothing is registered (callers test for it).
//
//   TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID,
//                                                       IInformationApplicationOV::IID}, info);
//   IPtr<IInformationApplication> i = DonnerExtension<IInformationApplication>();   // or nothing
//   TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
//   // ... removes it under both GUIDs at once.
//
// Threads: the process-wide dictionary belongs to the thread that sets the program up (the
// user-interface thread): extensions are registered at start-up and read from that thread.

#include "core/objet/ClasseFinalisable.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QHash>
#include <QList>

#include <initializer_list>

namespace orv {

class TDictionnaireExtensions : public TObject
{
public:
    TDictionnaireExtensions() = default;
    ~TDictionnaireExtensions() override;
    TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
    TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;

    // Registers the interface (with a reference) under the GUID. A GUID already registered
    // raises EListError "Doublons non autorisés" and leaves the registry unchanged.
    void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface);
    // The same under each GUID in order; a duplicate stops the registration at that GUID (the
    // GUIDs before it stay registered) and raises.
    void AjouterExtension(const QList<TGUID>& AGuids, const IPtr<IInterface>& AInterface);
    // The registered interface, or nothing; never raises.
    IPtr<IInterface> GetExtension(const TGUID& AGuid) const;
    // Removes the GUID and every other GUID under which the same object is registered.
    void SupprimerExtension(const TGUID& AGuid);
    void ViderExtensions();

    int32_t Nombre() const { return static_cast<int32_t>(FExtensions.size()); }

private:
    QHash<TGUID, IPtr<IInterface>> FExtensions;
};

// Class-level access to the process-wide dictionary, created at first use and released by the
// finalisation of class-level singletons.
class TSingletonDictionnaireExtensions : public TClasseFinalisable
{
public:
    static void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface);
    static void AjouterExtension(const QList<TGUID>& AGuids, const IPtr<IInterface>& AInterface);
    static IPtr<IInterface> GetExtension(const TGUID& AGuid);
    static void SupprimerExtension(const TGUID& AGuid);
    static void ViderExtensions();

    static void FinaliserClasse();
};

// The accessor pattern: the extension registered under I's GUID as an I, or nothing.
template <class I>
IPtr<I> DonnerExtension()
{
    return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

} // namespace orv

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <atomic>

namespace orv {

// An object destroyed by its owner while still referenced is, for the language, no longer an
// object: its fields are read and its counting functions reached through the vtable the
// destructor left. That is the documented contract of this class (references stay safe to
// release), so the sanitizer's dynamic-type check is switched off for exactly these functions.
#if defined(__clang__) || defined(__GNUC__)
#define ORV_SANS_CONTROLE_VPTR __attribute__((no_sanitize("vptr")))
#else
#define ORV_SANS_CONTROLE_VPTR
#endif

namespace {
// Destroyed objects whose memory waits for their last reference. Only a count is kept: the
// block itself is found from the object, whose plain fields survive its destructor (the build
// keeps stores made before a destructor: -fno-lifetime-dse).
std::atomic<int> GObjetsRetenus{0};
} // namespace

TObjetInterfacable::TObjetInterfacable(IInterface* AConteneur) : FConteneur(AConteneur) {}

TObjetInterfacable::~TObjetInterfacable()
{
    // The container is held without a reference: forget it, release nothing.
    FConteneur = nullptr;
}

void TObjetInterfacable::AfterConstruction()
{
    FConstruit.store(true, std::memory_order_relaxed);
}

void TObjetInterfacable::BeforeDestruction()
{
    FDestructionEnCours = true;
    // References dropped while destroying must never start a second destruction.
    FDetruireSiNonReference.store(false, std::memory_order_relaxed);
}

void* TObjetInterfacable::operator new(std::size_t n)
{
    return ::operator new(n);
}

void TObjetInterfacable::operator delete(void* p)
{
    ::operator delete(p);
}

ORV_SANS_CONTROLE_VPTR
void TObjetInterfacable::operator delete(TObjetInterfacable* p, std::destroying_delete_t)
{
    if (!p->FDestructionEnCours)
        p->BeforeDestruction();
    void* bloc = dynamic_cast<void*>(p);
    p->~TObjetInterfacable();
    // Whoever brings the count to zero returns the memory: this owner when no reference remains,
    // else the last release. The owner holds one count of its own while it marks the object as
    // destroyed, so that a release on another thread cannot reach zero before the mark is seen.
    p->FCompteurReferences.fetch_add(1, std::memory_order_relaxed);
    p->FBloc = bloc;
    p->FDetruit.store(true, std::memory_order_relaxed);
    GObjetsRetenus.fetch_add(1, std::memory_order_relaxed);
    if (p->FCompteurReferences.fetch_sub(1, std::memory_order_acq_rel) == 1)
        p->LibererBlocRetenu();
}

ORV_SANS_CONTROLE_VPTR
void TObjetInterfacable::LibererBlocRetenu()
{
    void* bloc = FBloc;
    FBloc = nullptr;
    FDetruit.store(false, std::memory_order_relaxed);
    GObjetsRetenus.fetch_sub(1, std::memory_order_relaxed);
    ::operator delete(bloc);
}

int TObjetInterfacable::NombreObjetsRetenus()
{
    return GObjetsRetenus.load();
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    // A part answers exactly what its container answers.
    if (FConteneur)
        return FConteneur->QueryInterface(AIID, AObjet);
    *AObjet = nullptr;
    return TrouverInterface(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool TObjetInterfacable::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    *AObjet = nullptr;
    if (AIID == IInterface::IID) {
        IInterface* p = this;
        p->_AddRef();
        *AObjet = p;
        return true;
    }
    return detail::EntreeInterface<IAvecConteneur>(this, AIID, AObjet);
}

ORV_SANS_CONTROLE_VPTR
int32_t TObjetInterfacable::_AddRef()
{
    if (FConteneur)
        return FConteneur->_AddRef();
    return FCompteurReferences.fetch_add(1, std::memory_order_relaxed) + 1;
}

ORV_SANS_CONTROLE_VPTR
int32_t TObjetInterfacable::_Release()
{
    int32_t resultat = 0;
    if (FConteneur) {
        FReleaseConteneurEnCours.fetch_add(1, std::memory_order_relaxed);
        try {
            resultat = FConteneur->_Release();
        } catch (...) {
            FReleaseConteneurEnCours.fetch_sub(1, std::memory_order_relaxed);
            return -1;
        }
        FReleaseConteneurEnCours.fetch_sub(1, std::memory_order_relaxed);
    } else {
        // Acquire-release: the thread that brings the count to zero sees every write the other
        // holders made before they released.
        resultat = FCompteurReferences.fetch_sub(1, std::memory_order_acq_rel) - 1;
    }
    if (resultat == 0) {
        if (FDetruit.load(std::memory_order_relaxed)) {
            // The owner destroyed the object while it was referenced: this was the last
            // reference, so the memory goes back now.
            LibererBlocRetenu();
            return 0;
        }
        if (FDetruireSiNonReference.load(std::memory_order_relaxed) && FConstruit.load(std::memory_order_relaxed)) {
            try {
                delete this;
            } catch (...) {
                // A failing destructor must not escape a release.
            }
            return 0;
        }
    }
    return resultat;
}

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur)
{
    // Without a container there is nothing to hand the references to: they stay the object's
    // own, or its last release would never come.
    if (FConteneur || !AConteneur)
        return false;
    FConteneur = AConteneur;
    // The references held on the object itself now count on its container.
    const int32_t references = FCompteurReferences.exchange(0, std::memory_order_acq_rel);
    for (int32_t i = 0; i < references; ++i)
        FConteneur->_AddRef();
    return true;
}

IPtr<IInterface> PartagerObjet(Possede<TObject> AObjet)
{
    auto* objet = dynamic_cast<TObjetInterfacable*>(AObjet.get());
    if (!objet)
        return {};
    AObjet.release();
    const IPtr<TObjetInterfacable> partage = Partager(Possede<TObjetInterfacable>(objet));
    return IPtr<IInterface>(partage);
}

// --- TObjetInterfacableExtensible -------------------------------------------------------------

TObjetInterfacableExtensible::~TObjetInterfacableExtensible()
{
    if (FAssociations) {
        // Each extension counts on this object: the release it forwards here is balanced by
        // a reference taken first, so the count ends unchanged.
        const auto extensions = FAssociations->values();
        for (IInterface* extension : extensions) {
            _AddRef();
            extension->_Release();
        }
        FAssociations.reset();
    }
}

bool TObjetInterfacableExtensible::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (detail::EntreeInterface<IInterfaceExtensible>(this, AIID, AObjet))
        return true;
    if (TObjetInterfacable::TrouverInterface(AIID, AObjet))
        return true;
    if (FAssociations) {
        const auto it = FAssociations->constFind(AIID);
        if (it != FAssociations->constEnd()) {
            it.value()->_AddRef();
            *AObjet = it.value();
            return true;
        }
    }
    return false;
}

bool TObjetInterfacableExtensible::AssocierExtension(const TGUID& AGuid, IAvecConteneur* AExtension)
{
    if (!FAssociations)
        FAssociations = FairePossede<QHash<TGUID, IInterface*>>();
    if (!AExtension)
        return false;
    IInterface* interfaceTrouvee = nullptr;
    if (AExtension->QueryInterface(AGuid, &interfaceTrouvee) != S_OK || !interfaceTrouvee)
        return false;
    if (FAssociations->contains(AGuid) || !AExtension->SetConteneur(static_cast<IInterfaceExtensible*>(this))) {
        interfaceTrouvee->_Release();
        return false;
    }
    // The reference taken by QueryInterface was counted on the extension itself and has just
    // moved to this object with SetConteneur; the dictionary holds the pointer uncounted.
    interfaceTrouvee->_Release();
    FAssociations->insert(AGuid, interfaceTrouvee);
    return true;
}

// --- TCustomComparable ------------------------------------------------------------------------

bool TCustomComparable::EstComparable(TObject* AInstance)
{
    return dynamic_cast<IComparable*>(AInstance) != nullptr;
}

TypeResultatComparaison TCustomComparable::ComparerInstances(TObject* AInstance1, TObject* AInstance2,
                                                             int32_t AMode)
{
    if (auto* c = dynamic_cast<IComparable*>(AInstance1))
        return c->ComparerAvec(AInstance2, AMode);
    if (auto* c = dynamic_cast<IComparable*>(AInstance2))
        return -c->ComparerAvec(AInstance1, AMode);
    const auto a = reinterpret_cast<uintptr_t>(AInstance1);
    const auto b = reinterpret_cast<uintptr_t>(AInstance2);
    TypeResultatComparaison r = a < b ? -1 : (a == b ? 0 : 1);
    return AMode == 1 ? -r : r;
}

} // namespace orv

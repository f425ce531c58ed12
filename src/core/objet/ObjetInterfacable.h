#pragma once
// TObjetInterfacable: the root of nearly every class. An object that is handed out through
// reference-counted interfaces and still may be owned and freed by an owner, or freed by its
// last reference, depending on how it was created or later switched (Detacher /
// DesactiverDestructionParRefCount). It can also become a part of a container object, which
// then answers for its interfaces and carries its reference count (aggregation: extensions of
// meta-information objects, parts of an aggregate sharing one life span).
//
// Create instances with Creer<T>(args...), never with a bare new: construction completes only
// when AfterConstruction has run, and until then counting never destroys the object.
//
//   class TMonObjet : public TObjetInterfacable, public virtual IComparable
//   {
//   public:
//       explicit TMonObjet(bool ADetacher) : TObjetInterfacable(ADetacher) {}
//       ORV_INTERFACES(TObjetInterfacable, IComparable)
//       ...
//   };
//   IPtr<IComparable> c = Creer<TMonObjet>(true);      // counted: freed by its last reference
//   std::unique_ptr<TMonObjet> o(Creer<TMonObjet>(false)); // owned: freed by its owner
//
// An owner that destroys an object while references to it remain does not free its memory: the
// destructor runs at once, and the block is returned when the last of those references is
// released, so those references never point into freed memory.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QHash>

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace orv {

// The interface through which a container is attached to a part.
struct IAvecConteneur : virtual IInterface
{
    ORV_INTERFACE("{9F05F894-1D75-4419-9290-49726A62FAA8}")
    virtual bool SetConteneur(IInterface* AConteneur) = 0;
};

namespace detail {
template <class I, class C>
bool EntreeInterface(C* self, const TGUID& AIID, IInterface** AObjet)
{
    if (AIID != I::IID)
        return false;
    IInterface* p = static_cast<I*>(self);
    p->_AddRef();
    *AObjet = p;
    return true;
}
} // namespace detail

// Lists, inside a class body, the interfaces the class answers for beyond those of Base.
#define ORV_INTERFACES(Base, ...)                                                          \
    bool TrouverInterface(const ::orv::TGUID& AIID, IInterface** AObjet) override                \
    {                                                                                      \
        using Soi = std::remove_pointer_t<decltype(this)>;                                 \
        return ::orv::detail::TrouverParmi<Soi, __VA_ARGS__>(this, AIID, AObjet)           \
               || Base::TrouverInterface(AIID, AObjet);                                    \
    }

namespace detail {
template <class C, class... I>
bool TrouverParmi(C* self, const TGUID& AIID, IInterface** AObjet)
{
    return (EntreeInterface<I>(self, AIID, AObjet) || ...);
}
} // namespace detail

class TObjetInterfacable : public TObject, public virtual IAvecConteneur
{
public:
    // Create: no container; an object created with ADetacher true is freed by its last
    // reference, one created with false belongs to whoever created it.
    explicit TObjetInterfacable(bool ADetacher = false);
    // CreateAvecConteneur: as above, with the container set (uncounted).
    TObjetInterfacable(IInterface* AConteneur, bool ADetacher);
    ~TObjetInterfacable() override;

    TObjetInterfacable(const TObjetInterfacable&) = delete;
    TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

    // IInterface
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override;
    int32_t _AddRef() override;
    int32_t _Release() override;

    // IAvecConteneur
    bool SetConteneur(IInterface* AConteneur) override;

    // Looks an identifier up among the interfaces the class answers for; the found interface
    // comes back referenced. Classes extend it with ORV_INTERFACES.
    virtual bool TrouverInterface(const TGUID& AIID, IInterface** AObjet);

    void Detacher();
    void DesactiverDestructionParRefCount();

    // Lifetime hooks. AfterConstruction is run by Creer once the most derived constructor has
    // completed; BeforeDestruction runs before the destructor whichever way the object dies.
    virtual void AfterConstruction();
    virtual void BeforeDestruction();

    int32_t CompteurReferences() const { return FCompteurReferences; }
    IInterface* Conteneur() const { return FConteneur; }
    bool DetruireSiNonReference() const { return FDetruireSiNonReference; }
    bool Construit() const { return FConstruit; }
    bool DestructionEnCours() const { return FDestructionEnCours; }

    // Destruction by an owner (delete, unique_ptr) and by the last reference both go through
    // here: the destructor runs, and the memory is kept while references remain.
    void operator delete(TObjetInterfacable* p, std::destroying_delete_t);
    // Allocation pairs with the deallocations above; the plain form frees the memory of an
    // object whose constructor raised.
    static void* operator new(std::size_t n) { return ::operator new(n); }
    void operator delete(void* p) { ::operator delete(p); }

    // How many destroyed objects still wait for their last reference (for diagnostics/tests).
    static int NombreObjetsRetenus();

private:
    int32_t FCompteurReferences = 0;
    IInterface* FConteneur = nullptr;
    bool FDetruireSiNonReference = false;
    bool FConstruit = false;
    bool FDestructionEnCours = false;
    // Set once the destructor has run while references remained: the last release frees the
    // memory block FBloc (the start of the most derived object).
    bool FDetruit = false;
    void* FBloc = nullptr;
    int32_t FReleaseConteneurEnCours = 0;

    void LibererBlocRetenu();
};

// Creates an object and completes its construction (AfterConstruction).
// An AfterConstruction that raises frees the object before the error goes on.
template <class T, class... A>
T* Creer(A&&... args)
{
    T* p = new T(std::forward<A>(args)...);
    try {
        static_cast<TObjetInterfacable*>(p)->AfterConstruction();
    } catch (...) {
        delete p;
        throw;
    }
    return p;
}

// An interfaced object to which extension objects can be attached under interface identifiers;
// the extensions then count on this object and answer through it.
struct IInterfaceExtensible : virtual IInterface
{
    ORV_INTERFACE("{E9500582-8844-43F5-AF12-3923B0E5892D}")
    virtual bool AssocierExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible
{
public:
    using TObjetInterfacable::TObjetInterfacable;
    ~TObjetInterfacableExtensible() override;

    // The interfaces of the class first, then the extension associated with the identifier.
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

    bool AssocierExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;

private:
    // Interface pointers held without a reference; absent until the first association.
    std::unique_ptr<QHash<TGUID, IInterface*>> FAssociations;
};

// Result of a comparison: negative, zero or positive, within -2..2.
using TypeResultatComparaison = int32_t;

struct IComparable : virtual IInterface
{
    ORV_INTERFACE("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}")
    // AMode 0: natural order; 1: reverse order.
    virtual TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) = 0;
};

class TCustomComparable : public TObjetInterfacable, public virtual IComparable
{
public:
    using TObjetInterfacable::TObjetInterfacable;
    ORV_INTERFACES(TObjetInterfacable, IComparable)

    static bool EstComparable(TObject* AInstance);
    static TypeResultatComparaison ComparerInstances(TObject* AInstance1, TObject* AInstance2,
                                                     int32_t AMode);
};

} // namespace orv

#pragma once
// TObjetInterfacable: the root of nearly every class. An object that is handed out through
// reference-counted interfaces and is either owned (freed by its owner) or counted (freed by its
// last reference). Which of the two is decided once, by the factory that makes it, and shows in
// the type it answers:
//
//   Possede<TMonObjet> o = Creer<TMonObjet>(args...);            // owned: freed by its owner
//   IPtr<TMonObjet> c = CreerPartage<TMonObjet>(args...);        // counted: freed by its last reference
//   IPtr<TMonObjet> d = Partager(std::move(o));                   // an owned object handed over to counting
//
// An object can also become a part of a container object, which then answers for its
// interfaces and carries its reference count (aggregation: extensions of meta-information
// objects, parts of an aggregate sharing one life span).
//
// Construction completes only when AfterConstruction has run (the factories run it); until then
// counting never destroys the object. Objects built on the stack or as members are owned by
// their scope and never destroyed by counting.
//
// Retained objects: an owner that destroys an object while references to it remain does not
// free its memory. The destructor runs at once (BeforeDestruction first), and the memory block
// is returned when the last of those references is released, so releasing them is always safe;
// nothing else may be done through them. NombreObjetsRetenus counts the blocks waiting so.
//
// Threads: the reference count is atomic (relaxed increment, acquire-release decrement), so a
// counted object may be referenced and released from several threads at once. An owner destroys
// its object while no other thread is using a reference to it (a reference kept elsewhere may be
// released later, on any thread). Everything else about an object (its fields, SetConteneur,
// AssocierExtension) belongs to one thread at a time unless its class says otherwise.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QHash>

#include <atomic>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace orv {

// The interface through which a container is attached to a part.
struct IAvecConteneur : virtual IInterface
{
    ORV_INTERFACE("{9F05F894-1D75-4419-9290-49726A62FAA8}")
    [[nodiscard]] virtual bool SetConteneur(IInterface* AConteneur) = 0;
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
    // No container; owned until a factory hands it over to counting (CreerPartage, Partager).
    TObjetInterfacable() = default;
    // With the container set (uncounted).
    explicit TObjetInterfacable(IInterface* AConteneur);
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

    // Lifetime hooks. AfterConstruction is run by Creer once the most derived constructor has
    // completed; BeforeDestruction runs before the destructor whichever way the object dies.
    virtual void AfterConstruction();
    virtual void BeforeDestruction();

    int32_t CompteurReferences() const { return FCompteurReferences.load(std::memory_order_relaxed); }
    IInterface* Conteneur() const { return FConteneur; }
    bool DetruireSiNonReference() const { return FDetruireSiNonReference.load(std::memory_order_relaxed); }
    bool Construit() const { return FConstruit.load(std::memory_order_relaxed); }
    bool DestructionEnCours() const { return FDestructionEnCours; }

    // Destruction by an owner (delete, unique_ptr) and by the last reference both go through
    // here: the destructor runs, and the memory is kept while references remain.
    void operator delete(TObjetInterfacable* p, std::destroying_delete_t);
    // Allocation pairs with the deallocations above; the plain form frees the memory of an
    // object whose constructor raised. All three are defined out of line, side by side: an
    // inline operator new would let the optimiser see a bare ::operator new meet the destroying
    // delete in the deleting destructor of every derived class, which GCC reports as a mismatch
    // (-Wmismatched-new-delete, at -O2); as calls to the class's own pair they visibly match.
    static void* operator new(std::size_t n);
    void operator delete(void* p);

    // How many destroyed objects still wait for their last reference (for diagnostics/tests).
    static int NombreObjetsRetenus();

private:
    template <class T>
    friend IPtr<T> Partager(Possede<T> AObjet);

    std::atomic<int32_t> FCompteurReferences{0};
    IInterface* FConteneur = nullptr;
    // Read by a release on any thread, hence atomic.
    std::atomic<bool> FDetruireSiNonReference{false};
    std::atomic<bool> FConstruit{false};
    bool FDestructionEnCours = false;
    // Set once the destructor has run while references remained: the last release frees the
    // memory block FBloc (the start of the most derived object).
    std::atomic<bool> FDetruit{false};
    void* FBloc = nullptr;
    // Releases forwarded to the container that have not returned yet.
    std::atomic<int32_t> FReleaseConteneurEnCours{0};

    void LibererBlocRetenu();
};

// Creates an object owned by the caller and completes its construction (AfterConstruction of an
// interfaced object). An AfterConstruction that raises frees the object before the error goes on.
template <class T, class... A>
[[nodiscard]] Possede<T> Creer(A&&... args)
{
    static_assert(std::is_base_of_v<TObject, T>, "Creer makes objects of the class hierarchy");
    Possede<T> p(new T(std::forward<A>(args)...));
    if constexpr (std::is_base_of_v<TObjetInterfacable, T>)
        static_cast<TObjetInterfacable*>(p.get())->AfterConstruction();
    return p;
}

// Hands an owned interfaced object over to reference counting: from now on it is freed by its
// last reference. The answer holds the first reference.
template <class T>
[[nodiscard]] IPtr<T> Partager(Possede<T> AObjet)
{
    static_assert(std::is_base_of_v<TObjetInterfacable, T>, "only interfaced objects are counted");
    if (!AObjet)
        return {};
    IPtr<T> r(AObjet.get());
    static_cast<TObjetInterfacable*>(AObjet.release())->FDetruireSiNonReference.store(true, std::memory_order_relaxed);
    return r;
}

// An owned object as the class T when it is one; otherwise it is freed and nothing is answered.
template <class T, class U>
[[nodiscard]] Possede<T> TranstyperPossession(Possede<U> AObjet)
{
    if (T* t = dynamic_cast<T*>(AObjet.get())) {
        AObjet.release();
        return Possede<T>(t);
    }
    return nullptr;
}

// The same for an object of any class: an interfaced object is handed over to counting and
// answered as its IInterface; any other is freed and nothing is answered.
[[nodiscard]] IPtr<IInterface> PartagerObjet(Possede<TObject> AObjet);

// Creates an object freed by its last reference (Creer, then Partager).
template <class T, class... A>
[[nodiscard]] IPtr<T> CreerPartage(A&&... args)
{
    return Partager(Creer<T>(std::forward<A>(args)...));
}

// An interfaced object to which extension objects can be attached under interface identifiers;
// the extensions then count on this object and answer through it.
struct IInterfaceExtensible : virtual IInterface
{
    ORV_INTERFACE("{E9500582-8844-43F5-AF12-3923B0E5892D}")
    [[nodiscard]] virtual bool AssocierExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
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
    Possede<QHash<TGUID, IInterface*>> FAssociations;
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

#pragma once
// IPtr<I>: an intrusive reference to an interface (or to a counted class). Copying adds a
// reference, destruction releases it; the object goes with its last reference when it is
// counted (see ObjetInterfacable.h for owned and counted objects).
//
//   IPtr<IComparable> c = obj;                    // _AddRef
//   IPtr<IComparable> d = Supports<IComparable>(x); // QueryInterface, null when unsupported
//   IPtr<IFoo> e = IPtr<IFoo>::Adopter(raw);        // takes over a reference already counted

#include "core/objet/Interface.h"

#include <type_traits>
#include <utility>

namespace orv {

template <class I>
class IPtr
{
public:
    IPtr() = default;
    IPtr(std::nullptr_t) {}
    IPtr(I* p) : FP(p) { if (FP) FP->_AddRef(); }
    IPtr(const IPtr& o) : FP(o.FP) { if (FP) FP->_AddRef(); }
    IPtr(IPtr&& o) noexcept : FP(std::exchange(o.FP, nullptr)) {}
    template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
    IPtr(const IPtr<J>& o) : FP(o.get()) { if (FP) FP->_AddRef(); }
    ~IPtr() { reset(); }

    IPtr& operator=(const IPtr& o)
    {
        IPtr(o).swap(*this);
        return *this;
    }
    IPtr& operator=(IPtr&& o) noexcept
    {
        IPtr(std::move(o)).swap(*this);
        return *this;
    }
    IPtr& operator=(I* p)
    {
        IPtr(p).swap(*this);
        return *this;
    }

    // Takes over a reference the caller already holds (as answered by QueryInterface).
    static IPtr Adopter(I* p)
    {
        IPtr r;
        r.FP = p;
        return r;
    }
    // Gives the reference away to the caller, who must release it.
    I* Abandonner() { return std::exchange(FP, nullptr); }

    void reset()
    {
        if (I* p = std::exchange(FP, nullptr))
            p->_Release();
    }
    void swap(IPtr& o) noexcept { std::swap(FP, o.FP); }

    I* get() const { return FP; }
    I* operator->() const { return FP; }
    I& operator*() const { return *FP; }
    explicit operator bool() const { return FP != nullptr; }

    friend bool operator==(const IPtr& a, const IPtr& b) { return a.FP == b.FP; }
    friend bool operator==(const IPtr& a, std::nullptr_t) { return a.FP == nullptr; }

private:
    I* FP = nullptr;
};

// Asks any interface for another; answers a null reference when it is not supported.
template <class J>
IPtr<J> Supports(IInterface* source)
{
    if (!source)
        return {};
    IInterface* p = nullptr;
    if (source->QueryInterface(J::IID, &p) != S_OK || !p)
        return {};
    if constexpr (std::is_same_v<J, IInterface>) {
        return IPtr<J>::Adopter(p);
    } else {
        J* j = dynamic_cast<J*>(p);
        if (!j) {
            // The object claimed an identifier its class does not implement.
            p->_Release();
            return {};
        }
        return IPtr<J>::Adopter(j);
    }
}

template <class J, class I>
IPtr<J> Supports(const IPtr<I>& source)
{
    return Supports<J>(static_cast<IInterface*>(source.get()));
}

} // namespace orv

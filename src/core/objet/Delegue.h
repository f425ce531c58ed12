#pragma once
// TDelegue: a method bound to an object, the C++ form of an event handler "of object". Two
// delegates are equal when they call the same member function on the same object, so that a
// handler can be removed by giving it again:
//
//   ORV_TYPE_EVENEMENT(TNotifyEvent, TObject*)          // a distinct event type per name
//   TNotifyEvent h = TNotifyEvent::De<&TFiche::SurClic>(&fiche);
//   if (h) h(sender);
//   h == TNotifyEvent::De<&TFiche::SurClic>(&fiche);    // true
//
// Event types are distinct classes (not aliases of one signature) because a multicast events
// manager keeps one event per event type: two event types with the same parameters must not
// meet on one event.

#include "core/objet/Interface.h"

#include <type_traits>

namespace orv {

namespace detail {
// One distinct address per member function, used as the "code" half of a delegate: comparing
// these tags compares the member functions without relying on the addresses of generated thunks.
template <auto M>
struct EtiquetteMethode
{
    static constexpr char Valeur = 0;
};
} // namespace detail

template <class Type, class... Args>
class TDelegue
{
public:
    using TypeEvenement = Type;

    constexpr TDelegue() = default;

    // A handler calling member function M (returning nothing) on AObjet.
    template <auto M, class C>
    static Type De(C* AObjet)
    {
        static_assert(std::is_member_function_pointer_v<decltype(M)>,
                      "a handler is a member function bound to an object");
        Type d;
        d.FObjet = const_cast<void*>(static_cast<const void*>(AObjet));
        d.FCode = &detail::EtiquetteMethode<M>::Valeur;
        d.FAppel = [](void* o, Args... a) { (static_cast<C*>(o)->*M)(static_cast<Args>(a)...); };
        return d;
    }

    void operator()(Args... a) const
    {
        if (FAppel)
            FAppel(FObjet, static_cast<Args>(a)...);
    }

    explicit operator bool() const { return FAppel != nullptr; }

    // The two halves of the pair (code, object), as the handler lists compare them.
    const void* Code() const { return FCode; }
    void* Objet() const { return FObjet; }

    friend bool operator==(const TDelegue& a, const TDelegue& b)
    {
        return a.FCode == b.FCode && a.FObjet == b.FObjet;
    }

private:
    void* FObjet = nullptr;
    const void* FCode = nullptr;
    void (*FAppel)(void*, Args...) = nullptr;
};

// Declares an event type: ORV_TYPE_EVENEMENT(TNotifyEvent, TObject*) gives the delegate class
// TNotifyEvent whose handlers take one TObject*.
#define ORV_TYPE_EVENEMENT(Nom, ...)                                      \
    struct Nom : ::orv::TDelegue<Nom __VA_OPT__(, ) __VA_ARGS__>          \
    {                                                                     \
        using TDelegue::TDelegue;                                         \
    };

// The plain notification: the object that sends it.
ORV_TYPE_EVENEMENT(TNotifyEvent, TObject* /*Sender*/)

} // namespace orv

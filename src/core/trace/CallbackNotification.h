#pragma once
// TypeCallbackNotification: a subscriber's method bound to its object, as the publisher calls
// it. Two callbacks are equal when they name the same method of the same object, so that a
// subscriber can unsubscribe with a callback built afresh from the same pair.
//
//   TypeCallbackNotification cb(this, &TFiche::SurChangement);
//   publisher.Abonner({"XICS", "COURS"}, cb);

#include <QStringList>

#include <cstring>
#include <type_traits>

namespace orv {

class TPublisher;

class TypeCallbackNotification
{
public:
    TypeCallbackNotification() = default;

    // AMethode may belong to T or to one of its bases.
    template <class T, class U>
    TypeCallbackNotification(T* AObjet,
                             void (U::*AMethode)(TPublisher* ASender, const QStringList& AEvenement,
                                                 void* AArg))
        : FObjet(static_cast<U*>(AObjet))
        , FAppel(AObjet ? &Appeler<U> : nullptr)
    {
        using Methode = decltype(AMethode);
        static_assert(sizeof(Methode) <= sizeof(FCode), "pointeur de méthode inattendu");
        static_assert(std::is_trivially_copyable_v<Methode>);
        std::memcpy(FCode, &AMethode, sizeof(Methode));
    }

    void operator()(TPublisher* ASender, const QStringList& AEvenement, void* AArg) const
    {
        if (FAppel)
            FAppel(*this, ASender, AEvenement, AArg);
    }

    explicit operator bool() const { return FAppel != nullptr; }
    void* Objet() const { return FObjet; }

    friend bool operator==(const TypeCallbackNotification& a, const TypeCallbackNotification& b)
    {
        return a.FObjet == b.FObjet && a.FAppel == b.FAppel
               && std::memcmp(a.FCode, b.FCode, sizeof(a.FCode)) == 0;
    }

private:
    using TypeAppel = void (*)(const TypeCallbackNotification&, TPublisher*, const QStringList&,
                               void*);

    template <class U>
    static void Appeler(const TypeCallbackNotification& c, TPublisher* ASender,
                        const QStringList& AEvenement, void* AArg)
    {
        void (U::*methode)(TPublisher*, const QStringList&, void*);
        std::memcpy(&methode, c.FCode, sizeof(methode));
        (static_cast<U*>(c.FObjet)->*methode)(ASender, AEvenement, AArg);
    }

    void* FObjet = nullptr;
    // The appeler is instantiated once per class: together with the bytes of the member
    // pointer it identifies the code called.
    TypeAppel FAppel = nullptr;
    alignas(void*) unsigned char FCode[2 * sizeof(void*)] = {};
};

} // namespace orv

#pragma once
// Possede<T>: the owner of an object that is not shared. The object is freed with its owner and
// changes owner only by a move; Possede<Derivee> moves into Possede<Base>. FairePossede<T>(args...)
// makes one, as the standard make_unique does.
//
// It does what std::unique_ptr<T> does with the default deleter, and is used instead of it
// because the code names owned pointers of several thousand classes: libstdc++'s unique_ptr (a
// tuple of the pointer and its deleter, with the constraints every deleter needs) costs about
// twice as much to compile for each class it is instantiated for (docs/measured.md has the
// figures). The standard one stays where a deleter or an array is needed.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace orv {

template <class T>
class Possede
{
public:
    using element_type = T;
    using pointer = T*;

    constexpr Possede() noexcept = default;
    constexpr Possede(std::nullptr_t) noexcept {}
    explicit Possede(T* AObjet) noexcept : FObjet(AObjet) {}
    Possede(Possede&& AAutre) noexcept : FObjet(AAutre.release()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Possede(Possede<U>&& AAutre) noexcept : FObjet(AAutre.release())
    {
    }
    Possede(const Possede&) = delete;
    Possede& operator=(const Possede&) = delete;
    // Left empty once the object is freed, as libstdc++'s unique_ptr leaves itself: a process-wide
    // owner destroyed at exit then reads as empty to the destructors that run after it.
    ~Possede()
    {
        Liberer(FObjet);
        FObjet = nullptr;
    }

    Possede& operator=(Possede&& AAutre) noexcept
    {
        reset(AAutre.release());
        return *this;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Possede& operator=(Possede<U>&& AAutre) noexcept
    {
        reset(AAutre.release());
        return *this;
    }
    Possede& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    T* get() const noexcept { return FObjet; }
    T& operator*() const noexcept { return *FObjet; }
    T* operator->() const noexcept { return FObjet; }
    explicit operator bool() const noexcept { return FObjet != nullptr; }

    // Gives the object up without freeing it: the caller owns it from now on.
    T* release() noexcept
    {
        T* objet = FObjet;
        FObjet = nullptr;
        return objet;
    }
    // Frees the object owned so far (after the new one is in place, so that a destructor that
    // reaches this owner sees the new one) and owns AObjet.
    void reset(T* AObjet = nullptr) noexcept
    {
        T* ancien = FObjet;
        FObjet = AObjet;
        Liberer(ancien);
    }
    void swap(Possede& AAutre) noexcept { std::swap(FObjet, AAutre.FObjet); }
    friend void swap(Possede& A, Possede& B) noexcept { A.swap(B); }

    friend bool operator==(const Possede& A, std::nullptr_t) noexcept { return A.FObjet == nullptr; }
    friend bool operator==(const Possede& A, const Possede& B) noexcept { return A.FObjet == B.FObjet; }

private:
    static void Liberer(T* AObjet)
    {
        // Freeing an object of a class declared but not defined here would skip its destructor.
        static_assert(sizeof(T) > 0, "Possede frees an object of a class not defined at this point");
        delete AObjet;
    }

    T* FObjet = nullptr;
};

// A new object of the class T built from args, owned by the caller.
template <class T, class... A>
    requires(!std::is_array_v<T>)
[[nodiscard]] Possede<T> FairePossede(A&&... args)
{
    return Possede<T>(new T(std::forward<A>(args)...));
}

} // namespace orv

#pragma once
// TImmortel<T>: a process-wide object built in place at its first use and never destroyed, for
// state that must stay usable while the program exits whatever the order in which static
// objects are destroyed (texts looked up by a destructor, resource strings loaded late):
//
//   EtatModules& EtatDesModules()
//   {
//       static TImmortel<EtatModules> etat;
//       return *etat;
//   }
//
// The object lives in static storage, so what it holds stays reachable to the leak checker.

#include <new>
#include <utility>

namespace orv {

template <class T>
class TImmortel
{
public:
    template <class... A>
    explicit TImmortel(A&&... AArguments)
    {
        new (static_cast<void*>(FBloc)) T(std::forward<A>(AArguments)...);
    }
    // T's destructor never runs.
    ~TImmortel() = default;
    TImmortel(const TImmortel&) = delete;
    TImmortel& operator=(const TImmortel&) = delete;

    T& operator*() { return *std::launder(reinterpret_cast<T*>(FBloc)); }
    T* operator->() { return std::launder(reinterpret_cast<T*>(FBloc)); }

private:
    alignas(T) unsigned char FBloc[sizeof(T)];
};

} // namespace orv

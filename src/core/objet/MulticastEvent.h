#pragma once
// Multicast events: an event slot holding any number of handlers, and a manager keeping one
// such event per event type so that publishers and subscribers that only share the manager meet
// on the event type alone.
//
//   ORV_TYPE_EVENEMENT(TNotifyEvent, TObject*)
//   TMulticastEventsManager gestionnaire;
//   auto& ev = gestionnaire.Event<TNotifyEvent>();
//   ev.Add(TNotifyEvent::De<&TFiche::SurClic>(&fiche));
//   ev.Invoke()(sender);            // or ev.Invoquer(sender)
//
// An invocation walks a snapshot of the handlers taken when it starts: a handler added meanwhile
// waits for the next invocation, and a handler removed meanwhile (possibly with its object
// freed) is skipped instead of being called or shifting the walk.
//
// Threads: an event and its subscribers belong to one thread at a time (the user-interface
// thread for the events of the application object).

#include "core/objet/Delegue.h"
#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace orv {

// The part common to every event type: the disable count and the list of (code, object) pairs.
class TMulticastEventCommun : public TObject
{
public:
    TMulticastEventCommun() = default;
    ~TMulticastEventCommun() override;
    TMulticastEventCommun(const TMulticastEventCommun&) = delete;
    TMulticastEventCommun& operator=(const TMulticastEventCommun&) = delete;

    // Calls nest: invoking does nothing while Disable was called more often than Enable.
    void Disable() { ++FDisableCount; }
    void Enable() { --FDisableCount; }
    bool EstDesactive() const { return FDisableCount > 0; }

    int32_t Count() const { return static_cast<int32_t>(FHandlers.size()); }

protected:
    struct THandler
    {
        const void* Code;
        void* Objet;
        uint64_t Numero; // tells a handler apart from a later one equal to it
    };

    // Each answers the position concerned, or -1.
    int32_t AjouterHandler(const void* ACode, void* AObjet);
    int32_t IndexOfHandler(const void* ACode, void* AObjet) const;
    int32_t RemoveHandler(const void* ACode, void* AObjet);
    bool EncorePresent(uint64_t ANumero) const;

    std::vector<THandler> FHandlers;
    // Cleared by the destructor: an invocation whose handler freed the event stops there.
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);

private:
    int32_t FDisableCount = 0;
    uint64_t FProchainNumero = 1;
};

// TMulticastEvent<T>: the event of the event type T (a class declared with ORV_TYPE_EVENEMENT).
template <class T, class D = typename T::TDelegue>
class TMulticastEvent;

template <class T, class... Args>
class TMulticastEvent<T, TDelegue<T, Args...>> : public TMulticastEventCommun
{
public:
    // Appends the handler; the same handler may be added several times.
    void Add(const T& AMethod)
    {
        AjouterHandler(AMethod.Code(), AMethod.Objet());
        FAppels.push_back(AMethod);
    }
    // Removes the first equal handler (same code, same object); its position, or -1.
    int32_t Remove(const T& AMethod)
    {
        const int32_t i = RemoveHandler(AMethod.Code(), AMethod.Objet());
        if (i >= 0)
            FAppels.erase(FAppels.begin() + i);
        return i;
    }
    // Position of the first equal handler, or -1.
    int32_t IndexOf(const T& AMethod) const { return IndexOfHandler(AMethod.Code(), AMethod.Objet()); }

    // Calls every handler present when the call starts, in the order of addition, with exactly
    // these arguments. A handler that raises stops the invocation; the error goes to the caller.
    void Invoquer(Args... a)
    {
        if (EstDesactive() || FHandlers.empty())
            return;
        const std::vector<THandler> handlers = FHandlers;
        const std::vector<T> appels = FAppels;
        const std::shared_ptr<bool> vivant = FVivant;
        for (size_t i = 0; i < handlers.size(); ++i) {
            if (!EncorePresent(handlers[i].Numero))
                continue;
            appels[i](static_cast<Args>(a)...);
            if (!*vivant)
                return; // a handler freed the event
        }
    }

    // The invoker: a handler of type T that dispatches to the list (it fits any ordinary event
    // slot of type T).
    T Invoke() { return T::template De<&TMulticastEvent::Invoquer>(this); }

private:
    std::vector<T> FAppels; // parallel to FHandlers
};

// Keeps at most one event per event type, created on first request, owned until destruction.
class TMulticastEventsManager : public TObject
{
public:
    TMulticastEventsManager() = default;
    ~TMulticastEventsManager() override;
    TMulticastEventsManager(const TMulticastEventsManager&) = delete;
    TMulticastEventsManager& operator=(const TMulticastEventsManager&) = delete;

    // The manager's event for the event type T; the first request creates it.
    template <class T>
    TMulticastEvent<T>& Event()
    {
        Possede<TMulticastEventCommun>& e = FMultiCastEventDict[std::type_index(typeid(T))];
        if (!e)
            e = FairePossede<TMulticastEvent<T>>();
        return static_cast<TMulticastEvent<T>&>(*e);
    }

    int32_t NombreEvenements() const { return static_cast<int32_t>(FMultiCastEventDict.size()); }

private:
    std::unordered_map<std::type_index, Possede<TMulticastEventCommun>> FMultiCastEventDict;
};

} // namespace orv

#pragma once
// TPublisher: the in-process publish-subscribe hub. An event is a path of strings, most general
// first ("XICS", a table, an operation, an article). A callback subscribed to a path receives
// every event published at or below it, with the part of the event's path below its own node;
// the deepest subscribers are called first, the subscribers of the root last. A branch can be
// switched off and on again with nested counts.
//
// Callbacks may publish, subscribe and unsubscribe (themselves too) while a notification runs:
// nodes emptied meanwhile are pruned only once the outermost notification has returned, so the
// running walk up to the root never meets a freed node.
//
// Threads: a publisher and its subscribers belong to one thread at a time.

#include "core/trace/CallbackNotification.h"
#include "core/trace/NoeudEvenement.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <memory>

namespace orv {

class TPublisher
{
public:
    TPublisher();
    virtual ~TPublisher();

    TPublisher(const TPublisher&) = delete;
    TPublisher& operator=(const TPublisher&) = delete;

    // Subscribes at the node of exactly AEvenement; false when that callback is already there.
    bool Abonner(const QStringList& AEvenement, const TypeCallbackNotification& ACallback);
    // Subscribes at the root: the callback receives every event.
    bool AbonnerATout(const TypeCallbackNotification& ACallback);
    // Removes the callback from the node of exactly AEvenement; true when it was there.
    bool Desabonner(const QStringList& AEvenement, const TypeCallbackNotification& ACallback);
    bool AbonnerOuDesabonner(bool AAbonner, const QStringList& AEvenement,
                             const TypeCallbackNotification& ACallback);
    // Removes every subscription; deactivations stay.
    void ViderAbonnes();

    // Publishes AEvenement; AArg reaches every callback as given.
    void Notifier(const QStringList& AEvenement, void* AArg = nullptr);

    // Switches the branch at AEvenement on (AActiver true: one deactivation undone) or off.
    void ActivationEvenement(const QStringList& AEvenement, bool AActiver);

    // The node a descent along AEvenement reaches: the node of the whole path, or the deepest
    // existing node on it; none when AIgnorerDesactivations is false and a node met on the way
    // (the root included) is switched off. ADernier is the position of the last component.
    TNoeudEvenement* ChercherNoeud(const QStringList& AEvenement, qsizetype ADernier,
                                   bool AIgnorerDesactivations) const;

    TNoeudEvenement* Racine() const { return FRacine.get(); }

    bool AvecTraceDebug = false;

private:
    void Nettoyer(TNoeudEvenement* ANoeud);

    Possede<TNoeudEvenement> FRacine;
    int FNotificationsEnCours = 0;
    bool FNettoyageDiffere = false;
};

} // namespace orv

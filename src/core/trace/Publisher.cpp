/*
 * Delivers events through a tree of nodes and keeps that tree pruned. Notifier finds the deepest
 * node on the event's path, then follows the parent links up to the root. Subscriptions and
 * activations edit the same tree, even from inside a callback, so Nettoyer puts pruning off while
 * FNotificationsEnCours is above zero.
 */
#include "core/trace/Publisher.h"
#include "platform/rtl/Possede.h"

namespace orv {

TPublisher::TPublisher()
    : FRacine(FairePossede<TNoeudEvenement>())
{
}

TPublisher::~TPublisher() = default;

bool TPublisher::Abonner(const QStringList& AEvenement, const TypeCallbackNotification& ACallback)
{
    return FRacine->Ajouter(AEvenement, ACallback);
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& ACallback)
{
    return FRacine->Ajouter({}, ACallback);
}

bool TPublisher::Desabonner(const QStringList& AEvenement,
                            const TypeCallbackNotification& ACallback)
{
    // Deactivations are ignored, so a callback can also be removed from a branch that is switched
    // off.
    TNoeudEvenement* n = ChercherNoeud(AEvenement, AEvenement.size() - 1, true);
    // Only the node of exactly that path: the deepest existing ancestor keeps its subscribers.
    if (!n || n->Niveau() != AEvenement.size())
        return false;
    if (!n->RetirerCallback(ACallback))
        return false;
    Nettoyer(n);
    return true;
}

bool TPublisher::AbonnerOuDesabonner(bool AAbonner, const QStringList& AEvenement,
                                     const TypeCallbackNotification& ACallback)
{
    return AAbonner ? Abonner(AEvenement, ACallback) : Desabonner(AEvenement, ACallback);
}

void TPublisher::ViderAbonnes()
{
    // The emptied nodes stay, so a notification under way can still climb through them.
    FRacine->ViderCallbacks();
}

TNoeudEvenement* TPublisher::ChercherNoeud(const QStringList& AEvenement, qsizetype ADernier,
                                           bool AIgnorerDesactivations) const
{
    TNoeudEvenement* n = FRacine.get();
    for (;;) {
        // Tested on each node reached, the target included, so one switched-off ancestor silences
        // everything below it.
        if (!AIgnorerDesactivations && n->NbDesactivations() > 0)
            return nullptr;
        // A node's level is the number of components already matched, hence also the index of the
        // next one. The second test keeps that index inside the path when ADernier is too large.
        // An empty path stops at the root.
        if (n->Niveau() >= ADernier + 1 || n->Niveau() >= AEvenement.size())
            return n;
        TNoeudEvenement* suivant = n->Suffixe(AEvenement.at(n->Niveau()));
        if (!suivant)
            return n;
        n = suivant;
    }
}

void TPublisher::Notifier(const QStringList& AEvenement, void* AArg)
{
    TNoeudEvenement* n = ChercherNoeud(AEvenement, AEvenement.size() - 1, false);
    if (!n)
        return;

    // The destructor also runs when a callback throws, so the count comes back down. In nested
    // notifications only the step from 1 to 0 prunes.
    struct Garde
    {
        TPublisher* p;
        explicit Garde(TPublisher* AP) : p(AP) { ++p->FNotificationsEnCours; }
        ~Garde()
        {
            if (--p->FNotificationsEnCours == 0 && p->FNettoyageDiffere) {
                p->FNettoyageDiffere = false;
                p->FRacine->NettoyerBranche();
            }
        }
    } garde(this);

    for (; n; n = n->Parent())
        n->AppliquerCallbacks(this, AEvenement, AArg);
}

void TPublisher::ActivationEvenement(const QStringList& AEvenement, bool AActiver)
{
    TNoeudEvenement* n = ChercherNoeud(AEvenement, AEvenement.size() - 1, true);
    // Missing nodes are created, so a branch can be switched off before it has subscribers.
    while (n->Niveau() < AEvenement.size())
        n = n->SuffixeOuCreer(AEvenement.at(n->Niveau()));
    n->ModifierDesactivations(AActiver ? -1 : 1);
    Nettoyer(n);
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud)
{
    if (FNotificationsEnCours > 0)
        FNettoyageDiffere = true;
    else
        TNoeudEvenement::Cleanup(ANoeud);
}

} // namespace orv

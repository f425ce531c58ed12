/*
 * Grows, searches and prunes the tree of event paths. Each node owns its children through
 * FSuffixes and points back to its parent with a plain pointer, so taking a child out of that
 * vector destroys its whole branch. Subscribing goes down one path component at a time and creates
 * what is missing. Pruning goes upward from one node in Cleanup, or through a whole branch in
 * NettoyerBranche.
 */
#include "core/trace/NoeudEvenement.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

TNoeudEvenement::TNoeudEvenement() = default;

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, const QString& AContenu)
    : FContenu(AContenu)
    , FParent(AParent)
    , FNiveau(AParent ? AParent->FNiveau + 1 : 0)
    , FHashContenu(HashContenu(AContenu))
{
}

TNoeudEvenement::~TNoeudEvenement() = default;

// "AB" gives 0x02004142: length 2 in the top byte, then 0x41 and 0x42. Characters above 0xFF spill
// into the neighbouring byte, which only makes collisions likelier, since Suffixe compares the
// text as well.
int32_t TNoeudEvenement::HashContenu(const QString& s)
{
    const auto n = s.size();
    // Unsigned arithmetic: a length of 128 or more shifts into the sign bit.
    uint32_t h = static_cast<uint32_t>(n) << 24;
    if (n >= 1)
        h += s.at(n - 1).unicode();
    if (n >= 2)
        h += static_cast<uint32_t>(s.at(n - 2).unicode()) << 8;
    if (n >= 3)
        h += static_cast<uint32_t>(s.at(n - 3).unicode()) << 16;
    return static_cast<int32_t>(h);
}

TNoeudEvenement* TNoeudEvenement::Suffixe(const QString& AContenu) const
{
    // Equal hashes do not prove equal text: "xABC" and "yABC" share one.
    const int32_t h = HashContenu(AContenu);
    for (const auto& s : FSuffixes)
        if (s->FHashContenu == h && s->FContenu == AContenu)
            return s.get();
    return nullptr;
}

TNoeudEvenement* TNoeudEvenement::SuffixeOuCreer(const QString& AContenu)
{
    if (TNoeudEvenement* s = Suffixe(AContenu))
        return s;
    // The vector holds owning pointers, so its growth does not move the nodes, and pointers to
    // them stay valid.
    FSuffixes.push_back(FairePossede<TNoeudEvenement>(this, AContenu));
    return FSuffixes.back().get();
}

bool TNoeudEvenement::Ajouter(const QStringList& AEvenement,
                              const TypeCallbackNotification& ACallback)
{
    TNoeudEvenement* n = this;
    // Components before FNiveau are taken to match this node and are not checked. A path no longer
    // than FNiveau subscribes on this node itself.
    for (qsizetype i = FNiveau; i < AEvenement.size(); ++i)
        n = n->SuffixeOuCreer(AEvenement.at(i));
    return n->AjouterCallback(ACallback);
}

bool TNoeudEvenement::AjouterCallback(const TypeCallbackNotification& ACallback)
{
    if (FCallbacks.contains(ACallback))
        return false;
    FCallbacks.append(ACallback);
    return true;
}

bool TNoeudEvenement::RetirerCallback(const TypeCallbackNotification& ACallback)
{
    return FCallbacks.removeAll(ACallback) > 0;
}

void TNoeudEvenement::AppliquerCallbacks(TPublisher* ASender, const QStringList& AEvenement,
                                         void* AArg) const
{
    if (FCallbacks.isEmpty())
        return;
    // A copy of the list: the callbacks may change this node's subscriptions.
    const QList<TypeCallbackNotification> callbacks = FCallbacks;
    // For the event {"XICS", "COURS", "12"}, a node at depth 1 passes {"COURS", "12"} and the root
    // passes all three.
    const QStringList reste = AEvenement.mid(FNiveau);
    for (const TypeCallbackNotification& c : callbacks)
        c(ASender, reste, AArg);
}

void TNoeudEvenement::ViderCallbacks()
{
    FCallbacks.clear();
    for (const auto& s : FSuffixes)
        s->ViderCallbacks();
}

bool TNoeudEvenement::EstInutile() const
{
    // The FParent test keeps the root, which no FSuffixes holds and which Cleanup could not remove
    // through a parent.
    return FParent && FNbDesactivations == 0 && FCallbacks.isEmpty() && FSuffixes.empty();
}

void TNoeudEvenement::Cleanup(TNoeudEvenement* ANoeud)
{
    while (ANoeud && ANoeud->EstInutile()) {
        // Read before the removal, which destroys ANoeud. Losing this child may make the parent
        // useless in turn, hence the loop.
        TNoeudEvenement* parent = ANoeud->FParent;
        parent->RetirerSuffixe(ANoeud);
        ANoeud = parent;
    }
}

void TNoeudEvenement::NettoyerBranche()
{
    // Children go first, so a node whose last child is dropped here is itself seen as useless by
    // its parent in the same pass.
    for (const auto& s : FSuffixes)
        s->NettoyerBranche();
    FSuffixes.erase(std::remove_if(FSuffixes.begin(), FSuffixes.end(),
                                   [](const Possede<TNoeudEvenement>& s) {
                                       return s->EstInutile();
                                   }),
                    FSuffixes.end());
}

void TNoeudEvenement::RetirerSuffixe(TNoeudEvenement* ASuffixe)
{
    auto it = std::find_if(FSuffixes.begin(), FSuffixes.end(),
                           [ASuffixe](const Possede<TNoeudEvenement>& s) {
                               return s.get() == ASuffixe;
                           });
    if (it != FSuffixes.end())
        FSuffixes.erase(it);
}

} // namespace orv

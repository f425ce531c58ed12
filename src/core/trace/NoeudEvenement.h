#pragma once
// TNoeudEvenement: one node of a publisher's event tree. A node at depth d stands for the first
// d components of an event path; it holds the callbacks subscribed to exactly that path and
// counts how many times its branch was switched off.

#include "core/trace/CallbackNotification.h"
#include "platform/rtl/Possede.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TNoeudEvenement
{
public:
    // The root: empty content, depth 0, no parent.
    TNoeudEvenement();
    TNoeudEvenement(TNoeudEvenement* AParent, const QString& AContenu);
    ~TNoeudEvenement(); // frees the children

    TNoeudEvenement(const TNoeudEvenement&) = delete;
    TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

    // Length in the top byte, then the last three characters: cheap to compare before the text.
    static int32_t HashContenu(const QString& s);

    const QString& Contenu() const { return FContenu; }
    int32_t NbDesactivations() const { return FNbDesactivations; }
    TNoeudEvenement* Parent() const { return FParent; }
    int32_t Niveau() const { return FNiveau; }
    int32_t HashDuContenu() const { return FHashContenu; }
    int NombreSuffixes() const { return static_cast<int>(FSuffixes.size()); }
    TNoeudEvenement* SuffixeNumero(int i) const { return FSuffixes[static_cast<size_t>(i)].get(); }
    const QList<TypeCallbackNotification>& Callbacks() const { return FCallbacks; }

    // The child standing for AContenu (hash first, then exact text), or none.
    TNoeudEvenement* Suffixe(const QString& AContenu) const;
    TNoeudEvenement* SuffixeOuCreer(const QString& AContenu);

    // Finds or creates, from this node, the node of the components of AEvenement below it and
    // subscribes ACallback there; false when that callback was already subscribed.
    bool Ajouter(const QStringList& AEvenement, const TypeCallbackNotification& ACallback);
    bool AjouterCallback(const TypeCallbackNotification& ACallback);
    // Removes every occurrence of ACallback; true when one was removed.
    bool RetirerCallback(const TypeCallbackNotification& ACallback);
    // Calls this node's callbacks, in subscription order, over the list as it stands now: a
    // callback that subscribes or unsubscribes does not change the calls already under way.
    void AppliquerCallbacks(TPublisher* ASender, const QStringList& AEvenement, void* AArg) const;
    // Removes the callbacks of this node and of its whole branch; the nodes stay.
    void ViderCallbacks();

    void ModifierDesactivations(int32_t ADelta) { FNbDesactivations += ADelta; }

    // A node other than the root with no deactivation, no callback and no child.
    bool EstInutile() const;
    // Removes ANoeud when it is useless, then its parent in turn, upward.
    static void Cleanup(TNoeudEvenement* ANoeud);
    // Removes every useless node of the branch below this node (the node itself excluded).
    void NettoyerBranche();

private:
    void RetirerSuffixe(TNoeudEvenement* ASuffixe);

    QString FContenu;
    int32_t FNbDesactivations = 0;
    TNoeudEvenement* FParent = nullptr;
    int32_t FNiveau = 0;
    int32_t FHashContenu = 0;
    std::vector<Possede<TNoeudEvenement>> FSuffixes;
    QList<TypeCallbackNotification> FCallbacks;
};

} // namespace orv

/*
 * Implements a node of the display tree: its place among its siblings, its address, and its
 * activation. A node reaches its parent through the collection in FParent and its children through
 * FFils, so most methods climb or descend by alternating between nodes and collections. Activer
 * changes the current node at each level, after asking every node concerned.
 */
#include "controls/objetsaffichage/ObjetAffichage.h"

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {
// System colours: 0xFF000000 plus the index of the desktop colour.
constexpr int32_t CouleurSystemeFaceBouton = int32_t(0xFF000000u | 15u);
constexpr int32_t CouleurSystemeSelection = int32_t(0xFF000000u | 13u);
} // namespace

TObjetAffichage::TObjetAffichage(const QString& AID) : FID(AID) {}

TObjetAffichage::TObjetAffichage(TCollectionAffichage* AParent, const QString& AID) : FID(AID)
{
    // Ajouter can refuse a duplicate identifier, and its answer is not kept here: the node then
    // belongs to no collection and stays with the caller.
    if (AParent)
        AParent->Ajouter(this);
}

TObjetAffichage::~TObjetAffichage() = default;

// The collection is created on first request, so a leaf node that is never asked for one has none.
TCollectionAffichage& TObjetAffichage::DonnerCollectionAffichageFils()
{
    if (!FFils)
        FFils = FairePossede<TCollectionAffichage>(this);
    return *FFils;
}

void TObjetAffichage::InstallerCollectionAffichageFils(Possede<TCollectionAffichage> ACollection)
{
    FFils = std::move(ACollection);
}

TObjetAffichage* TObjetAffichage::ObjetAffichageParent() const
{
    return FParent ? FParent->Proprietaire() : nullptr;
}

int TObjetAffichage::Index() const
{
    return FParent ? FParent->IndexOf(this) : -1;
}

// Counts the visible siblings placed before this node without testing its own Visible. With A
// visible, B hidden and C visible, C gets 1, and so does B.
int TObjetAffichage::IndexVisible() const
{
    if (!FParent)
        return -1;
    int n = 0;
    for (int i = 0; i < FParent->Nombre(); ++i) {
        const TObjetAffichage* o = FParent->Objet(i);
        if (o == this)
            return n;
        if (o->Visible)
            ++n;
    }
    return -1;
}

bool TObjetAffichage::EstCourant() const
{
    return FParent && FParent->ObjetAffichageCourant() == this;
}

// Climbs to the root: a single hidden or inactive ancestor makes the whole branch below it
// inaccessible.
bool TObjetAffichage::EstAccessible() const
{
    if (!Actif || !Visible)
        return false;
    const TObjetAffichage* parent = ObjetAffichageParent();
    return !parent || parent->EstAccessible();
}

QString TObjetAffichage::IDComplet() const
{
    // Built from the root down: node c under b under root a gives "a.b.c".
    if (const TObjetAffichage* parent = ObjetAffichageParent())
        return TCollectionAffichage::FabriqueAdresse(parent->IDComplet(), FID);
    return FID;
}

TObjetAffichage* TObjetAffichage::GroupeDeTravail()
{
    TObjetAffichage* o = this;
    while (TObjetAffichage* parent = o->ObjetAffichageParent())
        o = parent;
    return o;
}

// Answers the ancestor just below the root: in a.b.c.d, both c and d give b, b gives itself, and a
// gives nil.
TObjetAffichage* TObjetAffichage::Onglet()
{
    TObjetAffichage* parent = ObjetAffichageParent();
    if (!parent)
        return nullptr;
    TObjetAffichage* o = this;
    while (parent->ObjetAffichageParent()) {
        o = parent;
        parent = parent->ObjetAffichageParent();
    }
    return o;
}

bool TObjetAffichage::Activer(bool AActiverParents, bool AFromInterfaceUser)
{
    // The chain runs from the deepest current descendant to the root; it is asked and then
    // activated from the root end.
    std::vector<TObjetAffichage*> chaine;
    for (TCollectionAffichage* fils = FFils.get(); fils && fils->ObjetAffichageCourant();) {
        TObjetAffichage* courant = fils->ObjetAffichageCourant();
        chaine.push_back(courant);
        fils = courant->CollectionAffichageFils();
    }
    // For a node N with current child C and grandchild G, the walk collects C, G and reverses them
    // to G, C; adding N and then its parents lets a backward loop run from the root to G.
    std::reverse(chaine.begin(), chaine.end());
    chaine.push_back(this);
    if (AActiverParents)
        for (TObjetAffichage* p = ObjetAffichageParent(); p; p = p->ObjetAffichageParent())
            chaine.push_back(p);

    // Every node is asked before any is activated, so a refusal returns with the current nodes
    // unchanged and no activation event run.
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
        bool accepte = true;
        if ((*it)->OnQueryActivate)
            (*it)->OnQueryActivate(**it, AFromInterfaceUser, accepte);
        if (!accepte)
            return false;
    }
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
        TObjetAffichage& o = **it;
        // A node outside any collection has no current slot to take, and its OnActivate is not
        // run.
        if (!o.FParent)
            continue;
        // The previous current node may be this very node, which then gets its deactivation before
        // its activation.
        if (TObjetAffichage* precedent = o.FParent->ObjetAffichageCourant())
            precedent->CallDesactivate(AFromInterfaceUser);
        o.FParent->SetObjetAffichageCourant(&o);
        // The last argument is true only for the node on which Activer was called, not for its
        // ancestors or descendants.
        if (o.OnActivate)
            o.OnActivate(o, AFromInterfaceUser, &o == this);
    }
    return true;
}

// Notifies this node, then follows the current nodes downwards. The current nodes themselves are
// left in place, so a later Activer finds the same branch again.
void TObjetAffichage::CallDesactivate(bool AFromUserInterface)
{
    for (TObjetAffichage* o = this; o;) {
        if (o->OnDesactivate)
            o->OnDesactivate(*o, AFromUserInterface);
        o = o->FFils ? o->FFils->ObjetAffichageCourant() : nullptr;
    }
}

TObjetAffichage* TObjetAffichage::TrouveAffichageAccessible(bool ALimiteRechercheAuxFreres)
{
    TObjetAffichage* parent = ObjetAffichageParent();
    // A root has only its siblings to offer, so the search ends here for it as it does for a
    // limited one.
    if (!parent || ALimiteRechercheAuxFreres)
        return FParent ? FParent->PremierAccessibleAutreQue(this) : nullptr;
    if (parent->Visible && parent->Actif)
        if (TObjetAffichage* frere = FParent->PremierAccessibleAutreQue(this))
            return frere;
    // Reached when the parent is unavailable, which rules out its other children, or when no
    // sibling is accessible: the search goes on among the parent's own siblings.
    return parent->TrouveAffichageAccessible(false);
}

bool TObjetAffichage::AdresseIN(const QString& AValeur, const QStringList& ATextes)
{
    // Letter case counts here, unlike in the collection's search by identifier.
    return ATextes.contains(AValeur, Qt::CaseSensitive);
}

int32_t TObjetAffichage::CouleurMenuBk() const
{
    return CouleurSystemeFaceBouton;
}

int32_t TObjetAffichage::CouleurMenuSelection() const
{
    return CouleurSystemeSelection;
}

} // namespace orv

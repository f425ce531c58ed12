#pragma once
// A node of the main window's tree: an identifier unique in its collection (letter case
// ignored, no "."), names for menus and tabs, visibility and activity, and the collection of
// its children. Activation makes a node current in its collection, its ancestors first, after
// every node concerned agreed. The concrete work groups, tabs and displays derive from it and
// give their menu colours.

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TCollectionAffichage;

enum class TypeModeCalculVisibilite : uint8_t {
    MCV_Manuel,      // the owner sets Visible
    MCV_Automatique, // a node with children is visible exactly when one of them is
};

class TObjetAffichage : public TObjetInterfacable
{
public:
    // OnUpdate may change activity, visibility and names; the node counts as changed when its
    // activity or visibility differ afterwards, whatever AChange says.
    using TSurUpdate = std::function<void(TObject* AContexte, TObjetAffichage& AObjet, bool& AChange)>;
    using TSurActivate = std::function<void(TObjetAffichage& AObjet, bool AFromUserInterface, bool ADeclencheurAction)>;
    using TSurQueryActivate = std::function<void(TObjetAffichage& AObjet, bool AFromUserInterface, bool& AActivate)>;
    using TSurDesactivate = std::function<void(TObjetAffichage& AObjet, bool AFromUserInterface)>;

    explicit TObjetAffichage(const QString& AID);
    // Also appended to AParent when given (and left loose when AParent refuses it).
    TObjetAffichage(TCollectionAffichage* AParent, const QString& AID);
    ~TObjetAffichage() override;

    TCollectionAffichage* Parent() const { return FParent; }
    const QString& ID() const { return FID; }

    QString Nom;
    QString NomCourt;
    QString Description;
    bool Visible = true;
    bool Actif = true;
    TypeModeCalculVisibilite ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Manuel;

    TSurUpdate OnUpdate;
    TSurActivate OnActivate;
    TSurQueryActivate OnQueryActivate;
    TSurDesactivate OnDesactivate;

    // The children, nil for a leaf; the node owns them.
    TCollectionAffichage* CollectionAffichageFils() const { return FFils.get(); }
    // Creates the collection of children when there is none.
    TCollectionAffichage& DonnerCollectionAffichageFils();

    // The display object owning the node's collection, nil for a root or a loose node.
    TObjetAffichage* ObjetAffichageParent() const;
    int Index() const;
    // The position counting only the visible nodes before it; −1 when loose.
    int IndexVisible() const;
    bool EstCourant() const;
    // Active and visible, and so is the parent node when there is one.
    bool EstAccessible() const;
    // The identifiers from the root down to the node, joined by ".".
    QString IDComplet() const;
    // The topmost ancestor (the node itself for a root), and the ancestor right below it (the
    // node itself when it is right below; nil for a root).
    TObjetAffichage* GroupeDeTravail();
    TObjetAffichage* Onglet();

    // Makes the node current in its collection, with its current descendants and, when
    // AActiverParents, its ancestors; false, changing nothing, when one of them refuses.
    bool Activer(bool AActiverParents, bool AFromInterfaceUser);
    // Deactivation of the node, then of its current descendants.
    void CallDesactivate(bool AFromUserInterface);
    // A node to fall back on: an active and visible sibling, else the parent node's own
    // fallback (unless the search is limited to siblings); nil when none.
    TObjetAffichage* TrouveAffichageAccessible(bool ALimiteRechercheAuxFreres);

    static bool AdresseIN(const QString& AValeur, const QStringList& ATextes);

    // Menu colours (0x00BBGGRR, or a system colour: 0xFF000000 plus its index).
    virtual int32_t Couleur() const = 0;
    virtual int32_t CouleurMenuBk() const;
    virtual int32_t CouleurMenuSelection() const;
    virtual int32_t CouleurMenuChecked() const { return 0; }
    // The menu's picture name, none here.
    virtual QString MenuImage() const { return {}; }

protected:
    // Gives the node its collection of children (a typed one in the derived trees); replaces
    // any collection it had.
    void InstallerCollectionAffichageFils(Possede<TCollectionAffichage> ACollection);

private:
    friend class TCollectionAffichage;
    TCollectionAffichage* FParent = nullptr;
    QString FID;
    Possede<TCollectionAffichage> FFils;
};

} // namespace orv

#pragma once
// An ordered collection of display objects with a current one: the children of a node of the
// main window's tree (work groups, their tabs, the tabs' displays), or the roots of that tree.
// The collection owns its nodes. An address names a node by the identifiers of its ancestors
// joined by ".".

#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace orv {

class TObject;
class TObjetAffichage;

class TCollectionAffichage
{
public:
    // AProprietaire: the display object whose children the collection holds, none for a root.
    explicit TCollectionAffichage(TObjetAffichage* AProprietaire = nullptr);
    // Virtual: the typed collections of work groups, tabs and displays derive from it.
    virtual ~TCollectionAffichage();
    TCollectionAffichage(const TCollectionAffichage&) = delete;
    TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

    TObjetAffichage* Proprietaire() const { return FProprietaire; }

    // Takes the node and answers its index, or −1 when a node of the same identifier (letter
    // case ignored) is already there: nothing is added and the caller keeps the node.
    int Ajouter(TObjetAffichage* AObjet);
    // The same, inserting at AIndex (clamped to the collection); answers AIndex or −1.
    int Inserer(TObjetAffichage* AObjet, int AIndex);
    // Removes the node without freeing it; answers the new count.
    int Supprimer(TObjetAffichage* AObjet);

    int IndexOf(const TObjetAffichage* AObjet) const;
    int Nombre() const { return int(FObjets.size()); }
    int NombreVisibles() const;
    // Nil out of range.
    TObjetAffichage* Objet(int AIndex) const;
    // Nil when no node has the identifier (letter case ignored).
    TObjetAffichage* ObjetParID(const QString& AID) const;

    TObjetAffichage* ObjetAffichageCourant() const { return FCourant; }
    // No check: the node should belong to the collection.
    void SetObjetAffichageCourant(TObjetAffichage* AObjet) { FCourant = AObjet; }

    // Recomputes visibility and activity from the nodes' update events, down the tree; AChange
    // tells whether any node's activity or visibility changed. A current node no longer
    // available gives way to the first other node that is.
    void Update(TObject* AContexte, bool& AChange);

    static QString FabriqueAdresse(const QString& AAdresse, const QString& AID);
    // The identifiers of an address in order, without empty ones; none for an address that
    // holds no identifier. Fits TApplicationOV::DefinirSeparateurAdresse.
    static std::optional<QStringList> SplitAdresse(const QString& AAdresse);
    static bool IDValide(const QString& AID) { return !AID.contains(QLatin1Char('.')); }

    // The first node other than AExclu that is active and visible, in order; nil when none.
    TObjetAffichage* PremierAccessibleAutreQue(const TObjetAffichage* AExclu) const;

private:
    TObjetAffichage* FCourant = nullptr;
    std::vector<Possede<TObjetAffichage>> FObjets;
    TObjetAffichage* FProprietaire;
};

} // namespace orv

/*
 * Holds the nodes of one level of the tree, in order, and tracks which one is current. Inserting a
 * node sets its FParent, which the node uses to find its siblings and ancestors, and removing it
 * clears that link. Update walks down through the child collections and carries changes back up.
 */
#include "controls/objetsaffichage/CollectionAffichage.h"

#include "controls/objetsaffichage/ObjetAffichage.h"

#include <algorithm>

namespace orv {

TCollectionAffichage::TCollectionAffichage(TObjetAffichage* AProprietaire) : FProprietaire(AProprietaire) {}

TCollectionAffichage::~TCollectionAffichage()
{
    FCourant = nullptr;
    FObjets.clear();
}

int TCollectionAffichage::Ajouter(TObjetAffichage* AObjet)
{
    return Inserer(AObjet, Nombre());
}

int TCollectionAffichage::Inserer(TObjetAffichage* AObjet, int AIndex)
{
    // Refused before ownership is taken. With "Menu" present, "menu" is refused too, and so is a
    // node already in the collection.
    if (!AObjet || ObjetParID(AObjet->ID()))
        return -1;
    // With 3 nodes, an index of 9 becomes 3 (the end) and -2 becomes 0.
    const int index = std::clamp(AIndex, 0, Nombre());
    FObjets.emplace(FObjets.begin() + index, AObjet);
    AObjet->FParent = this;
    return index;
}

int TCollectionAffichage::Supprimer(TObjetAffichage* AObjet)
{
    const auto it = std::find_if(FObjets.begin(), FObjets.end(), [AObjet](const auto& o) { return o.get() == AObjet; });
    if (it != FObjets.end()) {
        // The caller takes the node back.
        (void)it->release();
        // The holder is empty by now, so erasing it does not free the node.
        FObjets.erase(it);
        AObjet->FParent = nullptr;
        if (FCourant == AObjet)
            FCourant = nullptr;
    }
    return Nombre();
}

int TCollectionAffichage::IndexOf(const TObjetAffichage* AObjet) const
{
    for (int i = 0; i < Nombre(); ++i)
        if (FObjets[size_t(i)].get() == AObjet)
            return i;
    return -1;
}

int TCollectionAffichage::NombreVisibles() const
{
    return int(std::count_if(FObjets.begin(), FObjets.end(), [](const auto& o) { return o->Visible; }));
}

TObjetAffichage* TCollectionAffichage::Objet(int AIndex) const
{
    return AIndex >= 0 && AIndex < Nombre() ? FObjets[size_t(AIndex)].get() : nullptr;
}

TObjetAffichage* TCollectionAffichage::ObjetParID(const QString& AID) const
{
    for (const auto& o : FObjets)
        if (o->ID().compare(AID, Qt::CaseInsensitive) == 0)
            return o.get();
    return nullptr;
}

TObjetAffichage* TCollectionAffichage::PremierAccessibleAutreQue(const TObjetAffichage* AExclu) const
{
    for (const auto& o : FObjets)
        if (o.get() != AExclu && o->Actif && o->Visible)
            return o.get();
    return nullptr;
}

void TCollectionAffichage::Update(TObject* AContexte, bool& AChange)
{
    AChange = false;
    for (const auto& objet : FObjets) {
        TObjetAffichage& o = *objet;
        // Saved before the event runs, since the handler changes the node directly and its effect
        // is found by comparison.
        const bool actifAvant = o.Actif;
        const bool visibleAvant = o.Visible;
        if (o.OnUpdate) {
            bool ignore = false;
            o.OnUpdate(AContexte, o, ignore);
        }
        const bool objetChange = o.Actif != actifAvant || o.Visible != visibleAvant;
        const bool devenuInvisible = visibleAvant && !o.Visible;

        bool filsChange = false;
        if (TCollectionAffichage* fils = o.CollectionAffichageFils()) {
            // A node that has just hidden itself keeps its children as they are.
            const bool automatique = !devenuInvisible && o.ModeCalculVisibilite == TypeModeCalculVisibilite::MCV_Automatique &&
                                     fils->Nombre() > 0;
            // An automatic node is visited even while hidden: that is how a child that becomes
            // visible can bring it back. An inactive node's children are not updated.
            if ((o.Visible || automatique) && o.Actif)
                fils->Update(AContexte, filsChange);
            // Without a change in the node or below it, Visible keeps its value, even if that
            // differs from what the children would give.
            if (automatique && (filsChange || objetChange))
                o.Visible = fils->NombreVisibles() > 0;
        }
        // Compared afresh rather than through objetChange, because the automatic rule may just
        // have altered Visible.
        if (o.Actif != actifAvant || o.Visible != visibleAvant || filsChange)
            AChange = true;
    }
    // The replacement is set directly, without running activation or deactivation events. When no
    // other node is available, the current one stays.
    if (AChange && FCourant && !(FCourant->Visible && FCourant->Actif))
        if (TObjetAffichage* remplacant = PremierAccessibleAutreQue(FCourant))
            FCourant = remplacant;
}

QString TCollectionAffichage::FabriqueAdresse(const QString& AAdresse, const QString& AID)
{
    return AAdresse + QLatin1Char('.') + AID;
}

std::optional<QStringList> TCollectionAffichage::SplitAdresse(const QString& AAdresse)
{
    // "a..b" gives a and b; an empty address or "." gives no identifiers, hence nullopt.
    const QStringList ids = AAdresse.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}

} // namespace orv

/*
 * Reads node texts when asked and builds the update handler that refreshes them, so a change of
 * language shows at the next update.
 */
#include "display/principal/onglets/TexteNoeud.h"

#include "display/principal/onglets/TextesNoeudsParDefaut.h"

#include "runtime/traduction/ResourceString.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

QString TTexteNoeud::Lire() const
{
    // A resource string wins over a translation key when both are set.
    if (Ressource)
        return LoadResString(*Ressource);
    // A key the language module does not know keeps its French name rather than an empty one.
    return TxtOuDefaut(Cle, TexteNoeudParDefaut(Cle));
}

TObjetAffichage::TSurUpdate MiseAJourTextes(TTextesNoeud ATextes, std::function<bool()> ACondition)
{
    return [textes = std::move(ATextes), condition = std::move(ACondition)](TObject*, TObjetAffichage& AObjet,
                                                                             bool& AChange) {
        // An empty text leaves the node's present one in place.
        if (!textes.Nom.EstVide())
            AObjet.Nom = textes.Nom.Lire();
        if (!textes.NomCourt.EstVide())
            AObjet.NomCourt = textes.NomCourt.Lire();
        if (!textes.Description.EstVide())
            AObjet.Description = textes.Description.Lire();
        if (!condition)
            return;
        const bool visible = condition();
        // The comparison must precede the assignment: a visible node whose condition turns false
        // reports a change, then is hidden and made inactive.
        AChange = AObjet.Visible != visible;
        AObjet.Visible = visible;
        AObjet.Actif = visible;
    };
}

} // namespace orv

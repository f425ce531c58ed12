/*
 * Makes the handler that writes a node's texts from keys and, given a condition, its visibility.
 */
#include "display/arbre/NomsSelonCles.h"

#include "runtime/traduction/Dictionnaire.h"

namespace orv {

TObjetAffichage::TSurUpdate NomsSelonCles(TClesNoms ACles, std::function<bool(TObject*)> ACondition)
{
    return [cles = std::move(ACles), condition = std::move(ACondition)](TObject* AContexte, TObjetAffichage& AObjet,
                                                                         bool& AChange) {
        if (!cles.Nom.isEmpty())
            AObjet.Nom = Txt_(cles.Nom);
        if (!cles.NomCourt.isEmpty())
            AObjet.NomCourt = Txt_(cles.NomCourt);
        if (!cles.Description.isEmpty())
            AObjet.Description = Txt_(cles.Description);
        // The texts are already written; AChange keeps the caller's value.
        if (!condition)
            return;
        const bool visible = condition(AContexte);
        // Compared before Visible is overwritten, or no change would ever show.
        AChange = AObjet.Visible != visible;
        AObjet.Visible = visible;
        AObjet.Actif = visible;
    };
}

} // namespace orv

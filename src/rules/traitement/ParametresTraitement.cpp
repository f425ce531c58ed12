#include "rules/traitement/ParametresTraitement.h"

namespace orv {

TypeDomaine TParametresTraitement::GetDomaine(TypeSelectionDomaineTraitement ASelection) const
{
    const uint64_t m = TypeDomaine::Masque;
    const uint64_t verrouillees = FSources.DomaineVerrouillage().FValeur;
    const uint64_t affichees = FSources.DomaineAffichage().FValeur;
    const uint64_t selection = FSemainesSelectionnes.FValeur & m;
    // The display is asked last: it is the only source that may cost something.
    const bool selectionEnVigueur = ASelection == TypeSelectionDomaineTraitement::dt_Seance && selection != 0
                                    && FSources.IdentifiantAffichageNiveau2() == IdentifiantPlanningHebdomadaire;
    if (selectionEnVigueur)
        return TypeDomaine(selection & affichees & ~verrouillees & m);
    return TypeDomaine(affichees & ~verrouillees & m);
}

} // namespace orv

/*
 * Copies the user's settings into a new structure at each call and keeps no copy between calls.
 */
#include "grid/preferences/PreferencesGrilleCoursUtilisateur.h"

#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

// The loop below converts one enumeration to the other by number. Only these two values are
// compared here, so the ones between them must be kept in step by hand.
static_assert(uint8_t(TypeCoursAAfficherRessourceLiee::carl_ClasseAvecParties) ==
                  uint8_t(TypeParametreCoursAAfficherRessourceLiee::carl_ClasseAvecParties) &&
              uint8_t(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande) ==
                  uint8_t(TypeParametreCoursAAfficherRessourceLiee::carl_SalleAvecDemande),
              "the grids' linked resources follow the settings' order");

TypePreferencesGrilleCours TPreferencesGrilleCoursUtilisateur::PreferencesGrilleCours() const
{
    TypePreferencesGrilleCours p;
    p.PlacementSurJourFerie = FParametres.PlacementSurJourFerie();
    p.EtatsOuLeVerrouillageEstActif = FParametres.EtatsOuLeVerrouillageEstActif(true);
    // Both enumerations list the same linked resources in the same order.
    const TypeParametresCoursAAfficherRessourceLiee liees = FParametres.CoursAAfficherRessourceLiee();
    // The bound is the last enumerator: one added after it is not copied until this bound moves.
    for (uint8_t i = 0; i <= uint8_t(TypeParametreCoursAAfficherRessourceLiee::carl_SalleAvecDemande); ++i)
        if (liees.Contient(TypeParametreCoursAAfficherRessourceLiee(i)))
            p.CoursAAfficherRessourceLiee.Inclure(TypeCoursAAfficherRessourceLiee(i));
    return p;
}

} // namespace orv

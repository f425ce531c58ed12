/*
 * Looks up column widths by size class and snapshots the user's and display's settings into one
 * record returned by value, so a later change of setting reaches a dialog only through a new call.
 */
#include "screens/cours/detailcfa/ParametresDetailCours.h"

#include "business/textes/RequetesCoursTextes.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <algorithm>

namespace orv {

int32_t TParametresDetailCours::Largeur(TypeColonneDetailCours AColonne) const
{
    // Bounded again because the field is public and may be set directly: 9 reads index 6, the last
    // width.
    const size_t classe = std::min<size_t>(GenreTailleColonne, NombreClassesTaille - 1);
    return Largeurs[size_t(AColonne)][classe];
}

TParametresDetailCours ParametresDetailCoursCourants(const TBaseXiOV& ABase, bool ASuiviHebdomadaire)
{
    TParametresDetailCours p;
    p.SuiviHebdomadaire = ASuiviHebdomadaire;
    const int32_t classe = MetriquesAffichage().GenreTailleColonneCourant;
    // Clamped before narrowing to uint8_t: -1 gives 0, whereas narrowed first it would become 255
    // and select the widest class.
    p.GenreTailleColonne = uint8_t(std::clamp(classe, 0, NombreClassesTaille - 1));
    // Without a user record the struct's initial values stay, for instance unplaced courses
    // counted.
    if (const TParametresUtilisateur* u = ParametresUtilisateurDeLaBase(&ABase)) {
        p.CompterCoursNonPlaces = u->OccupationCompterCoursNonPlaces();
        p.Libelles = u->LibellesAffichage;
        p.ChampsTriSalles =
            DonnerChampsTri(u->ParamsChampsTri, TypeCategorieRessource::CR_Salles, TypeGenreAffichage::GA_Liste);
        p.GenreCouleur = u->GenreAffichageCouleurCours();
        p.DomaineAffichage = u->DomaineAffichage();
    }
    return p;
}

} // namespace orv

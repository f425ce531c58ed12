/*
 * Keeps no set of its own: folding and unfolding work directly on the settings' set for the genre
 * given at construction, so adapters of the same genre over the same settings share one state.
 */
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"

#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TRubriquesDeployeesParametres::TRubriquesDeployeesParametres(TParametresUtilisateur& AParametres, TypeGenreFamilles AGenre)
    : FParametres(AParametres), FGenre(AGenre)
{
}

void TRubriquesDeployeesParametres::DefinirDeployee(uint32_t ANumeroRubrique, bool ADeployee)
{
    TEnsembleNumeros& ensemble = FParametres.RubriquesDeployeesDeFamilleCourante[size_t(FGenre)];
    // The settings are marked modified only when the set reports a change; unfolding an already
    // unfolded rubric should not cause a save.
    const bool change = ADeployee ? ensemble.Ajouter(ANumeroRubrique) : ensemble.Enlever(ANumeroRubrique);
    if (change)
        FParametres.SetSontModifies(true);
}

bool TRubriquesDeployeesParametres::EstDeployee(uint32_t ANumeroRubrique) const
{
    return FParametres.RubriquesDeployeesDeFamilleCourante[size_t(FGenre)].Contient(ANumeroRubrique);
}

void RenseignerContexteSelonParametres(TContexteListesRessources& AContexte, const TParametresUtilisateur& AParametres,
                                       TRubriquesDeployeesParametres& ARubriques, TypeGenreOccupation AGenreOccupation)
{
    AContexte.Rubriques = &ARubriques;
    // Weeks and occupancy mode are copied, so later changes need another call; labels and sort
    // fields are pointers and follow the settings.
    AContexte.DomaineAffichage = AParametres.DomaineAffichage();
    AContexte.AffichageOccupation = AParametres.GetGenreAffichageOccup(AGenreOccupation);
    AContexte.Libelles = &AParametres.LibellesAffichage;
    AContexte.ChampsTri = &AParametres.ParamsChampsTri;
}

} // namespace orv

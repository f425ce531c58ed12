// The grids' preferences read from the user's settings: each setting as the grids see it, and a
// setting changed after the grids were given their preferences seen at the next reading.
#include "grid/preferences/PreferencesGrilleCoursUtilisateur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using CARL = TypeCoursAAfficherRessourceLiee;
using PCARL = TypeParametreCoursAAfficherRessourceLiee;

TEST(PreferencesGrilleCoursUtilisateur, LesGrillesLisentLesParametresDuMoment)
{
    test::TBaseEssaiVide f;
    TParametresUtilisateur parametres(*f.Base);
    TPreferencesGrilleCoursUtilisateur preferences(parametres);

    struct TCas
    {
        const char* Nom;
        bool Ferie;
        TypeEnsembleEtatCours Verrous;
        TypeParametresCoursAAfficherRessourceLiee Liees;
    };
    const TCas cas[] = {
        {"rien", false, {}, {}},
        {"jours feries et cours imposes", true, {TypeEtatCours::Impose}, {}},
        {"salles avec leur groupe", false, {TypeEtatCours::Impose, TypeEtatCours::Pose},
         {PCARL::carl_SalleAvecGroupeSalle, PCARL::carl_ClasseAvecParties}},
        {"demandes de salles", false, {}, {PCARL::carl_SalleAvecDemande}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        parametres.SetPlacementSurJourFerie(c.Ferie);
        parametres.SetEtatsOuLeVerrouillageEstActifEnMono(c.Verrous);
        // The states of a multiple selection are not the grids'.
        parametres.SetEtatsOuLeVerrouillageEstActifEnMutli({TypeEtatCours::Pose, TypeEtatCours::Impose});
        parametres.SetCoursAAfficherRessourceLiee(c.Liees);
        const TypePreferencesGrilleCours p = preferences.PreferencesGrilleCours();
        EXPECT_EQ(p.PlacementSurJourFerie, c.Ferie);
        for (TypeEtatCours etat : {TypeEtatCours::Impose, TypeEtatCours::Pose})
            EXPECT_EQ(p.EtatsOuLeVerrouillageEstActif.Contient(etat), c.Verrous.Contient(etat)) << int(etat);
        for (uint8_t i = 0; i <= uint8_t(PCARL::carl_SalleAvecDemande); ++i)
            EXPECT_EQ(p.CoursAAfficherRessourceLiee.Contient(CARL(i)), c.Liees.Contient(PCARL(i))) << int(i);
    }
}

} // namespace
} // namespace orv

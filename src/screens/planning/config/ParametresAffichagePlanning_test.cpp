// The settings of the planning display choices over the user's settings of a test base: the
// label and sort writers keep their rules, the planning days follow the base's working days.
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/SeancesCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;
using C = TypeCategorieRessource;
using G = TypeGenreAffichage;

TEST(ParametresAffichagePlanningUtilisateur, EcrituresSelonLesRegles)
{
    test::TBaseEssaiVide base;
    TParametresUtilisateur utilisateur(*base.Base);
    utilisateur.InitialiserParametresPourLibelleAffichage();
    int actualisations = 0;
    TParametresAffichagePlanningUtilisateur p(utilisateur, [&] { ++actualisations; });

    EXPECT_TRUE(p.EcrireChampsLibelleAffichage(C::CR_Enseignants, G::GA_Liste, {P::PAI_Code, P::PAI_Nom}));
    EXPECT_EQ(p.LireChampsLibelleAffichage(C::CR_Enseignants, G::GA_Liste), (TypeParametresAffichage{P::PAI_Code, P::PAI_Nom}));
    // Neither code nor name: refused, the stored set stays.
    EXPECT_FALSE(p.EcrireChampsLibelleAffichage(C::CR_Enseignants, G::GA_Liste, {P::PAI_Prenom}));
    EXPECT_EQ(p.LireChampsLibelleAffichage(C::CR_Enseignants, G::GA_Liste), (TypeParametresAffichage{P::PAI_Code, P::PAI_Nom}));
    EXPECT_TRUE(p.EcrireChampsTri(C::CR_Enseignants, G::GA_Liste, {T::CT_Code}));
    EXPECT_EQ(p.DonnerChampsTri(C::CR_Enseignants, G::GA_Liste), TypeParamsChampTri{T::CT_Code});
    // The long label is not shown: no sort on it.
    ASSERT_TRUE(p.EcrireChampsLibelleAffichage(C::CR_Salles, G::GA_Liste, {P::PAI_Code, P::PAI_Nom}));
    EXPECT_FALSE(p.EcrireChampsTri(C::CR_Salles, G::GA_Liste, {T::CT_LibelleLong}));

    p.SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance::TNOS_FonctionDuService);
    EXPECT_EQ(utilisateur.AfficherNumeroOrdreSessionCours(), TypeNumeroOrdreSeance::TNOS_FonctionDuService);
    p.ActualiserAffichageCourant();
    EXPECT_EQ(actualisations, 1);
}

TEST(ParametresAffichagePlanningUtilisateur, JoursOuvresDeLaBase)
{
    test::TBaseEssaiVide base;
    TParametresUtilisateur utilisateur(*base.Base);
    TParametresAffichagePlanningUtilisateur p(utilisateur);
    const std::vector<TypeJourOV> jours = p.JoursOuvres();
    ASSERT_FALSE(jours.empty());
    EXPECT_TRUE(std::is_sorted(jours.begin(), jours.end()));
    p.SetNombreJoursPlanning(9);
    EXPECT_EQ(p.NombreJoursPlanning(), int32_t(jours.size()));
    p.SetDernierJourPlanning(JourDimanche + 1); // not a day: the last working day
    EXPECT_EQ(p.DernierJourPlanning(), jours.back());
}

} // namespace
} // namespace orv

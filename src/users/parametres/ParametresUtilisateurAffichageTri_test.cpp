#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using Tri = TParametresUtilisateurAffichageTri;

TEST(ParametresUtilisateurAffichageTri, EcritureMarqueSeulementUnChangement)
{
    Tri t;
    EXPECT_EQ(t.ChampsListeModule, colonnestri::ColModuleLibelle);
    EXPECT_EQ(t.ChampsListeCours1, colonnestri::ColCoursJourHeure);
    t.Ecrire(&Tri::ChampsListeModule, colonnestri::ColModuleLibelle);
    EXPECT_FALSE(t.FSontModifies);
    t.Ecrire(&Tri::ChampsListeCours2, colonnestri::ColCoursClasse);
    EXPECT_TRUE(t.FSontModifies);
    EXPECT_EQ(t.ChampsListeCours2, colonnestri::ColCoursClasse);
    EXPECT_FALSE(t == Tri{});
    t.ChampsListeCours2 = Tri{}.ChampsListeCours2;
    EXPECT_TRUE(t == Tri{});
}

} // namespace

} // namespace orv

/*
 * Checks the row lookup and the row state over a real widget of four rows. The fixture links the
 * widget, its holder and the reader; the tests then write on one side and compare what is read on
 * the other.
 */
#include "editing/semaines/LignesObjetDomaine.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class LignesObjetDomaineEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Objet.SetNombreDomaines(4);
        Principal.DefinirPanneau(&Objet);
        Principal.InitialiserRangDomaine(true);
    }

    // Declaration order matters: Lignes refers to Principal, which is given the address of Objet,
    // so destruction has to run in the reverse order.
    TSXSkinObjetDomaine Objet;
    TObjetDomainePrincipal Principal;
    TLignesObjetDomaine Lignes{Principal};
};

TEST_F(LignesObjetDomaineEssai, RangsSelonLesCoursMobiles)
{
    EXPECT_EQ(Lignes.RangLigne(GED_Potentiel), 2);
    EXPECT_EQ(Lignes.RangLigne(GED_Ressource), 4);
    // With false the potential kind loses its row and the course kind takes rank 2.
    Principal.InitialiserRangDomaine(false);
    EXPECT_EQ(Lignes.RangLigne(GED_Potentiel), -1);
    EXPECT_EQ(Lignes.RangLigne(GED_Cours), 2);
    EXPECT_EQ(Lignes.RangLigne(GED_Inconnu), -1);
}

TEST_F(LignesObjetDomaineEssai, EtatDUneLigneDuWidget)
{
    TSXSkinCustomDomaine& ligne = Objet.DonnerDomaine(3);
    ligne.SetEditionDomaine(true);
    ligne.SetDomaine(TypeDomaine(TypeDomaine::BitsIntervalle(1, 10)));
    ligne.SetDomaineGrise(TypeDomaine(TypeDomaine::BitsIntervalle(4, 5)));
    ligne.SetModifDomaineParRemplacement(true);
    TypeEtatLigneDomaine etat;
    ASSERT_TRUE(Lignes.LireLigne(3, etat));
    EXPECT_EQ(etat.DomaineSaisi, TypeDomaine(TypeDomaine::BitsIntervalle(1, 10)));
    EXPECT_EQ(etat.DomaineGrise, TypeDomaine(TypeDomaine::BitsIntervalle(4, 5)));
    EXPECT_TRUE(etat.EditionDomaine);
    EXPECT_TRUE(etat.ParRemplacement);
    Lignes.DefinirDomaineLigne(3, TypeDomaine(TypeDomaine::BitsIntervalle(2, 2)));
    EXPECT_EQ(ligne.Domaine(), TypeDomaine(TypeDomaine::BitsIntervalle(2, 2)));
    // Ranks 0 and 5 lie just outside the valid 1 to 4.
    EXPECT_FALSE(Lignes.LireLigne(0, etat));
    EXPECT_FALSE(Lignes.LireLigne(5, etat));
}

} // namespace
} // namespace orv

/*
 * Checks how the current-base globals follow the list of open bases, and that the process-wide
 * reset undoes the state set around them. The fixture resets that state before and after a test,
 * and a test that wants the globals followed must install a manager before it opens a base.
 * Opening and freeing then go through the list, and the accessors are compared with the expected
 * base.
 */
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/BaseOuverte.h"
#include "data/basexi/ListeNetBases.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/base/Module.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class GlobalesBaseOV : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_timetable_base(); }
    void SetUp() override { FInstanciateur = CreerPartage<test::TInstanciateurBaseOVEssai>(); }

    // Installs a globals manager in the list, as the application does.
    void InstallerGestionnaire()
    {
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
    }
    TBaseXiOV* Ouvrir(uint32_t ARang)
    {
        // A failed opening is recorded without stopping the helper, so the tests assert the
        // returned pointer themselves.
        EXPECT_NE(DonnerListeNetBases().GetNetBase(ARang, FInstanciateur.get()), nullptr);
        return FInstanciateur->Base(ARang);
    }

    // Declared before the instantiator, so it is built first and destroyed last: the closing reset
    // runs once the fixture has dropped its own reference.
    test::TGlobalesBaseOVEssai FGlobales;
    IPtr<test::TInstanciateurBaseOVEssai> FInstanciateur;
};

TEST_F(GlobalesBaseOV, SuiventLaBaseDeRang0EtOublientLesAutres)
{
    InstallerGestionnaire();
    TBaseXiOV* b0 = Ouvrir(0);
    ASSERT_NE(b0, nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b0);
    EXPECT_EQ(BaseXiOuverte(), b0);

    // A second base (the built-in tests' rank 1) leaves every global to the base of rank 0,
    // when it is created and when it is freed.
    TBaseXiOV* b1 = Ouvrir(1);
    ASSERT_NE(b1, nullptr);
    ASSERT_NE(b1, b0);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b0);
    EXPECT_EQ(BaseXiOuverte(), b0);
    LibererNetBase(1);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b0);
    EXPECT_EQ(BaseXiOuverte(), b0);

    // Freeing the base of rank 0 clears both.
    LibererNetBase(0);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
    EXPECT_EQ(BaseXiOuverte(), nullptr);
}

TEST_F(GlobalesBaseOV, UneBaseDeRang1SeuleNeDevientPasCourante)
{
    InstallerGestionnaire();
    ASSERT_NE(Ouvrir(1), nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
    EXPECT_EQ(BaseXiOuverte(), nullptr);
}

// The bases write no global by themselves: with no manager in the list, opening rank 0 leaves the
// current base at none.
TEST_F(GlobalesBaseOV, SansGestionnaireRienNeSuit)
{
    ASSERT_NE(Ouvrir(0), nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
}

TEST_F(GlobalesBaseOV, LaRemiseAZeroDesEssaisRendLEtatDeDepart)
{
    InstallerGestionnaire();
    ASSERT_NE(Ouvrir(0), nullptr);
    IPtr<IMajGlobalesTablesXi> extension(CreerPartage<TMajGlobalesTablesXiOV>());
    // The values set from here on differ from the starting ones, so a step left out of the reset
    // shows up in a check below.
    ConversionGrilleHoraire().NouvellesPlacesParJour = 40;
    AutoriserMarquageModifications(false);
    TSingletonDictionnaireExtensions::AjouterExtension(IMajGlobalesTablesXi::IID, IPtr<IInterface>(extension.get()));
    DefinirRangBaseCourante(1);

    RemettreAZeroEtatProcessus();

    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
    EXPECT_EQ(BaseXiOuverte(), nullptr);
    EXPECT_FALSE(EstNetBaseAssignee(0));
    EXPECT_EQ(RangBaseCourante(), 0u);
    EXPECT_EQ(ConversionGrilleHoraire().NouvellesPlacesParJour, 0u);
    EXPECT_TRUE(MarquageModificationsAutorise());
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IMajGlobalesTablesXi::IID));
    // No manager left in the list: a new base refreshes nothing.
    ASSERT_NE(Ouvrir(0), nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
}

} // namespace
} // namespace orv

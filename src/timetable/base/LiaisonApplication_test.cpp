#include "platform/rtl/Possede.h"
#include "runtime/application/ChaineDemarrage.h"
#include "runtime/testing/ApplicationEssai.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ApplicationOVBase.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/base/Module.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The application object of the base layer with the factory this library installs: between
// Initialize and Finalize the open base of rank 0 is the current one.
class LiaisonApplicationBase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_timetable_base(); }
    void SetUp() override
    {
        FChaine = TChaineDemarrage::Courante();
        TChaineDemarrage::Remplacer({});
    }
    void TearDown() override { TChaineDemarrage::Remplacer(FChaine); }

    TBaseXiOV* Ouvrir()
    {
        EXPECT_NE(DonnerListeNetBases().GetNetBase(0, FInstanciateur.get()), nullptr);
        return FInstanciateur->Base(0);
    }

    test::TGlobalesBaseOVEssai FGlobales;
    TChaineDemarrage::TProcedure FChaine;
    test::TFauxDialogues FDialogues;
    IPtr<test::TInstanciateurBaseOVEssai> FInstanciateur{CreerPartage<test::TInstanciateurBaseOVEssai>()};
};

TEST_F(LiaisonApplicationBase, LaBaseCouranteSuitEntreInitialiserEtFinaliser)
{
    Possede<TApplicationOVBase> app(Creer<TApplicationOVBase>());
    app->Initialize();
    TBaseXiOV* b = Ouvrir();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b);
    LibererNetBase(0);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);

    // Once finalised, a new base of rank 0 is not made current.
    app->Finalize();
    ASSERT_NE(Ouvrir(), nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
}

} // namespace
} // namespace orv

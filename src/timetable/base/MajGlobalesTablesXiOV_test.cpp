#include "timetable/base/MajGlobalesTablesXiOV.h"

#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/BaseOuverte.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/referentiel/Site.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/base/Module.h"
#include "timetable/base/AccesSites.h"
#include "timetable/tables/TrajetSite.h"

#include <gtest/gtest.h>

#include <span>

namespace orv {
namespace {

// A sites object that keeps its two references the way the real one does (one slot each).
class TSitesEssai : public TObjetInterfacable, public virtual ISites
{
public:
    TSitesEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, ISites)

    void AjouterGlobalesAGerer(TMajGlobalesTablesXi& AMaj) override
    {
        AMaj.AjouterObjetXi<TXiSite>(std::span<TXiSite*>(&FSite, 1));
        AMaj.AjouterObjetXi<TXiTrajetSite>(std::span<TXiTrajetSite*>(&FTrajet, 1));
    }
    TXiSite* TableSite() override { return FSite; }
    TXiTrajetSite* TableTrajetSite() override { return FTrajet; }
    int32_t GetDureeTrajet(uint32_t) override { return 0; }
    QString GetNomSiteA(uint32_t) override { return QString(); }
    QString GetNomSiteB(uint32_t) override { return QString(); }
    TypeDureeTrajetSite GetDureeTrajetEntreSites(uint32_t, uint32_t) override { return {}; }
    bool BaseContientSiteLointain() override { return false; }

    TXiSite* FSite = nullptr;
    TXiTrajetSite* FTrajet = nullptr;
};

class GlobalesBaseOV : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_timetable_base(); }
    void SetUp() override
    {
        DefinirFabriqueSites([] { return IPtr<ISites>(CreerPartage<TSitesEssai>()); });
        FInstanciateur = CreerPartage<test::TInstanciateurBaseOVEssai>();
    }
    void TearDown() override { DefinirFabriqueSites({}); }

    // Installs a globals manager in the list, as the application does.
    void InstallerGestionnaire()
    {
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
    }
    TBaseXiOV* Ouvrir(uint32_t ARang)
    {
        EXPECT_NE(DonnerListeNetBases().GetNetBase(ARang, FInstanciateur.get()), nullptr);
        return FInstanciateur->Base(ARang);
    }

    test::TGlobalesBaseOVEssai FGlobales;
    IPtr<test::TInstanciateurBaseOVEssai> FInstanciateur;
};

TEST_F(GlobalesBaseOV, SuiventLaBaseDeRang0EtOublientLesAutres)
{
    InstallerGestionnaire();
    IPtr<ISites> sites = DonnerSites();
    ASSERT_TRUE(sites);

    TBaseXiOV* b0 = Ouvrir(0);
    ASSERT_NE(b0, nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b0);
    EXPECT_EQ(BaseXiOuverte(), b0);
    EXPECT_EQ(sites->TableSite(), b0->XiSite());
    EXPECT_EQ(sites->TableTrajetSite(), b0->XiTrajetSite());

    // A second base (the built-in tests' rank 1) leaves every global to the base of rank 0,
    // when it is created and when it is freed.
    TBaseXiOV* b1 = Ouvrir(1);
    ASSERT_NE(b1, nullptr);
    ASSERT_NE(b1, b0);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b0);
    EXPECT_EQ(sites->TableSite(), b0->XiSite());
    LibererNetBase(1);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b0);
    EXPECT_EQ(BaseXiOuverte(), b0);
    EXPECT_EQ(sites->TableTrajetSite(), b0->XiTrajetSite());

    // Freeing the base of rank 0 clears all three.
    LibererNetBase(0);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
    EXPECT_EQ(BaseXiOuverte(), nullptr);
    EXPECT_EQ(sites->TableSite(), nullptr);
    EXPECT_EQ(sites->TableTrajetSite(), nullptr);
}

TEST_F(GlobalesBaseOV, UneBaseDeRang1SeuleNeDevientPasCourante)
{
    InstallerGestionnaire();
    ASSERT_NE(Ouvrir(1), nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
    EXPECT_EQ(DonnerSites()->TableSite(), nullptr);
}

TEST_F(GlobalesBaseOV, SansGestionnaireRienNeSuit)
{
    ASSERT_NE(Ouvrir(0), nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
}

TEST_F(GlobalesBaseOV, SansObjetDesSitesLaBaseCouranteSuitQuandMeme)
{
    DefinirFabriqueSites({});
    InstallerGestionnaire();
    EXPECT_FALSE(DonnerSites());
    TBaseXiOV* b0 = Ouvrir(0);
    EXPECT_EQ(DonnerBaseXiOVCourante(), b0);
}

TEST_F(GlobalesBaseOV, LObjetDesSitesLibereResteTenuParLeGestionnaire)
{
    InstallerGestionnaire();
    IPtr<ISites> ancien = DonnerSites();
    auto* essai = dynamic_cast<TSitesEssai*>(ancien.get());
    ASSERT_NE(essai, nullptr);
    ancien = nullptr;
    LibererSites();
    // The manager still writes the references of the object it registered: they stay valid.
    TBaseXiOV* b0 = Ouvrir(0);
    EXPECT_EQ(essai->FSite, b0->XiSite());
    LibererNetBase(0);
    EXPECT_EQ(essai->FSite, nullptr);
}

TEST_F(GlobalesBaseOV, LaRemiseAZeroDesEssaisRendLEtatDeDepart)
{
    InstallerGestionnaire();
    ASSERT_NE(Ouvrir(0), nullptr);
    IPtr<ISites> avant = DonnerSites();
    ConversionGrilleHoraire().NouvellesPlacesParJour = 40;
    AutoriserMarquageModifications(false);
    TSingletonDictionnaireExtensions::AjouterExtension(ISites::IID, IPtr<IInterface>(avant.get()));
    DefinirRangBaseCourante(1);

    RemettreAZeroEtatProcessus();

    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
    EXPECT_EQ(BaseXiOuverte(), nullptr);
    EXPECT_FALSE(EstNetBaseAssignee(0));
    EXPECT_EQ(RangBaseCourante(), 0u);
    EXPECT_EQ(ConversionGrilleHoraire().NouvellesPlacesParJour, 0u);
    EXPECT_TRUE(MarquageModificationsAutorise());
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(ISites::IID));
    // A new sites object, and no manager left in the list: a new base refreshes nothing.
    EXPECT_NE(DonnerSites().get(), avant.get());
    ASSERT_NE(Ouvrir(0), nullptr);
    EXPECT_EQ(DonnerBaseXiOVCourante(), nullptr);
}

} // namespace
} // namespace orv

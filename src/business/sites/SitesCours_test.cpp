#include "business/sites/SiteRegles.h"
#include "business/sites/Sites.h"
#include "business/sites/UsedSites.h"

#include "business/sites/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

class SitesDesCours : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }
    void SetUp() override
    {
        FSites = DonnerTSites();
        ASSERT_NE(FSites, nullptr);
        FNord = Site("Nord", 0x0000FF);
        FSud = Site("Sud", 0x00FF00);
        FEst = Site("Est", 0xFF0000);
    }

    uint32_t Site(const char* ANom, TColor ACouleur, bool AParDefaut = false)
    {
        TypeSite s;
        F.Base->XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QString::fromUtf8(ANom));
        s.Couleur = ACouleur;
        s.EstParDefaut = AParDefaut;
        return F.Base->XiSite()->CreerCS(s);
    }
    uint32_t SalleSur(const char* ANom, uint32_t ASite)
    {
        const uint32_t salle = F.Salle(QString::fromUtf8(ANom));
        TypeRessource r = F.Base->XiRessource()->Get(salle);
        r.NumeroSite = ASite;
        F.Base->XiRessource()->ModifierCS(salle, r);
        return salle;
    }
    uint32_t CoursSansSite()
    {
        return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    }
    void DonnerSiteAuCours(uint32_t ACours, uint32_t ASite)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.NumeroSite = ASite;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    bool Courant(uint32_t ACours) { return F.Base->XiCours()->_Courant()->Acceder(ACours); }

    TBaseEssaiVide F;
    TSites* FSites = nullptr;
    uint32_t FNord = 0, FSud = 0, FEst = 0;
};

TEST_F(SitesDesCours, LesSallesDonnentLesSitesSemaineParSemaine)
{
    const uint32_t cours = CoursSansSite();
    const uint32_t s1 = SalleSur("101", FNord), s2 = SalleSur("Gymnase", FSud);
    F.RelationCours(cours, s1, TBaseEssaiVide::Semaines(1, 10));
    const uint32_t r2 = F.RelationCours(cours, s2, TBaseEssaiVide::Semaines(11, 20));
    ASSERT_TRUE(Courant(cours));

    uint32_t site = 99;
    std::set<uint32_t> sitesClasse;
    EXPECT_TRUE(FSites->GetNumeroSiteDeCoursCourant(site, &sitesClasse, DomainePlein));
    EXPECT_EQ(site, 0u);
    EXPECT_EQ(sitesClasse, (std::set<uint32_t>{FNord, FSud}));
    bool sallesAvecSite = false;
    EXPECT_TRUE(FSites->GetNumeroSiteDeCourant(TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours,
                                               site, &sallesAvecSite, DomainePlein));
    EXPECT_TRUE(sallesAvecSite);
    EXPECT_EQ(TSite::SitesDuCours(*F.Base, cours, DomainePlein, false), (std::vector<uint32_t>{FNord, FSud}));
    // The room used first in the year gives the colour.
    EXPECT_EQ(TSite::CouleurSiteDuCours(*F.Base, cours, DomainePlein, false), 0x0000FF);

    // The second room also in week 10: two sites in one week.
    TypeRelationCours rel = F.Base->XiRelationCours()->Get(r2);
    rel.DomaineRelation = TBaseEssaiVide::Semaines(10, 20);
    F.Base->XiRelationCours()->ModifierCS(r2, rel);
    EXPECT_FALSE(FSites->GetNumeroSiteDeCoursCourant(site, nullptr, DomainePlein));
    Possede<TUsedSites> salles;
    EXPECT_FALSE(FSites->GetUsedSitesDeCoursCourant(site, salles, DomainePlein));
    ASSERT_TRUE(salles);
    EXPECT_EQ(salles->GetNombre(), 2);
    EXPECT_EQ(TSite::CouleurSiteDuCoursCourant(*F.Base, DomainePlein, false), clBtnFace);
    // Within weeks 1 to 9 only the first room counts.
    EXPECT_TRUE(FSites->GetNumeroSiteDeCoursCourant(site, nullptr, TBaseEssaiVide::Semaines(1, 9)));

    // A course with its own site answers it, without collection.
    DonnerSiteAuCours(cours, FEst);
    EXPECT_TRUE(FSites->GetUsedSitesDeCoursCourant(site, salles, DomainePlein));
    EXPECT_EQ(site, FEst);
    EXPECT_FALSE(salles);
    EXPECT_EQ(TSite::CouleurSiteDuCours(*F.Base, cours, DomainePlein, false), 0xFF0000);
    EXPECT_EQ(TSite::SitesDuCours(*F.Base, cours, DomainePlein, false), (std::vector<uint32_t>{FEst}));
}

TEST_F(SitesDesCours, UneSalleSansSiteEstSurLeSiteParDefaut)
{
    const uint32_t defaut = Site("Centre", 0x808080, true);
    const uint32_t cours = CoursSansSite();
    F.RelationCours(cours, SalleSur("Sans site", 0), TBaseEssaiVide::Semaines(1, 5));
    F.RelationCours(cours, SalleSur("Au centre", defaut), TBaseEssaiVide::Semaines(6, 9));
    ASSERT_TRUE(Courant(cours));
    uint32_t site = 0;
    Possede<TUsedSites> salles;
    EXPECT_TRUE(FSites->GetUsedSitesDeCoursCourant(site, salles, DomainePlein));
    ASSERT_TRUE(salles);
    EXPECT_EQ(salles->GetNombre(), 1);
    EXPECT_TRUE(salles->EstSitePresent(defaut));
}

TEST_F(SitesDesCours, CollectionDesSallesDeCoursSansSite)
{
    const uint32_t avecSite = CoursSansSite();
    DonnerSiteAuCours(avecSite, FNord);
    const uint32_t autre = CoursSansSite();
    DonnerSiteAuCours(autre, FSud);
    const std::vector<uint32_t> tousAvecSite{avecSite, autre};
    EXPECT_EQ(FSites->CreateAUsedSites(DomainePlein, &tousAvecSite, 0), nullptr);
    // Without a list: the empty collection.
    const Possede<TUsedSites> vide = FSites->CreateAUsedSites(DomainePlein, nullptr, 0);
    ASSERT_TRUE(vide);
    EXPECT_EQ(vide->GetNombre(), 0);

    const uint32_t sansSite = CoursSansSite();
    const uint32_t s1 = SalleSur("101", FNord), s2 = SalleSur("102", FEst);
    F.RelationCours(sansSite, s1, TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(sansSite, s2, TBaseEssaiVide::Semaines(1, 10));
    ASSERT_TRUE(Courant(avecSite));
    const std::vector<uint32_t> liste{avecSite, sansSite};
    const Possede<TUsedSites> u = FSites->CreateAUsedSites(DomainePlein, &liste, s2);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->GetNombre(), 1);
    EXPECT_TRUE(u->EstSitePresent(FNord));
    EXPECT_TRUE(u->EstSalleEnCollision(s2, TBaseEssaiVide::Semaines(5, 5)));
    EXPECT_FALSE(u->EstSalleEnCollision(s1, TBaseEssaiVide::Semaines(5, 5)));
    // The course cursor is put back.
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), avecSite);
}

TEST_F(SitesDesCours, ChercherUnSiteParSonNom)
{
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("Sud")), FSud);
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("sud")), 0u); // exact name
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("Ouest")), 0u);
    const uint32_t long30 = Site("Un nom de site bien trop long pour tenir", 0);
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("Un nom de site bien trop long pour tenir")), long30);
}

} // namespace
} // namespace orv

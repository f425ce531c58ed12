/*
 * Checks the site answers for courses on small test bases: sites, rooms and courses are created,
 * rooms are booked on weeks, and the answers of TSites, TSite and TUsedSites are compared with the
 * expected ones. The methods on the current course read the course cursor, so those tests place it
 * before asking. The last test opens a second base beside the first and asks both the same
 * questions, to show that each answers from its own tables.
 */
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
#include "timetable/parametres/ParametresSite.h"
#include "timetable/tables/TrajetSite.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <optional>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using test::TRemplissageBaseEssai;

// Gives each test a fresh base with three sites, Nord, Sud and Est, none of them the default. A
// test that needs a default site creates it itself.
class SitesDesCours : public ::testing::Test
{
protected:
    // Run once before the first test of the suite, ahead of any SetUp.
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }
    void SetUp() override
    {
        // Built before the sites exist: the tests therefore also show that TSites reads the base
        // when asked, not when constructed.
        FSites.emplace(*F.Base);
        FNord = Site("Nord", 0x0000FF);
        FSud = Site("Sud", 0x00FF00);
        FEst = Site("Est", 0xFF0000);
    }

    uint32_t Site(const char* ANom, TColor ACouleur, bool AParDefaut = false)
    {
        return SiteDans(*F.Base, ANom, ACouleur, AParDefaut);
    }
    // Static and given its base, so that the second base can be filled by the same code as the
    // fixture's own.
    static uint32_t SiteDans(TBaseXiOV& ABase, const char* ANom, TColor ACouleur, bool AParDefaut = false)
    {
        TypeSite s;
        // The record is initialised first; only the name, the colour and the default mark are then
        // set.
        ABase.XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QString::fromUtf8(ANom));
        s.Couleur = ACouleur;
        s.EstParDefaut = AParDefaut;
        return ABase.XiSite()->CreerCS(s);
    }
    uint32_t SalleSur(const char* ANom, uint32_t ASite) { return SalleDans(F, ANom, ASite); }
    // The helper base creates the room without a site argument, so the record is read back, given
    // its site and stored again. ASite 0 makes a room without site.
    static uint32_t SalleDans(TRemplissageBaseEssai& ABase, const char* ANom, uint32_t ASite)
    {
        const uint32_t salle = ABase.Salle(QString::fromUtf8(ANom));
        TypeRessource r = ABase.Base->XiRessource()->Get(salle);
        r.NumeroSite = ASite;
        ABase.Base->XiRessource()->ModifierCS(salle, r);
        return salle;
    }
    // Writes one direction only. The way back needs an entry of its own, and a negative duration
    // stands for days or weeks instead of minutes.
    static void Trajet(TBaseXiOV& ABase, uint32_t ADepart, uint32_t AArrivee, int32_t ADuree)
    {
        TypeTrajetSite t;
        ABase.XiTrajetSite()->InitialiserArticle(t);
        t.NumeroSiteA = ADepart;
        t.NumeroSiteB = AArrivee;
        t.DureeTrajet = ADuree;
        ABase.XiTrajetSite()->CreerCS(t);
    }
    uint32_t CoursSansSite()
    {
        return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    }
    // Changes the stored course only. The cursor is not moved, so a test can give a site to the
    // current course and ask again at once.
    void DonnerSiteAuCours(uint32_t ACours, uint32_t ASite)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.NumeroSite = ASite;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    // Places the course cursor that the methods under test read. Tests assert the result, since a
    // failed move would make them question another course.
    bool Courant(uint32_t ACours) { return F.Base->XiCours()->_Courant()->Acceder(ACours); }

    // Declared before FSites, hence destroyed after it: the base outlives the object that works on
    // it.
    TBaseEssaiVide F;
    std::optional<TSites> FSites;
    uint32_t FNord = 0, FSud = 0, FEst = 0;
};

// Takes one course through three states: rooms on two sites in separate weeks, then sharing week
// 10, then a site given to the course itself, which overrides its rooms.
TEST_F(SitesDesCours, LesSallesDonnentLesSitesSemaineParSemaine)
{
    const uint32_t cours = CoursSansSite();
    const uint32_t s1 = SalleSur("101", FNord), s2 = SalleSur("Gymnase", FSud);
    F.RelationCours(cours, s1, TBaseEssaiVide::Semaines(1, 10));
    // This booking's number is kept because its weeks are changed further down.
    const uint32_t r2 = F.RelationCours(cours, s2, TBaseEssaiVide::Semaines(11, 20));
    ASSERT_TRUE(Courant(cours));

    // Starts at a value that is no answer, so the 0 expected below must have been written by the
    // call.
    uint32_t site = 99;
    std::set<uint32_t> sitesClasse;
    EXPECT_TRUE(FSites->GetNumeroSiteDeCoursCourant(site, &sitesClasse, DomainePlein));
    EXPECT_EQ(site, 0u);
    // The set holds the rooms' sites although the course's own site number is 0.
    EXPECT_EQ(sitesClasse, (std::set<uint32_t>{FNord, FSud}));
    bool sallesAvecSite = false;
    EXPECT_TRUE(FSites->GetNumeroSiteDeCourant(TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours,
                                               site, &sallesAvecSite, DomainePlein));
    // Tells a course without any site from one whose rooms bring sites, which the 0 in the site
    // number cannot.
    EXPECT_TRUE(sallesAvecSite);
    EXPECT_EQ(TSite::SitesDuCours(*F.Base, cours, DomainePlein, false), (std::vector<uint32_t>{FNord, FSud}));
    // The room used first in the year gives the colour.
    EXPECT_EQ(TSite::CouleurSiteDuCours(*F.Base, cours, DomainePlein, false), 0x0000FF);

    // The second room also in week 10: two sites in one week.
    TypeRelationCours rel = F.Base->XiRelationCours()->Get(r2);
    // Weeks 10 to 20 against 1 to 10 for the first room: week 10 alone is common, and one week is
    // enough to make the course incoherent.
    rel.DomaineRelation = TBaseEssaiVide::Semaines(10, 20);
    F.Base->XiRelationCours()->ModifierCS(r2, rel);
    EXPECT_FALSE(FSites->GetNumeroSiteDeCoursCourant(site, nullptr, DomainePlein));
    Possede<TUsedSites> salles;
    EXPECT_FALSE(FSites->GetUsedSitesDeCoursCourant(site, salles, DomainePlein));
    // The collection is handed over even when the answer is false, so the caller can look at the
    // colliding sites.
    ASSERT_TRUE(salles);
    EXPECT_EQ(salles->GetNombre(), 2);
    // With two sites in one week no site's colour is given, but the neutral button colour.
    EXPECT_EQ(TSite::CouleurSiteDuCoursCourant(*F.Base, DomainePlein, false), clBtnFace);
    // Within weeks 1 to 9 only the first room counts.
    EXPECT_TRUE(FSites->GetNumeroSiteDeCoursCourant(site, nullptr, TBaseEssaiVide::Semaines(1, 9)));

    // A course with its own site answers it, without collection.
    DonnerSiteAuCours(cours, FEst);
    // The holder still has the collection of the previous call; finding it empty afterwards shows
    // that the call resets it.
    EXPECT_TRUE(FSites->GetUsedSitesDeCoursCourant(site, salles, DomainePlein));
    EXPECT_EQ(site, FEst);
    EXPECT_FALSE(salles);
    EXPECT_EQ(TSite::CouleurSiteDuCours(*F.Base, cours, DomainePlein, false), 0xFF0000);
    // The rooms on Nord and Sud are still booked, yet Est alone is listed.
    EXPECT_EQ(TSite::SitesDuCours(*F.Base, cours, DomainePlein, false), (std::vector<uint32_t>{FEst}));
}

TEST_F(SitesDesCours, UnGroupeDeSallesReserveDeuxFoisDonneSonSiteSurToutesSesSemaines)
{
    // Two rooms of the group in weeks 1 to 5, one in weeks 6 to 10: the group is on its site in
    // weeks 1 to 10, whichever booking comes last.
    const uint32_t cours = CoursSansSite();
    // The second argument makes this a group of three rooms, a single resource that can be booked
    // more than once by the same course.
    const uint32_t groupe = F.Salle(QStringLiteral("Ateliers"), 3);
    TypeRessource g = F.Base->XiRessource()->Get(groupe);
    g.NumeroSite = FNord;
    F.Base->XiRessource()->ModifierCS(groupe, g);
    F.RelationCours(cours, groupe, TBaseEssaiVide::Semaines(1, 10));
    // The short booking is created last on purpose: taking the weeks of the last booking alone
    // would give Nord weeks 1 to 5, and the collision with Sud in week 8 would be missed.
    F.RelationCours(cours, groupe, TBaseEssaiVide::Semaines(1, 5));
    F.RelationCours(cours, SalleSur("Gymnase", FSud), TBaseEssaiVide::Semaines(8, 8));
    ASSERT_TRUE(Courant(cours));

    uint32_t site = 99;
    EXPECT_FALSE(FSites->GetNumeroSiteDeCoursCourant(site, nullptr, DomainePlein)) << "two sites in week 8";
    Possede<TUsedSites> salles;
    EXPECT_FALSE(FSites->GetUsedSitesDeCoursCourant(site, salles, DomainePlein));
    ASSERT_TRUE(salles);
    // Asks whether a site other than Sud is used in week 8. Nord is, through the first booking.
    EXPECT_TRUE(salles->EstEnCollision(FSud, TBaseEssaiVide::Semaines(8, 8)));
    // Sud itself is not used in week 9, so this shows that Nord's weeks do reach past 8.
    EXPECT_TRUE(salles->EstEnCollision(FSud, TBaseEssaiVide::Semaines(9, 9)));
}

TEST_F(SitesDesCours, UneSalleSansSiteEstSurLeSiteParDefaut)
{
    // Created after FSites; the default site is read when each collection is built, so it is still
    // seen.
    const uint32_t defaut = Site("Centre", 0x808080, true);
    const uint32_t cours = CoursSansSite();
    F.RelationCours(cours, SalleSur("Sans site", 0), TBaseEssaiVide::Semaines(1, 5));
    F.RelationCours(cours, SalleSur("Au centre", defaut), TBaseEssaiVide::Semaines(6, 9));
    ASSERT_TRUE(Courant(cours));
    uint32_t site = 0;
    Possede<TUsedSites> salles;
    EXPECT_TRUE(FSites->GetUsedSitesDeCoursCourant(site, salles, DomainePlein));
    ASSERT_TRUE(salles);
    // The room without site is counted on Centre in weeks 1 to 5 and the other room in weeks 6 to
    // 9: both fall into one entry, where two entries would mean that 0 was kept as a site.
    EXPECT_EQ(salles->GetNombre(), 1);
    EXPECT_TRUE(salles->EstSitePresent(defaut));
}

// Covers the three outcomes of the call: nullptr when the listed courses bring no room, an empty
// collection without a list, and a filled one that leaves out a given room.
TEST_F(SitesDesCours, CollectionDesSallesDeCoursSansSite)
{
    const uint32_t avecSite = CoursSansSite();
    DonnerSiteAuCours(avecSite, FNord);
    const uint32_t autre = CoursSansSite();
    DonnerSiteAuCours(autre, FSud);
    const std::vector<uint32_t> tousAvecSite{avecSite, autre};
    // Both courses have their own site, so neither has its rooms looked at and nothing is
    // collected.
    EXPECT_EQ(FSites->CreateAUsedSites(DomainePlein, &tousAvecSite, 0), nullptr);
    // Without a list: the empty collection.
    const Possede<TUsedSites> vide = FSites->CreateAUsedSites(DomainePlein, nullptr, 0);
    ASSERT_TRUE(vide);
    EXPECT_EQ(vide->GetNombre(), 0);

    const uint32_t sansSite = CoursSansSite();
    const uint32_t s1 = SalleSur("101", FNord), s2 = SalleSur("102", FEst);
    F.RelationCours(sansSite, s1, TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(sansSite, s2, TBaseEssaiVide::Semaines(1, 10));
    // The cursor is put on the course the call skips, so the move to the other one would show at
    // the end if it were not undone.
    ASSERT_TRUE(Courant(avecSite));
    const std::vector<uint32_t> liste{avecSite, sansSite};
    // Room s2 is left out, as when asking whether that room could be placed among the others.
    const Possede<TUsedSites> u = FSites->CreateAUsedSites(DomainePlein, &liste, s2);
    ASSERT_TRUE(u);
    // Only s1 remains, on Nord; Est would be a second entry if s2 had been counted.
    EXPECT_EQ(u->GetNombre(), 1);
    EXPECT_TRUE(u->EstSitePresent(FNord));
    // Room s2 is on Est while Nord is used in week 5: another site in the same week, a collision.
    EXPECT_TRUE(u->EstSalleEnCollision(s2, TBaseEssaiVide::Semaines(5, 5)));
    // Room s1 is on Nord, the only site used, and a site does not collide with itself.
    EXPECT_FALSE(u->EstSalleEnCollision(s1, TBaseEssaiVide::Semaines(5, 5)));
    // The course cursor is put back.
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), avecSite);
}

TEST_F(SitesDesCours, ChercherUnSiteParSonNom)
{
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("Sud")), FSud);
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("sud")), 0u); // exact name
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("Ouest")), 0u);
    // The name has 40 characters; searching with the full text it was created from must still find
    // the site.
    const uint32_t long30 = Site("Un nom de site bien trop long pour tenir", 0);
    EXPECT_EQ(TSite::ChercherNom(*F.Base, QStringLiteral("Un nom de site bien trop long pour tenir")), long30);
}

// The sites of a second base, asked while the current one is open, are that base's: its catalogue,
// colours, travel times on its grid, site parameters, the sites and colours of its courses (its
// default site for a room without one); the current base answers its own and its cursors stay.
TEST_F(SitesDesCours, LesSitesDUneSecondeBaseSontLesSiens)
{
    // Built from the fixture's base, which stays open beside it.
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV& autre = *seconde.Base;
    const uint32_t lyon = SiteDans(autre, "Lyon", 0x00AAAA, true), rennes = SiteDans(autre, "Rennes", 0xAA00AA);
    Trajet(autre, lyon, rennes, 60); // 2 places at 2 places an hour
    Trajet(autre, rennes, lyon, -2); // not before the day after next
    // At 2 places an hour 30 minutes make 1 place, a value that no trip of the second base gives.
    Trajet(*F.Base, FNord, FSud, 30);
    // The site parameters are set to different values in the two bases, so reading the wrong one
    // changes the answer.
    autre.ParametresSite()->SetMaxChangementsProf(4);
    autre.ParametresSite()->SetGenreActivation(TypeGenreActivation::ToutMoment);
    F.Base->ParametresSite()->SetMaxChangementsProf(1);
    F.Base->ParametresSite()->SetGenreActivation(TypeGenreActivation::Aucune);
    // Two courses in each base, of the same numbers: on a room of Rennes (of Sud in the current
    // base), on a room without site (the second base's default site is Lyon, the current base
    // has none).
    const uint32_t coursRennes = seconde.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    seconde.RelationCours(coursRennes, SalleDans(seconde, "R1", rennes), DomainePlein);
    const uint32_t coursSansSite = seconde.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    seconde.RelationCours(coursSansSite, SalleDans(seconde, "Sans site", 0), DomainePlein);
    const uint32_t coursSud = CoursSansSite();
    F.RelationCours(coursSud, SalleSur("S1", FSud), DomainePlein);
    const uint32_t coursSansSiteCourant = CoursSansSite();
    F.RelationCours(coursSansSiteCourant, SalleSur("Sans site", 0), DomainePlein);
    // Equal numbers are what makes the test sharp: a lookup in the wrong base would find a course
    // there and answer a plausible but wrong site, not fail.
    ASSERT_EQ(coursSud, coursRennes);
    ASSERT_EQ(coursSansSiteCourant, coursSansSite);
    // Both course cursors are noted before the questions, since answering for a course by its
    // number may need to move them.
    const uint32_t curseurCourant = F.Base->XiCours()->_Courant()->Numero();
    const uint32_t curseurSeconde = autre.XiCours()->_Courant()->Numero();

    // Turns a duration into unit and value as text, so that every case compares strings and a
    // failure shows both parts.
    const auto duree = [](const TypeDureeTrajetSite& D) {
        return QStringLiteral("%1:%2").arg(int(D.Unite)).arg(D.Duree);
    };
    // Sites are compared by name because each base numbers its own; equal numbers could hide an
    // answer from the other base.
    const auto noms = [](TBaseXiOV& ABase, const std::vector<uint32_t>& ASites) {
        QStringList l;
        for (uint32_t s : ASites)
            l << TSites(ABase).GetNomSite(s);
        return l.join(QLatin1Char(','));
    };
    using U = TypeUniteDureeTrajetSite;
    // Each row is one question, asked of the base it is given, with the answer expected from the
    // second base and then from the current one.
    const struct
    {
        const char* Nom;
        std::function<QString(TBaseXiOV&)> Lire;
        QString Seconde, Courante;
    } cas[] = {
        {"catalogue par nom", [&](TBaseXiOV& B) {
             const TSites s(B);
             QStringList l;
             // Ranks start at 1 and follow the names, not the creation order: Nord, Sud and Est
             // come out as Est, Nord, Sud.
             for (uint32_t r = 1; r <= s.GetNombreSites(); ++r)
                 l << s.GetNomSite(s.GetNumeroSite(r));
             return l.join(QLatin1Char(','));
         }, QStringLiteral("Lyon,Rennes"), QStringLiteral("Est,Nord,Sud")},
        {"couleur du premier", [](TBaseXiOV& B) {
             const TSites s(B);
             // Written in base 16 without leading zeros: Lyon's 0x00AAAA gives "aaaa". The first
             // site of the current base is Est.
             return QString::number(s.GetCouleurSite(s.GetNumeroSite(1)), 16);
         }, QStringLiteral("aaaa"), QStringLiteral("ff0000")},
        {"trajet du premier au deuxieme", [&](TBaseXiOV& B) {
             const TSites s(B);
             // Lyon to Rennes is 60 minutes, 2 places. In the current base this asks for Est to
             // Nord, which has no entry.
             return duree(s.GetDureeTrajetEntreSites(s.GetNumeroSite(1), s.GetNumeroSite(2)));
         }, duree({U::cDureeEnPlaces, 2}), duree({})},
        {"trajet du deuxieme au premier", [&](TBaseXiOV& B) {
             const TSites s(B);
             // The way back has its own entry, -2, read as 2 days and not as the 2 places of the
             // outward trip.
             return duree(s.GetDureeTrajetEntreSites(s.GetNumeroSite(2), s.GetNumeroSite(1)));
         }, duree({U::cDureeEnJours, 2}), duree({})},
        {"trajet Nord vers Sud", [&](TBaseXiOV& B) {
             // The second base has neither name, so both searches give 0 there and no duration is
             // found.
             return duree(TSites(B).GetDureeTrajetEntreSites(TSite::ChercherNom(B, QStringLiteral("Nord")),
                                                            TSite::ChercherNom(B, QStringLiteral("Sud"))));
         }, duree({}), duree({U::cDureeEnPlaces, 1})},
        {"site lointain", [](TBaseXiOV& B) { return QString::number(TSites(B).BaseContientSiteLointain()); },
         QStringLiteral("1"), QStringLiteral("0")},
        {"changements des enseignants",
         [](TBaseXiOV& B) { return QString::number(TSites(B).GetMaxChangements(TypeGenreRessource::Professeur)); },
         QStringLiteral("4"), QStringLiteral("1")},
        {"colonne des sites",
         [](TBaseXiOV& B) { return QString::number(TSites(B).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle)); },
         QStringLiteral("1"), QStringLiteral("0")},
        {"deuxieme site utilise", [](TBaseXiOV& B) {
             const TSites s(B);
             // Second by name is Rennes, which has room R1, and Nord in the current base, where
             // this test puts no room or course.
             return QString::number(s.EstSiteUtilise(s.GetNumeroSite(2)));
         }, QStringLiteral("1"), QStringLiteral("0")},
        {"sites du cours sur une salle", [&](TBaseXiOV& B) {
             // The same course number is asked of both bases: its room is on Rennes in one and on
             // Sud in the other.
             return noms(B, TSite::SitesDuCours(B, coursRennes, DomainePlein, false));
         }, QStringLiteral("Rennes"), QStringLiteral("Sud")},
        {"couleur du cours sur une salle", [&](TBaseXiOV& B) {
             return QString::number(TSite::CouleurSiteDuCours(B, coursRennes, DomainePlein, false), 16);
         }, QStringLiteral("aa00aa"), QStringLiteral("ff00")},
        {"sites du cours sur une salle sans site", [&](TBaseXiOV& B) {
             // The room has no site: the second base falls back on its default, Lyon, while the
             // current base has no default and lists nothing.
             return noms(B, TSite::SitesDuCours(B, coursSansSite, DomainePlein, false));
         }, QStringLiteral("Lyon"), QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The second base is asked first and the current one right after, so an answer kept from
        // one to the other would show in the next line.
        EXPECT_EQ(c.Lire(autre), c.Seconde);
        EXPECT_EQ(c.Lire(*F.Base), c.Courante);
    }
    // After all the questions each base's course cursor must be where it was.
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), curseurCourant);
    EXPECT_EQ(autre.XiCours()->_Courant()->Numero(), curseurSeconde);
}

} // namespace
} // namespace orv

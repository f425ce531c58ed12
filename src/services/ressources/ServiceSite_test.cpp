// The site service over the relations test base with journalled transactions: travel entries
// made in pairs, names cut to 30 characters, the default site given only to another site and
// only by an administrator, deletion moving courses and rooms first, the site settings.

#include "services/ressources/ServiceSite.h"

#include "business/sites/Module.h"
#include "business/sites/Sites.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/ressources/ServiceSalle.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/TrajetSite.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace orv {
namespace {

// Exercises the site service over a relations test base and reads the outcome back from the tables
// or the site catalogue. The fixture puts the resource services and a test course service in one
// services list, which is where a deletion looks for them. Small helpers create sites, find travel
// entries and turn a refusal into its message. The rights source grants the full mask, so that the
// refusals tested come from the rules of the services. The last two tests build a list of their
// own, one serving no base and one serving a second base.
class TDroitsSitesEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        // With every functional right granted, the administrator refusal can only depend on the
        // test given to DefinirAdministrateur.
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// Returns the refusal's message, or an empty string when the call ends normally, so isEmpty()
// reads as "not refused". An exception that does not derive from Exception is not caught here and
// fails the test.
template <class F>
QString RefusSite(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

class ServiceSite : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }
    void SetUp() override
    {
        // Installed on the base before the services are created over it, so that the first site
        // created already runs in a journalled transaction. The cancelled deletions below rely on
        // this to find their writes undone.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsSitesEssai>()));
        // The list hands out an interface; the cast reaches the concrete class, where
        // DefinirAdministrateur is declared.
        Service = IPtr<TServiceSite>(dynamic_cast<TServiceSite*>(DonnerServiceSite(&Liste).get()));
        // The lambda reads the fixture's flag at each call, so a test can change Administrateur
        // midway without installing another test.
        Service->DefinirAdministrateur([this] { return Administrateur; });
        Cours = test::EnregistrerService<IServiceCours>(Liste, CreerPartage<test::TServiceCoursEssai>());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the service reference goes before the list is emptied, and the
        // base lets go of its transactions before the members are destroyed.
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    uint32_t Creer(const QString& ANom, bool AParDefaut = false)
    {
        uint32_t n = 0;
        Service->Creer(ANom, 0x00FF00, AParDefaut, n);
        return n;
    }
    // The order of the arguments matters, since each direction is a separate entry. The tests take
    // 0 as "no such entry".
    uint32_t Trajet(uint32_t A, uint32_t B) const { return Base.XiTrajetSite()->NumeroArticleDeSiteAEtSiteB(A, B); }
    TypeSite S(uint32_t n) const { return Base.XiSite()->Get(n); }

    test::TBaseEssaiRelations F;
    // Bound from F.Base, so F has to stay declared above it: members are initialised in the order
    // of their declaration.
    TBaseXiOV& Base = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceSite> Service;
    test::TServiceCoursEssai* Cours = nullptr;
    bool Administrateur = true;
};

TEST_F(ServiceSite, ChaqueNouveauSiteAUnTrajetDansChaqueSensAvecLesAutres)
{
    // The counts follow n × (n − 1): one site has 0 entries, two have 2 and three have 6.
    const uint32_t nord = Creer(QStringLiteral("Nord"), true);
    EXPECT_EQ(Base.XiTrajetSite()->NombreArticles(), 0u);
    const uint32_t sud = Creer(QStringLiteral("Sud"));
    EXPECT_EQ(Base.XiTrajetSite()->NombreArticles(), 2u);
    const uint32_t est = Creer(QStringLiteral("Est"));
    EXPECT_EQ(Base.XiTrajetSite()->NombreArticles(), 6u);
    for (uint32_t autre : {nord, sud}) {
        for (uint32_t t : {Trajet(autre, est), Trajet(est, autre)}) {
            ASSERT_NE(t, 0u);
            EXPECT_EQ(Base.XiTrajetSite()->Get(t).DureeTrajet, 0);
        }
    }
    // Only one direction is given a duration; the opposite entry must still be 0, which shows that
    // the two are stored apart.
    Service->ModifierDureeTrajet(Trajet(nord, est), 25);
    EXPECT_EQ(Base.XiTrajetSite()->Get(Trajet(nord, est)).DureeTrajet, 25);
    EXPECT_EQ(Base.XiTrajetSite()->Get(Trajet(est, nord)).DureeTrajet, 0);
}

TEST_F(ServiceSite, UnNomTropLongEstCoupeA30Caracteres)
{
    const QString long40 = QStringLiteral("Batiment des sciences et techniques 1234");
    // Guards the test itself: a literal of 30 characters or fewer would pass without any cut. Here
    // the kept part ends at "techn".
    ASSERT_EQ(long40.size(), 40);
    const uint32_t n = Creer(long40);
    EXPECT_EQ(S(n).Nom.EnChaine(), long40.left(30));
    // An 80-character name goes through the renaming path, which cuts on its own and not through
    // Creer.
    Service->ModifierNom(n, long40 + long40);
    EXPECT_EQ(S(n).Nom.EnChaine(), long40.left(30));
    Service->ModifierCouleur(n, 0x123456);
    EXPECT_EQ(S(n).Couleur, 0x123456);
}

TEST_F(ServiceSite, LeSiteParDefautSeDonneAUnAutreEtParUnAdministrateur)
{
    const uint32_t nord = Creer(QStringLiteral("Nord"), true);
    const uint32_t sud = Creer(QStringLiteral("Sud"));
    // Run while the user is still an administrator, so that the refusal obtained is the one about
    // naming another site and not the one about rights.
    EXPECT_EQ(RefusSite([&] { Service->ModifierSiteParDefaut(nord); }),
              QStringLiteral("Pour modifier le site par défaut, vous devez désigner le nouveau."));
    Administrateur = false;
    EXPECT_FALSE(RefusSite([&] { Service->ModifierSiteParDefaut(sud); }).isEmpty());
    // The refused call must have left the flag where it was.
    EXPECT_TRUE(S(nord).EstParDefaut);
    Administrateur = true;
    Service->ModifierSiteParDefaut(sud);
    EXPECT_FALSE(S(nord).EstParDefaut);
    EXPECT_TRUE(S(sud).EstParDefaut);
    // Checks that the table's own search for the default agrees with the flags just read.
    EXPECT_EQ(Base.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site), sud);
}

TEST_F(ServiceSite, SupprimerDeplaceCoursEtSallesPuisEffaceLesTrajets)
{
    const uint32_t nord = Creer(QStringLiteral("Nord"), true);
    const uint32_t sud = Creer(QStringLiteral("Sud"));
    // A third site, not involved in the deletion, so that some travel entries have to survive it.
    Creer(QStringLiteral("Est"));
    // The rooms are placed on the site directly in the table, without going through the room
    // service.
    for (uint32_t salle : {F.Salle101, F.Salle102}) {
        TypeRessource r = Base.XiRessource()->Get(salle);
        r.NumeroSite = sud;
        Base.XiRessource()->ModifierCS(salle, r);
    }

    // The default site is not deleted.
    EXPECT_FALSE(RefusSite([&] { Service->Supprimer(nord); }).isEmpty());

    Service->Supprimer(sud);
    EXPECT_FALSE(Base.XiSite()->Existe(sud));
    // No course named the site: the course service is not called.
    EXPECT_TRUE(Cours->Journal.isEmpty());
    // Nord is the default site, so both rooms must end there.
    for (uint32_t salle : {F.Salle101, F.Salle102})
        EXPECT_EQ(Base.XiRessource()->Get(salle).NumeroSite, nord);
    // Of the six entries among three sites, four name the deleted one; the two between Nord and
    // Est remain.
    EXPECT_EQ(Base.XiTrajetSite()->NombreArticles(), 2u);
    EXPECT_TRUE(Base.XiTrajetSite()->NumerosArticlesDeSiteNumero(sud).empty());
}

// Records the call and writes the new site of the courses that go through.
class TServiceCoursSitesEssai : public test::TServiceCoursEssai
{
public:
    explicit TServiceCoursSitesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    IPtr<IResultat> ModifierSiteTableau(const TTableauNumeros& ACours, uint32_t ASite, const TypeDomaine& ADomaine,
                                        TTableauNumeros& ADest, TypeOptionOperationTableau AOption) override
    {
        // The inherited method records the call and fills ADest, leaving out the courses listed in
        // Refuses.
        IPtr<IResultat> r = test::TServiceCoursEssai::ModifierSiteTableau(ACours, ASite, ADomaine, ADest, AOption);
        // Writing the accepted courses for real gives a cancelled deletion something to undo.
        // Without it, the check that the first course is back on its site would prove nothing.
        for (uint32_t n : ADest) {
            TypeCours c = FBase->XiCours()->Get(n);
            c.NumeroSite = ASite;
            FBase->XiCours()->ModifierCS(n, c);
        }
        return r;
    }

private:
    TBaseXiOV* FBase;
};

// The site's courses are handed to the course service, which leaves them without a site; one it
// refuses ends the deletion with its refusal.
TEST_F(ServiceSite, SupprimerUnSiteAvecDesCours)
{
    // Takes the place of the fixture's course service in the list. Cours is pointed at the new
    // one, so that Refuses and Journal are those of the service actually called.
    Cours = test::EnregistrerService<IServiceCours>(Liste, CreerPartage<TServiceCoursSitesEssai>(F.Base));
    Creer(QStringLiteral("Nord"), true);
    const uint32_t sud = Creer(QStringLiteral("Sud"));
    std::vector<uint32_t> cours;
    for (uint32_t place : {3u, 7u}) {
        cours.push_back(F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 1, DomainePlein));
        TypeCours c = Base.XiCours()->Get(cours.back());
        c.NumeroSite = sud;
        Base.XiCours()->ModifierCS(cours.back(), c);
    }
    // The start of the expected journal line: both courses in one array, then 0 as their new site,
    // meaning none. What follows the last comma is not compared.
    const QString appel = QStringLiteral("ModifierSiteTableau([%1,%2],0,").arg(cours[0]).arg(cours[1]);

    // The second course is refused, so the first has already moved when the deletion is given up.
    Cours->Refuses = {cours[1]};
    EXPECT_EQ(RefusSite([&] { Service->Supprimer(sud); }),
              CreerPartage<TResultatBaseModificationTableauPartielle>()->GetStrMessage());
    EXPECT_TRUE(Base.XiSite()->Existe(sud));
    EXPECT_EQ(Base.XiCours()->Get(cours[0]).NumeroSite, sud); // undone with the deletion
    // A single entry shows that the courses are handed over in one call and not one by one.
    ASSERT_EQ(Cours->Journal.size(), 1);
    EXPECT_TRUE(Cours->Journal[0].startsWith(appel)) << Cours->Journal[0].toStdString();

    Cours->Refuses.clear();
    // The same deletion now succeeds, so the refused attempt left nothing behind that blocks a new
    // one.
    Service->Supprimer(sud);
    EXPECT_FALSE(Base.XiSite()->Existe(sud));
    for (uint32_t c : cours)
        EXPECT_EQ(Base.XiCours()->Get(c).NumeroSite, 0u);
}

TEST_F(ServiceSite, UneSalleQuiNePeutPartirAnnuleLaSuppression)
{
    Creer(QStringLiteral("Nord"), true);
    const uint32_t sud = Creer(QStringLiteral("Sud"));
    TypeRessource r = Base.XiRessource()->Get(F.Salle101);
    r.NumeroSite = sud;
    Base.XiRessource()->ModifierCS(F.Salle101, r);
    // Counted before the attempt, to show that no travel entry is lost when the deletion is
    // cancelled.
    const auto trajets = Base.XiTrajetSite()->NombreArticles();
    // Every room is declared protected, so the room service cannot move this one. Supprimer
    // ignores the result of that call, so the refusal has to arrive as an exception.
    dynamic_cast<TServiceSalle*>(DonnerServiceSalle(&Liste).get())->DefinirTestProtection([](uint32_t) { return true; });
    EXPECT_FALSE(RefusSite([&] { Service->Supprimer(sud); }).isEmpty());
    EXPECT_TRUE(Base.XiSite()->Existe(sud));
    EXPECT_EQ(Base.XiTrajetSite()->NombreArticles(), trajets);
}

TEST_F(ServiceSite, LesReglagesDeSitePassentParLeCatalogue)
{
    // Opened before the changes and read after them: it shows the base's present settings and not
    // a copy taken here.
    const TSites sitesDeLaBase(Base);
    const TSites* sites = &sitesDeLaBase;
    Service->ModifierActivation(uint8_t(TypeGenreActivation::SurPauses));
    EXPECT_EQ(sites->GetGenreActivation(), TypeGenreActivation::SurPauses);
    // Pauses are numbered 1 to 3 but the array starts at 0, hence the p - 1 in the loop below.
    const bool pauses[3] = {sites->GetActivationPause(1), sites->GetActivationPause(2), sites->GetActivationPause(3)};
    EXPECT_NO_THROW(Service->ModifierActivationPause(4, !pauses[0]));
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(sites->GetActivationPause(p), pauses[p - 1]);
    // The opposite of the value read, so the check cannot pass on a setting that was already
    // right.
    Service->ModifierActivationPause(2, !pauses[1]);
    EXPECT_EQ(sites->GetActivationPause(2), !pauses[1]);
    Service->ModifierPositionPause(3, 7);
    EXPECT_EQ(sites->GetPlacePause(3), 7u);
    Service->ModifierMaxChangementsProf(2);
    Service->ModifierMaxChangementsEleves(1);
    EXPECT_EQ(sites->GetMaxChangements(TypeGenreRessource::Professeur), 2u);
    EXPECT_EQ(sites->GetMaxChangements(TypeGenreRessource::Classe), 1u);
}

TEST_F(ServiceSite, UnReglageQueLeCatalogueNePeutStockerEstRefuseAvecSaRaison)
{
    // A service that serves no base has no settings to write: each change is refused with that
    // reason rather than looking stored.
    TListeProxiesServicesInvocables seule;
    // The third argument is the base, null here, which is what StockerParLeCatalogue tests before
    // anything else.
    IPtr<TServiceSite> sansBase =
        CreerPartage<TServiceSite>(&seule, nullptr, nullptr, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsSitesEssai>()));
    const QString raison = QStringLiteral("Les paramètres des sites ne sont pas disponibles : aucune base n'est ouverte.");
    const std::function<void()> changements[] = {
        [&] { sansBase->ModifierActivation(uint8_t(TypeGenreActivation::SurPauses)); },
        [&] { sansBase->ModifierActivationPause(2, true); },
        [&] { sansBase->ModifierPositionPause(3, 7); },
        [&] { sansBase->ModifierMaxChangementsProf(2); },
        [&] { sansBase->ModifierMaxChangementsEleves(1); },
    };
    // The index is printed on failure because the five calls share one expected message.
    for (size_t i = 0; i < std::size(changements); ++i)
        EXPECT_EQ(RefusSite(changements[i]), raison) << i;
    seule.Vider();
}

TEST_F(ServiceSite, LesReglagesDUneSecondeBaseSontStockesDansCelleQueLeServiceSert)
{
    // The service of a second base, beside the current one, writes that base's settings and
    // leaves the current base's as they were.
    test::TBaseEssaiSeconde seconde(F);
    TListeProxiesServicesInvocables listeSeconde;
    CreerServicesRessources(&listeSeconde, nullptr, seconde.Base,
                            IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsSitesEssai>()));
    IPtr<IServiceSite> service = DonnerServiceSite(&listeSeconde);
    ASSERT_TRUE(service);
    const TSites courante(Base), autre(*seconde.Base);
    // The current base's values are kept first. Those asked of the second base are derived from
    // them and always differ: a limit of 2, for instance, becomes 5. A write to the wrong base
    // would therefore show.
    const uint32_t maxProf = courante.GetMaxChangements(TypeGenreRessource::Professeur);
    const uint32_t placePause = courante.GetPlacePause(3);
    const TypeGenreActivation activation = courante.GetGenreActivation();
    const TypeGenreActivation voulue =
        activation == TypeGenreActivation::SurPauses ? TypeGenreActivation::ToutMoment : TypeGenreActivation::SurPauses;

    service->ModifierActivation(uint8_t(voulue));
    service->ModifierMaxChangementsProf(maxProf + 3);
    service->ModifierPositionPause(3, placePause + 2);

    EXPECT_EQ(autre.GetGenreActivation(), voulue);
    EXPECT_EQ(autre.GetMaxChangements(TypeGenreRessource::Professeur), maxProf + 3);
    EXPECT_EQ(autre.GetPlacePause(3), placePause + 2);
    EXPECT_EQ(courante.GetGenreActivation(), activation);
    EXPECT_EQ(courante.GetMaxChangements(TypeGenreRessource::Professeur), maxProf);
    EXPECT_EQ(courante.GetPlacePause(3), placePause);
    // The service reference is dropped before its list is emptied, and both before the second base
    // goes out of scope.
    service = {};
    listeSeconde.Vider();
}

} // namespace
} // namespace orv

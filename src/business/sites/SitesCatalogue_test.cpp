/*
 * Checks TSites against a test base whose site service is replaced by a double that writes down
 * each call it accepts. The fixture builds the base, plugs the double into the base's list of
 * proxies and then places a TSites over the base, so a change asked of TSites travels through the
 * proxy to the double and ends up as a line of text in Appels. Reads are checked against rows put
 * straight into the base's tables. Apart from Creer, the double changes no table or parameter, so
 * what a test reads back after a service call is still the earlier state. Its Echouer flag makes
 * calls raise, which shows how TSites turns an exception into a TStatut carrying the reason.
 */
#include "business/sites/Sites.h"

#include "business/sites/Module.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/tables/TrajetSite.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <optional>

namespace orv {
namespace {

// A site service that notes its calls, or raises when told to.
class TServiceSiteEssai : public TObjetInterfacable, public virtual IServiceSite
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceSite)

    void Creer(const QString& ANom, int32_t ACouleur, bool, uint32_t& ANumero) override
    {
        // Noted before the row is made: when Echouer is set this raises, and no site is left
        // behind by a refused creation.
        Noter(QStringLiteral("Creer %1 %2").arg(ANom).arg(ACouleur));
        TypeSite s;
        // The one call of the double that really writes. The caller needs a number for the new
        // site, and the test on changes looks the site up in the table afterwards.
        Sites->InitialiserArticle(s);
        s.Nom.DepuisChaine(ANom);
        s.Couleur = ACouleur;
        ANumero = Sites->CreerCS(s);
    }
    void CreerTrajet(uint32_t, uint32_t, int32_t, uint32_t&) override { Noter(QStringLiteral("CreerTrajet")); }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        Noter(QStringLiteral("ModifierNom %1 %2").arg(ANumero).arg(ANom));
    }
    void ModifierCouleur(uint32_t ANumero, int32_t ACouleur) override
    {
        Noter(QStringLiteral("ModifierCouleur %1 %2").arg(ANumero).arg(ACouleur));
    }
    void ModifierSiteParDefaut(uint32_t ANumero) override { Noter(QStringLiteral("ModifierParDefaut %1").arg(ANumero)); }
    void Supprimer(uint32_t ANumero) override { Noter(QStringLiteral("Supprimer %1").arg(ANumero)); }
    void ModifierDureeTrajet(uint32_t ANumero, int32_t ADuree) override
    {
        Noter(QStringLiteral("ModifierDureeTrajet %1 %2").arg(ANumero).arg(ADuree));
    }
    void ModifierActivation(uint8_t AGenre) override { Noter(QStringLiteral("ModifierActivation %1").arg(AGenre)); }
    void ModifierActivationPause(int32_t APause, bool AActivation) override
    {
        Noter(QStringLiteral("ModifierActivationPause %1 %2").arg(APause).arg(AActivation));
    }
    void ModifierPositionPause(int32_t APause, uint32_t APlace) override
    {
        Noter(QStringLiteral("ModifierPositionPause %1 %2").arg(APause).arg(APlace));
    }
    void ModifierMaxChangementsProf(uint32_t AValeur) override
    {
        Noter(QStringLiteral("ModifierMaxChangementsProf %1").arg(AValeur));
    }
    void ModifierMaxChangementsEleves(uint32_t AValeur) override
    {
        Noter(QStringLiteral("ModifierMaxChangementsEleves %1").arg(AValeur));
    }

    // Accepted calls in order, each as the method name followed by the arguments the double
    // chooses to keep. The tests compare the whole list, so a missing, extra or reordered call
    // shows up.
    QStringList Appels;
    bool Echouer = false;
    // Not owned: the site table of the base under test, set by the fixture. Creer uses it without
    // a check, so it must be set before a site is created through the service.
    TXiSite* Sites = nullptr;

private:
    void Noter(const QString& AAppel)
    {
        // Raises before the call is added, so a refused call leaves no trace in Appels.
        if (Echouer)
            throw Exception(QStringLiteral("refusé"));
        Appels << AAppel;
    }
};

// Each test gets its own base, service double and TSites. The order in SetUp matters: the base
// must exist before its tables can be handed to the double, and TSites comes last because it is
// bound to that base by reference.
class CatalogueDesSites : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }
    void SetUp() override
    {
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(
            IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
        ASSERT_NE(DonnerListeNetBases().GetNetBase(0, FInstanciateur.get()), nullptr);
        FBase = FInstanciateur->Base(0);
        // 40 places a day over 10 hours: 4 places an hour.
        FBase->ParametresTemps()->FPlacesParJour = 40;
        FBase->ParametresTemps()->FHeuresParJour = 10;
        test::NumeroterIdents(*FBase->XiSite());
        test::NumeroterIdents(*FBase->XiTrajetSite());
        test::NumeroterIdents(*FBase->XiRessource());
        // The base is given the address of a member of the fixture, so the list must be detached
        // again before the fixture goes away; TearDown does that.
        TSetupBaseXi::SetListeProxies(FBase, &FListe);
        FService->Sites = FBase->XiSite();
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceSite::IID);
        p->SetServiceImpl(static_cast<IServiceSite*>(FService.get()));
        FListe.DefinirProxy(IServiceSite::IID, p.get());
        FSites.emplace(*FBase);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed assertion in SetUp, so FBase may still be
        // null here. The base is touched only while it is still the current one.
        if (FBase && DonnerBaseXiOVCourante() == FBase)
            TSetupBaseXi::SetListeProxies(FBase, nullptr);
    }

    // Writes the row straight into the table, past the service, so preparing sites adds nothing to
    // Appels. Returns the number of the new site.
    uint32_t UnSite(const char* ANom, TColor ACouleur = 0x102030, bool AParDefaut = false)
    {
        TypeSite s;
        FBase->XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QString::fromUtf8(ANom));
        s.Couleur = ACouleur;
        s.EstParDefaut = AParDefaut;
        return FBase->XiSite()->CreerCS(s);
    }

    // Members are destroyed in reverse order of declaration: FSites goes first, then the service
    // and the list of proxies, then the instantiator, and these globals last. Keep them at the
    // top.
    test::TGlobalesBaseOVEssai FGlobales;
    IPtr<test::TInstanciateurBaseOVEssai> FInstanciateur{CreerPartage<test::TInstanciateurBaseOVEssai>()};
    TListeProxiesServicesInvocables FListe;
    IPtr<TServiceSiteEssai> FService{CreerPartage<TServiceSiteEssai>()};
    TBaseXiOV* FBase = nullptr;
    // Optional because TSites holds a reference and has no default constructor: it can be built
    // only once SetUp has a base to give it.
    std::optional<TSites> FSites;
};

TEST_F(CatalogueDesSites, LesSitesSeLisentDansLOrdreDesNoms)
{
    // Created in an order that differs from the order of names, so ranks 1, 2, 3 must come out as
    // Est, Nord, Sud and cannot match by order of creation.
    const uint32_t sud = UnSite("Sud", 0x0000FF, true);
    const uint32_t nord = UnSite("Nord");
    const uint32_t est = UnSite("Est");
    EXPECT_EQ(FSites->GetNombreSites(), 3u);
    EXPECT_EQ(FSites->GetNumeroSite(1), est);
    EXPECT_EQ(FSites->GetNumeroSite(2), nord);
    EXPECT_EQ(FSites->GetNumeroSite(3), sud);
    EXPECT_EQ(FSites->GetNumeroSite(4), 0u);
    EXPECT_EQ(FSites->GetOrdreDansTri(sud), 3u);
    // List rows count from 0 and ranks from 1: row 0 is rank 1 (Est), row 1 is rank 2 (Nord).
    EXPECT_EQ(FSites->SelectionSiteSurChoix(0), est);
    EXPECT_EQ(FSites->SelectionSitePourChoix(1), QStringLiteral("Nord"));
    EXPECT_EQ(FSites->GetNomSite(sud), QStringLiteral("Sud"));
    EXPECT_EQ(FSites->GetCouleurSite(sud), 0x0000FF);
    EXPECT_TRUE(FSites->EstUnSiteParDefaut(sud));
    EXPECT_FALSE(FSites->EstUnSiteParDefaut(nord));

    // A site that is no longer there.
    ASSERT_TRUE(FBase->XiSite()->DetruireArticle(nord));
    EXPECT_EQ(FSites->GetOrdreDansTri(nord), 3u); // two sites left, + 1
    EXPECT_EQ(FSites->GetNomSite(nord), QString());
    EXPECT_EQ(FSites->GetCouleurSite(nord), clBtnFace);
    EXPECT_FALSE(FSites->EstUnSiteParDefaut(nord));
    EXPECT_EQ(TSites::TailleMaxNomSite, 30);

    // Used by a room.
    EXPECT_FALSE(FSites->EstSiteUtilise(sud));
    TypeRessource salle;
    FBase->XiRessource()->InitialiserRessource(salle, TypeGenreRessource::Salle);
    salle.Nom = QStringLiteral("B12");
    salle.NumeroSite = sud;
    ASSERT_NE(FBase->XiRessource()->CreerCS(salle), 0u);
    EXPECT_TRUE(FSites->EstSiteUtilise(sud));
    EXPECT_FALSE(FSites->EstSiteUtilise(est));
}

TEST_F(CatalogueDesSites, LesChangementsPassentParLeServiceEtSesRefusDisentPourquoi)
{
    const uint32_t nord = UnSite("Nord");
    EXPECT_TRUE(FSites->Creer(QStringLiteral("Ouest"), 0x123456).EstSucces());
    EXPECT_EQ(FBase->XiSite()->_Courant()->Numero(), FSites->GetNumeroSite(2)); // "Ouest" after "Nord"
    // The name is 40 characters long and the double notes what it receives, so the 30 characters
    // expected below show that TSites itself cuts the name to TailleMaxNomSite.
    EXPECT_TRUE(FSites->SetNomSite(nord, QString(40, QLatin1Char('x'))).EstSucces());
    EXPECT_TRUE(FSites->SetCouleurSite(nord, 7).EstSucces());
    EXPECT_TRUE(FSites->Supprimer(nord).EstSucces());
    // No travel entry 5 exists, and the call still reaches the service: unlike a site number, the
    // number of a travel entry is not checked beforehand.
    EXPECT_TRUE(FSites->SetDureeTrajet(5, -3).EstSucces());
    // 0x123456 is 1193046 in decimal, the form in which the double writes the colour.
    EXPECT_EQ(FService->Appels, (QStringList{QStringLiteral("Creer Ouest 1193046"),
                                             QStringLiteral("ModifierNom %1 %2").arg(nord).arg(QString(30, QLatin1Char('x'))),
                                             QStringLiteral("ModifierCouleur %1 7").arg(nord),
                                             QStringLiteral("Supprimer %1").arg(nord),
                                             QStringLiteral("ModifierDureeTrajet 5 -3")}));
    // A missing site is refused before the service.
    FService->Appels.clear();
    // The three calls all run while the list in braces is built, before the first check of the
    // loop.
    for (const TStatut& s : {FSites->SetNomSite(99, QStringLiteral("X")), FSites->SetCouleurSite(99, 1),
                             FSites->Supprimer(99)})
        EXPECT_EQ(s.Message(), QStringLiteral("Le site est introuvable."));
    EXPECT_TRUE(FService->Appels.isEmpty());
    // A service that raises: its reason reaches the caller, nothing escapes.
    FService->Echouer = true;
    // The double's Supprimer removed nothing, so rank 1 is still Nord. A number that exists is
    // needed here: an unknown one would be refused before the service and would never give its
    // reason.
    for (const TStatut& s : {FSites->Creer(QStringLiteral("Centre"), 0),
                             FSites->SetNomSite(FSites->GetNumeroSite(1), QStringLiteral("Y")),
                             FSites->SetDureeTrajet(5, 10)}) {
        EXPECT_FALSE(s.EstSucces());
        EXPECT_EQ(s.Message(), QStringLiteral("refusé"));
    }
    // No service at all.
    FService->Echouer = false;
    TSetupBaseXi::SetListeProxies(FBase, nullptr);
    const TStatut sansService = FSites->SetDureeTrajet(5, 10);
    EXPECT_FALSE(sansService.EstSucces());
    // Only the presence of a reason is required, not its wording.
    EXPECT_FALSE(sansService.Message().isEmpty());
}

TEST_F(CatalogueDesSites, TextesEtListesDesDurees)
{
    // One stored duration with what two methods must answer for it: the translation key and its
    // number of days, then the kind of list and the row in that list. Row -1 means that no row
    // matches.
    struct Cas
    {
        int32_t Duree;
        const char* Cle;
        int32_t Jours;
        TypePresentationDureeTrajet Presentation;
        int32_t Ligne;
    };
    using T = TypePresentationDureeTrajet;
    // 4 places an hour.
    const Cas cas[] = {
        {20, "", 0, T::TPDTHeure, 0},                      // 2 half places: a time of the grid
        {5, "SupTrajetSiteDelaiAucun", 0, T::TPDTHeure, -1}, // under half a place
        {0, "SupTrajetSiteDelaiAucun", 0, T::TPDTAucun, -1},
        {-1, "SupTrajetSitePasAvantDemain", 0, T::TPDTJour, 0},
        {-2, "SupTrajetSitePasAvantApresDemain", 0, T::TPDTJour, 1},
        {-5, "SupTrajetSitePasAvantNJours", 5, T::TPDTJour, 4},
        {cDureeTrajetUneSemaine, "SupTrajetSitePasAvantSemaineProchaine", 0, T::TPDTSemaine, 0},
        {cDureeTrajetDeuxSemaines, "SupTrajetSitePasAvantQuinzaineProchaine", 0, T::TPDTSemaine, 1},
        {cDureeTrajetQuatreSemaines, "SupTrajetSitePasAvantMoisProchain", 0, T::TPDTSemaine, 2},
        // A stored value with no positive counterpart reads as the longest count of days, as the
        // travel table reads it.
        {INT32_MIN, "SupTrajetSitePasAvantNJours", INT32_MAX, T::TPDTJour, INT32_MAX - 1},
    };
    // With 4 places an hour, 20 minutes make 2.67 half places, cut to 2, and 1.33 places, cut to
    // 1, hence row 0. 5 minutes make 0.67 half places, cut to 0, so no delay. A count of N days
    // falls on row N - 1: -5 gives row 4. That row is not held to the 14 choices of the list, as
    // the last case shows.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Duree);
        // Starting values that no case expects, so an output left unset makes the test fail.
        int32_t jours = -1, ligne = -9;
        EXPECT_EQ(FSites->CleStrDureeTrajet(c.Duree, jours), QString::fromLatin1(c.Cle));
        EXPECT_EQ(jours, c.Jours);
        EXPECT_EQ(FSites->GetTypePresentationDureeTrajet(c.Duree, ligne), c.Presentation);
        EXPECT_EQ(ligne, c.Ligne);
    }
    // 5 minutes read as one place of travel although the text says no delay.
    const uint32_t a = UnSite("A"), b = UnSite("B");
    TypeTrajetSite t;
    FBase->XiTrajetSite()->InitialiserArticle(t);
    t.NumeroSiteA = a;
    t.NumeroSiteB = b;
    t.DureeTrajet = 5;
    FBase->XiTrajetSite()->CreerCS(t);
    // 5 minutes at 4 places an hour are 0.33 of a place, rounded up to 1. The text rounds down and
    // the travel time rounds up, so the two differ for the same entry.
    EXPECT_EQ(FSites->GetDureeTrajetEntreSites(a, b), (TypeDureeTrajetSite{TypeUniteDureeTrajetSite::cDureeEnPlaces, 1}));
    EXPECT_EQ(FSites->GetNombreTrajetsSite(), 1u);
    // 20 minutes: the grid's text of 2 half places (a quarter of an hour... of 30 minutes).
    QString attendu;
    // The expected text comes from the base's own time formatting, so the test does not depend on
    // how a duration is spelled.
    FBase->RequetesVisuParametresTemps()->DureeEnChaine(2, attendu, QString());
    EXPECT_EQ(FSites->StrDureeTrajet(20), attendu);

    // The lists: by hours one row per place of the day, by days 14, by weeks 3.
    EXPECT_EQ(FSites->DureeTrajetNombreDeChoix(), 40);
    // A place lasts 60 / 4 = 15 minutes and row 0 stands for one place, so row 3 gives 4 x 15 =
    // 60.
    EXPECT_EQ(FSites->DureeTrajetSurChoix(0), 15);
    EXPECT_EQ(FSites->DureeTrajetSurChoix(3), 60);
    EXPECT_EQ(TSites::DureeTrajetEnJourNombreDeChoix(), 14);
    EXPECT_EQ(TSites::DureeTrajetEnJourSurChoix(0), -1);
    EXPECT_EQ(TSites::DureeTrajetEnJourSurChoix(1), -2);
    EXPECT_EQ(TSites::DureeTrajetEnJourSurChoix(4), -5);
    EXPECT_EQ(TSites::DureeTrajetEnSemaineNombreDeChoix(), 3);
    EXPECT_EQ(TSites::DureeTrajetEnSemaineSurChoix(2), cDureeTrajetQuatreSemaines);
}

TEST_F(CatalogueDesSites, LaDureeLaPlusLongueEstGardee)
{
    using U = TypeUniteDureeTrajetSite;
    // Duree is the value held at the start, Autre the one it is compared with, Attendu what must
    // remain.
    struct Cas
    {
        TypeDureeTrajetSite Duree, Autre, Attendu;
    };
    // The unit decides before the number: 1 day beats 6 places, and 1 week beats 9 days although
    // it spans fewer days. The number counts only between equal units, tried both ways round with
    // 3 days and 1 day. A default duration gives way to 2 places.
    const Cas cas[] = {
        {{U::cDureeEnPlaces, 6}, {U::cDureeEnJours, 1}, {U::cDureeEnJours, 1}},
        {{U::cDureeEnJours, 3}, {U::cDureeEnJours, 1}, {U::cDureeEnJours, 3}},
        {{U::cDureeEnJours, 1}, {U::cDureeEnJours, 3}, {U::cDureeEnJours, 3}},
        {{U::cDureeEnSemaines, 1}, {U::cDureeEnJours, 9}, {U::cDureeEnSemaines, 1}},
        {{}, {U::cDureeEnPlaces, 2}, {U::cDureeEnPlaces, 2}},
    };
    for (const Cas& c : cas) {
        // Works on a copy because the method writes its result into its first argument.
        TypeDureeTrajetSite d = c.Duree;
        TSites::GarderDureeTrajetLaPlusLongue(d, c.Autre);
        EXPECT_EQ(d, c.Attendu);
    }
}

TEST_F(CatalogueDesSites, ParametresDesSites)
{
    TParametresSite* p = FBase->ParametresSite();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(FSites->GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle));
    // The last argument true means the call comes from the service itself: the parameter block is
    // changed directly, which the next line reads back from the block.
    EXPECT_TRUE(FSites->SetGenreActivation(TypeGenreActivation::ToutMoment, true));
    EXPECT_EQ(p->GenreActivation(), TypeGenreActivation::ToutMoment);
    EXPECT_TRUE(FSites->GetAAfficherMenuDe(TypeGenreSiteDe::Site));
    EXPECT_TRUE(FSites->SetActivationPause(2, true, true));
    EXPECT_TRUE(FSites->GetActivationPause(2));
    EXPECT_FALSE(FSites->GetActivationPause(0));
    EXPECT_TRUE(FSites->SetPlacePause(3, 12, true));
    EXPECT_EQ(FSites->GetPlacePause(3), 12u);
    // Places count from 0, so the last of 40 is 39.
    EXPECT_EQ(FSites->GetPlacePause(4), 39u); // the last place of the day
    EXPECT_TRUE(FSites->SetMaxChangements(TypeGenreRessource::Professeur, 5, true));
    // Set through TD and read back through Option below: the kinds of student groups share one
    // maximum, and the teachers' 5 set just before is left alone.
    EXPECT_TRUE(FSites->SetMaxChangements(TypeGenreRessource::TD, 2, true));
    EXPECT_EQ(FSites->GetMaxChangements(TypeGenreRessource::Professeur), 5u);
    EXPECT_EQ(FSites->GetMaxChangements(TypeGenreRessource::Option), 2u);
    // Rooms answer the 40 places of the day, as they have no maximum of their own.
    EXPECT_EQ(FSites->GetMaxChangements(TypeGenreRessource::Salle), 40u);
    EXPECT_TRUE(FService->Appels.isEmpty());

    // Through the service.
    EXPECT_TRUE(FSites->SetGenreActivation(TypeGenreActivation::SurPauses, false));
    EXPECT_TRUE(FSites->SetActivationPause(1, false, false));
    EXPECT_TRUE(FSites->SetPlacePause(1, 4, false));
    EXPECT_TRUE(FSites->SetMaxChangements(TypeGenreRessource::Professeur, 1, false));
    EXPECT_TRUE(FSites->SetMaxChangements(TypeGenreRessource::Groupe, 6, false));
    // Refused before the service, which is why the list below has five entries for six calls.
    EXPECT_FALSE(FSites->SetMaxChangements(TypeGenreRessource::Salle, 6, false));
    EXPECT_EQ(FService->Appels, (QStringList{QStringLiteral("ModifierActivation 2"),
                                             QStringLiteral("ModifierActivationPause 1 0"),
                                             QStringLiteral("ModifierPositionPause 1 4"),
                                             QStringLiteral("ModifierMaxChangementsProf 1"),
                                             QStringLiteral("ModifierMaxChangementsEleves 6")}));
    // ToutMoment was written directly at the start of the test. TSites does not write the block
    // itself when it goes through the service.
    EXPECT_EQ(p->GenreActivation(), TypeGenreActivation::ToutMoment); // the service did not change it
}

// A site parameter the service refuses, or that no service can change, answers the reason, for
// the page to tell; the rooms' maximum is refused before the service.
TEST_F(CatalogueDesSites, UnParametreRefuseDitPourquoi)
{
    // Each entry pairs a name, shown when a check fails, with a change asked as a client (last
    // argument false). Held as functions so that the same change can be replayed refused, accepted
    // and without a service.
    const struct
    {
        const char* Nom;
        std::function<TStatut()> Modifier;
    } parametres[] = {
        {"activation", [&] { return FSites->SetGenreActivation(TypeGenreActivation::SurPauses, false); }},
        {"pause", [&] { return FSites->SetActivationPause(2, true, false); }},
        {"place", [&] { return FSites->SetPlacePause(2, 9, false); }},
        {"professeurs", [&] { return FSites->SetMaxChangements(TypeGenreRessource::Professeur, 3, false); }},
        {"eleves", [&] { return FSites->SetMaxChangements(TypeGenreRessource::Classe, 2, false); }},
    };
    for (const auto& c : parametres) {
        SCOPED_TRACE(c.Nom);
        FService->Echouer = true;
        const TStatut refuse = c.Modifier();
        EXPECT_FALSE(refuse.EstSucces());
        EXPECT_EQ(refuse.Message(), QStringLiteral("refusé"));
        // Cleared before the second call, so the same change now succeeds: the failure came from
        // the service and not from the arguments. It also leaves the service willing for the next
        // entry.
        FService->Echouer = false;
        EXPECT_TRUE(c.Modifier().EstSucces());
    }
    // The service accepts calls again at this point, so this failure can come only from TSites.
    const TStatut salles = FSites->SetMaxChangements(TypeGenreRessource::Salle, 6, false);
    EXPECT_FALSE(salles.EstSucces());
    EXPECT_TRUE(salles.Message().contains(QStringLiteral("salles"))) << salles.Message().toStdString();

    // Drops the accepted calls noted by the loop above, so the final check covers only what
    // happens once the list of proxies is gone.
    FService->Appels.clear();
    TSetupBaseXi::SetListeProxies(FBase, nullptr);
    for (const auto& c : parametres) {
        SCOPED_TRACE(c.Nom);
        const TStatut sansService = c.Modifier();
        EXPECT_FALSE(sansService.EstSucces());
        EXPECT_FALSE(sansService.Message().isEmpty());
    }
    EXPECT_TRUE(FService->Appels.isEmpty());
}

} // namespace
} // namespace orv

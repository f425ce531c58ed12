// The room occupation's rules, case by case on the empty test base, with the course service
// watched (a relay that counts the temporary courses and the simulated relations, and can fail
// on demand): what an empty list or a length of 0 do, what is recorded at the last place of a
// day, which constraints count, what a saturated group gives its rooms, when the site step
// runs; and, when the service refuses the room list or fails mid-way, the error raised and the
// base left as it was (courses, transaction depth, compacting lock).

#include "business/relations/Compactage.h"
#include "business/services/ServicesRessources.h"
#include "business/testing/RelaisServiceCoursEssai.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/ListeNetBases.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "selftest/calcul/OccupationSalles.h"
#include "selftest/calcul/TestCalcul.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
#include "solver/valeurs/InfosParPlace.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "values/temps/Domaine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// The real course service, counted; CreerRelationCours raises when asked.
class TCoursEspion : public test::TRelaisServiceCoursEssai
{
public:
    using TRelaisServiceCoursEssai::TRelaisServiceCoursEssai;

    void Creer(uint32_t AMatiere, uint32_t ADuree, const TTableauNumeros& ARessources, const TDomaineDynArray& ADomaines,
               bool AVariable, const TypeDomaine& ACours, const TypeDomaine& APotentiel, int32_t ANombre, bool AMobile,
               bool ACumulable, TypeOptionsOrdreCours AOrdre, uint32_t& ACree) override
    {
        ++Creations;
        FReel->Creer(AMatiere, ADuree, ARessources, ADomaines, AVariable, ACours, APotentiel, ANombre, AMobile, ACumulable,
                     AOrdre, ACree);
    }
    void CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine, bool ATester,
                            uint32_t& ACree) override
    {
        ++Relations;
        if (LeverSurRelation)
            throw EInvalidOperation(QStringLiteral("Service en échec"));
        FReel->CreerRelationCours(ACours, ARessource, ADomaine, ATester, ACree);
    }

    int Creations = 0;
    int Relations = 0;
    bool LeverSurRelation = false;
};

class TCasOccupation;
using TCorpsCas = std::function<void(TCasOccupation&)>;

TCorpsCas& CorpsCourant()
{
    static TCorpsCas corps;
    return corps;
}

// One case: its body on the test base, the spy in the course service's place, the occupation
// over the base's week.
class TCasOccupation : public TTestCalcul
{
    ORV_TESTS_PUBLIES(TCasOccupation, Executer)

    void Executer() { CorpsCourant()(*this); }

    using TTestCalcul::AjouterRessourceAuCours;
    using TTestCalcul::AffecterSiteASalle;
    using TTestCalcul::BaseOV;
    using TTestCalcul::CreerCoursPlace;
    using TTestCalcul::CreerGroupeDeSalles;
    using TTestCalcul::CreerSalleNommee;

    TypeDomaine Occupee(uint32_t AJour, uint32_t APlace, uint32_t ASalle) const
    {
        return Occupation->GetDomaine(TypeCoordGrille::Creer(int32_t(AJour), int32_t(APlace)), ASalle);
    }
    // No number recorded anywhere.
    bool Vide() const
    {
        TypeIterateurGrille p;
        p.Init(Occupation->Grille());
        while (p.MoveNext())
            if (Occupation->NombreInfos(p.Courant) != 0)
                return false;
        return true;
    }
    uint32_t PlacesParJour() const { return BaseOV().ParametresTemps()->PlacesParJour(); }
    void ActiverSites()
    {
        DonnerServiceSite(BaseOV().ListeProxies())->ModifierActivation(uint8_t(TypeGenreActivation::SurPauses));
    }

    IPtr<TCoursEspion> Espion;
    Possede<TDomaineParIdParPlace> Occupation;

protected:
    void SetUp() override
    {
        TTestCalcul::SetUp();
        TListeProxiesServicesInvocables* liste = BaseOV().ListeProxies();
        Espion = CreerPartage<TCoursEspion>(DonnerServiceCours(liste));
        FRemplacement = FairePossede<test::TRemplacementServiceCours>(liste, Espion.get());
        Occupation = FairePossede<TDomaineParIdParPlace>(GrilleOccupationSalles(*BaseOV().ParametresTemps()));
    }
    void TearDown() override
    {
        Occupation.reset();
        FRemplacement.reset();
        Espion = {};
        TTestCalcul::TearDown();
    }

private:
    Possede<test::TRemplacementServiceCours> FRemplacement;
};

struct TCas
{
    const char* Nom;
    TCorpsCas Corps;
};

const TypeDomaine KUnACinq = TTestCalcul::Semaines(1, 5);

const std::vector<TCas>& Cas()
{
    static const std::vector<TCas> cas{
        {"ListeVide",
         [](TCasOccupation& T) {
             CalculerOccupationSalles({}, 2, 0, *T.Occupation, DomainePlein);
             T.Check(T.Vide(), QStringLiteral("rien d'enregistré"));
             T.Check(T.Espion->Creations == 0, QStringLiteral("aucun cours créé"));
         }},
        {"DureeNulleFormeSimplifiee",
         [](TCasOccupation& T) {
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("Seule"));
             TypeListeParPlace liste{{salle}};
             CalculerSallesLibresParPlace({salle}, 0, liste, DomainePlein);
             T.Check(liste.empty(), QStringLiteral("liste vide"));
             T.Check(T.Espion->Creations == 0, QStringLiteral("aucun cours créé"));
         }},
        // A course of 2 places cannot start at the last place of a day: that place is no start
        // place of the solver's grid, so the room, taken there, is not recorded, and the
        // simplified form names it free.
        {"DernierePlaceDuJourNonEnregistree",
         [](TCasOccupation& T) {
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("Seule"));
             const uint32_t derniere = T.PlacesParJour() - 1;
             (void)T.CreerCoursPlace(0, derniere - 1, DomainePlein, {salle}, 2);
             CalculerOccupationSalles({salle}, 2, 0, *T.Occupation, DomainePlein);
             T.Check(T.Occupee(0, derniere - 1, salle) == DomainePlein, QStringLiteral("prise avant"));
             T.Check(T.Occupee(0, derniere, salle).EstVide(), QStringLiteral("rien à la dernière place"));
             TypeListeParPlace liste;
             CalculerSallesLibresParPlace({salle}, 2, liste, DomainePlein);
             T.Check(liste.size() > derniere && liste[derniere] == std::vector<uint32_t>{salle},
                     QStringLiteral("libre à la dernière place"));
         }},
        {"LesVoeuxNeComptentPasLIndisponibiliteSi",
         [](TCasOccupation& T) {
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("Seule"));
             const IPtr<IServiceSalle> salles = DonnerServiceSalle(T.BaseOV().ListeProxies());
             salles->AjouterDisponibilite(salle, 3, 3, KUnACinq, TypeGenreDisponibilite::GRDisponibilite);
             salles->AjouterDisponibilite(salle, 8, 8, KUnACinq, TypeGenreDisponibilite::GRVoeu);
             CalculerOccupationSalles({salle}, 1, 0, *T.Occupation, DomainePlein);
             T.Check(T.Occupee(0, 3, salle) == KUnACinq, QStringLiteral("indisponible"));
             T.Check(T.Occupee(0, 8, salle).EstVide(), QStringLiteral("un voeu ne prend pas la salle"));
         }},
        // Only the group's course names the group; the room it holds implicitly is taken in the
        // weeks the group is full, the group itself only recorded when listed.
        {"GroupeSatureSansLeGroupeDansLaListe",
         [](TCasOccupation& T) {
             const uint32_t groupe = T.CreerGroupeDeSalles(QStringLiteral("G"), 2);
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("2"), groupe);
             const uint32_t a = T.CreerCoursPlace(0, 0, DomainePlein, {groupe}, 1);
             T.AjouterRessourceAuCours(a, groupe, KUnACinq);
             CalculerOccupationSalles({salle}, 1, 0, *T.Occupation, DomainePlein);
             T.Check(T.Occupee(0, 0, salle) == KUnACinq, QStringLiteral("salle du groupe saturé"));
             T.Check(T.Occupee(0, 0, groupe).EstVide(), QStringLiteral("groupe non listé"));
         }},
        {"GroupeSatureAvecLeGroupeDansLaListe",
         [](TCasOccupation& T) {
             const uint32_t groupe = T.CreerGroupeDeSalles(QStringLiteral("G"), 2);
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("2"), groupe);
             const uint32_t a = T.CreerCoursPlace(0, 0, DomainePlein, {groupe}, 1);
             T.AjouterRessourceAuCours(a, groupe, KUnACinq);
             CalculerOccupationSalles({groupe, salle}, 1, 0, *T.Occupation, DomainePlein);
             T.Check(T.Occupee(0, 0, salle) == KUnACinq, QStringLiteral("salle du groupe saturé"));
             T.Check(T.Occupee(0, 0, groupe) == KUnACinq, QStringLiteral("groupe listé"));
         }},
        // The site step makes simulated relations: none without a course, with sites off, or for
        // a room without a site; some with all three.
        {"SitesSansCoursADeplacer",
         [](TCasOccupation& T) {
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("S"));
             T.ActiverSites();
             T.AffecterSiteASalle(salle, QStringLiteral("Autre"));
             CalculerOccupationSalles({salle}, 2, 0, *T.Occupation, DomainePlein);
             T.Check(T.Espion->Relations == 0);
         }},
        {"SitesInactifs",
         [](TCasOccupation& T) {
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("S"));
             const uint32_t autre = T.CreerSalleNommee(QStringLiteral("A"));
             T.AffecterSiteASalle(salle, QStringLiteral("Autre"));
             const uint32_t cours = T.CreerCoursPlace(0, 2, DomainePlein, {autre}, 2);
             CalculerOccupationSalles({salle}, 2, cours, *T.Occupation, DomainePlein);
             T.Check(T.Espion->Relations == 0);
         }},
        {"SitesSalleSansSite",
         [](TCasOccupation& T) {
             // A new room takes the default site, and the service gives no room none: the
             // record is written without it.
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("S"));
             TypeRessource r = T.BaseOV().XiRessource()->Get(salle);
             r.NumeroSite = 0;
             T.BaseOV().XiRessource()->ModifierCS(salle, r);
             const uint32_t autre = T.CreerSalleNommee(QStringLiteral("A"));
             T.ActiverSites();
             const uint32_t cours = T.CreerCoursPlace(0, 2, DomainePlein, {autre}, 2);
             CalculerOccupationSalles({salle}, 2, cours, *T.Occupation, DomainePlein);
             T.Check(T.Espion->Relations == 0);
         }},
        {"SitesActifsCoursEtSalleAvecSite",
         [](TCasOccupation& T) {
             const uint32_t salle = T.CreerSalleNommee(QStringLiteral("S"));
             const uint32_t autre = T.CreerSalleNommee(QStringLiteral("A"));
             T.ActiverSites();
             T.AffecterSiteASalle(salle, QStringLiteral("Autre"));
             const uint32_t cours = T.CreerCoursPlace(0, 2, DomainePlein, {autre}, 2);
             CalculerOccupationSalles({salle}, 2, cours, *T.Occupation, DomainePlein);
             T.Check(T.Espion->Relations > 0);
             // The simulation is gone: the course is where it was, without the room.
             T.Check(T.BaseOV().XiCours()->EstPlace(cours), QStringLiteral("cours replacé"));
         }},
    };
    return cas;
}

// Runs ACorps as the one test of a suite on the test base; the failures, by message.
QStringList Executer(const TCorpsCas& ACorps)
{
    test::TExecutionSuiteEssai execution;
    if (!execution.Valide())
        return {QStringLiteral("environnement")};
    CorpsCourant() = ACorps;
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasOccupation>();
    const test::TRapportSuiteEssai r = execution.Executer(*suite);
    CorpsCourant() = {};
    if (!r.Lu || r.Total != 1)
        return {QStringLiteral("rapport")};
    return r.Messages;
}

class OccupationSalles : public ::testing::TestWithParam<size_t>
{
};

} // namespace

TEST_P(OccupationSalles, LaRegleTient)
{
    const QStringList echecs = Executer(Cas()[GetParam()].Corps);
    EXPECT_TRUE(echecs.isEmpty()) << echecs.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cas, OccupationSalles, ::testing::Range<size_t>(0, Cas().size()),
                         [](const ::testing::TestParamInfo<size_t>& AInfo) { return std::string(Cas()[AInfo.param].Nom); });

// A room list the service refuses, and a service failing once the temporary courses exist: the
// error comes out, and the base holds no extra course, its transaction is the test's own again
// and compacting is unlocked.
TEST(OccupationSalles, UnEchecLaisseLaBaseCommeAvant)
{
    struct TEchec
    {
        const char* Nom;
        bool Refus; // else the failure mid-way
        QString Message;
    };
    const TEchec echecs[] = {{"refus", true, QStringLiteral("Erreur création cours local")},
                             {"en cours de route", false, QStringLiteral("Service en échec")}};
    for (const TEchec& e : echecs) {
        const QStringList messages = Executer([&e](TCasOccupation& T) {
            TBaseXiOV& base = T.BaseOV();
            const uint32_t salle = T.CreerSalleNommee(QStringLiteral("S"));
            const uint32_t autre = T.CreerSalleNommee(QStringLiteral("A"));
            const uint32_t cours = T.CreerCoursPlace(0, 2, DomainePlein, {autre}, 2);
            T.ActiverSites();
            T.AffecterSiteASalle(salle, QStringLiteral("Autre"));
            T.Espion->LeverSurRelation = !e.Refus;
            auto* trans = dynamic_cast<IBaseTrans*>(DonnerListeNetBases().GetNetBase(0, nullptr));
            T.CheckNotNull(trans);
            const ITransactionBase* avant = trans->GetTransactionCourante().get();
            const uint32_t nombre = base.XiCours()->NombreArticles();
            const std::vector<uint32_t> salles = e.Refus ? std::vector<uint32_t>{12345} : std::vector<uint32_t>{salle};
            QString message;
            try {
                CalculerOccupationSalles(salles, 2, cours, *T.Occupation, DomainePlein);
            } catch (const EErreurDansSimulationLocale& x) {
                message = QStringLiteral("EErreurDansSimulationLocale ") + x.Message();
            } catch (const Exception& x) {
                message = x.Message();
            }
            T.CheckEquals(e.Refus ? QStringLiteral("EErreurDansSimulationLocale ") + e.Message : e.Message, message);
            T.Check(e.Refus || T.Espion->Creations > 0, QStringLiteral("le cours local était fait"));
            T.CheckEquals(nombre, base.XiCours()->NombreArticles(), QStringLiteral("cours"));
            T.Check(trans->GetTransactionCourante().get() == avant, QStringLiteral("transaction"));
            T.Check(!CompactageVerrouille(), QStringLiteral("compactage"));
            T.Check(base.XiCours()->EstPlace(cours), QStringLiteral("cours à sa place"));
        });
        EXPECT_TRUE(messages.isEmpty()) << e.Nom << " " << messages.join(QLatin1Char('|')).toStdString();
    }
}

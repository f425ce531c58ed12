// The time-grid service over the small timetable base (first date Monday 31 August 2026): the
// closing of the elapsed weeks on a clock the test sets, and the first-date cascade through the
// holiday, student and booking services of the base's list, committed whole or not at all.

#include "services/calendrier/ImplServiceParametresTemps.h"

#include "services/calendrier/ImplServiceJourFerie.h"
#include "services/testing/ServicesVoisinsEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/matieres/JourFerie.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Records the students' memberships cut to a year.
class TServiceElevesAnneeEssai : public test::TServiceElevesRetraitEssai
{
public:
    using TServiceElevesRetraitEssai::TServiceElevesRetraitEssai;
    // Cuts nothing. It keeps the bounds it is handed so a test can check that the cascade passed
    // the new year's first and last day, once.
    void SupprimerPromotionsAffecteesHorsDate(TDateTime ADebut, TDateTime AFin) override
    {
        Coupes.push_back({ADebut.Valeur(), AFin.Valeur()});
    }
    std::vector<std::pair<double, double>> Coupes;
};

// Deletes the booking requests it is asked to, or refuses the whole deletion when told.
class TServiceDemandesEssai : public TObjetInterfacable, public virtual IServiceDemandeReservation
{
public:
    explicit TServiceDemandesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceDemandeReservation)

    uint32_t CreerHistoriqueCours(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&) override {}
    // Stands in for the booking service. The arguments are recorded before the refusal is decided,
    // so a test can read them in both cases.
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADemandes, bool AOnforce,
                                     TypeOptionOperationTableau) override
    {
        Demandes = ADemandes;
        Forcee = AOnforce;
        // The refusal is raised rather than returned as an error result, so it leaves
        // SupprimerToutesLesDemandes directly and reaches the cascade's transaction as an
        // exception.
        if (Refuser)
            throw EInvalidOperation(QStringLiteral("suppression refusée"));
        for (uint32_t n : ADemandes)
            FBase->XiDemandeReservation()->DetruireCS(n);
        // An empty result counts as success: the caller only raises when it receives a result that
        // is an error.
        return {};
    }
    bool Refuser = false;
    bool Forcee = false;
    std::vector<uint32_t> Demandes;

private:
    TBaseXiOV* FBase;
};

// Runs the real time-grid and holiday services beside doubles for students and bookings, all
// reached through one list as the cascade reaches them.
class ServiceParametresTemps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The base needs a transaction object for the cascade to be rolled back. The fixture and
        // the base each hold a reference to it.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceParametresTemps>(&Liste, nullptr, F.Base, [this] { return Aujourdhui; });
        (void)CreerPartage<TServiceJourFerie>(&Liste, nullptr, F.Base);
        Eleves = test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<TServiceElevesAnneeEssai>(F.Base));
        Demandes = test::EnregistrerService<IServiceDemandeReservation>(Liste, CreerPartage<TServiceDemandesEssai>(F.Base));
        Service = DonnerServiceParametresTemps(&Liste);
    }
    // Runs before the members are destroyed, so the base no longer refers to the transaction
    // object when they go.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    TParametresTemps& Temps() { return *F.Base->ParametresTemps(); }
    // Creates a request in the given state and returns its number. InitialiserArticle comes first,
    // so fields not set here keep the table's defaults.
    uint32_t Demande(TypeEtatDemandeReservation AEtat)
    {
        TypeDemandeReservation d;
        F.Base->XiDemandeReservation()->InitialiserArticle(d);
        d.NumeroDemandeur = Professeur;
        d.DomaineDemande = test::TBaseEssaiVide::Semaines(3, 4);
        d.EtatDemande = AEtat;
        return F.Base->XiDemandeReservation()->CreerCS(d);
    }

    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    // The service's clock reads this member at each call, so a test may change it after SetUp.
    TDateTime Aujourdhui = EncodeDate(2026, 10, 1);
    // Eleves and Demandes are borrowed pointers: they stay valid as long as the registration in
    // Liste holds the doubles.
    TServiceElevesAnneeEssai* Eleves = nullptr;
    TServiceDemandesEssai* Demandes = nullptr;
    IPtr<IServiceParametresTemps> Service;
    // Initialised through F, which must therefore stay declared above it.
    uint32_t Professeur = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
};

TEST_F(ServiceParametresTemps, CloturerLesSemainesEcoulees)
{
    struct Cas
    {
        const char* Nom;
        TDateTime Jour;
        TypeDomaine Avant;
        TypeDomaine Apres;
    };
    // Weeks count from Monday 31 August. 1 October is 31 days later, after four full weeks, so it
    // falls in week 5 and weeks 1 to 4 are locked. 28 September, day 28, opens week 5; 6
    // September, day 6, is still in week 1. For March 2028 the count passes the year's end and is
    // capped at 52.
    const Cas cas[] = {
        {"un jeudi de la semaine 5 verrouille 1 a 4", EncodeDate(2026, 10, 1), DomaineVide,
         test::TBaseEssaiVide::Semaines(1, 4)},
        {"les semaines deja verrouillees restent, meme apres", EncodeDate(2026, 10, 1),
         test::TBaseEssaiVide::SemainesDe({2, 9}), test::TBaseEssaiVide::SemainesDe({1, 2, 3, 4, 9})},
        {"le premier jour de la semaine 5 ne la verrouille pas", EncodeDate(2026, 9, 28), DomaineVide,
         test::TBaseEssaiVide::Semaines(1, 4)},
        {"en semaine 1, rien", EncodeDate(2026, 9, 6), test::TBaseEssaiVide::SemainesDe({7}),
         test::TBaseEssaiVide::SemainesDe({7})},
        {"avant l'annee, rien", EncodeDate(2026, 8, 1), DomaineVide, DomaineVide},
        {"longtemps apres l'annee, les 52 semaines", EncodeDate(2028, 3, 1), DomaineVide, DomainePlein},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Set directly for each case: the service only adds weeks, so locks left by the previous
        // case would otherwise show up in this one.
        Temps().FDomaineVerrouillage = c.Avant;
        Aujourdhui = c.Jour;
        Service->CloturerLesSemainesEcoulees();
        EXPECT_EQ(Temps().DomaineVerrouillage(), c.Apres);
    }
}

TEST_F(ServiceParametresTemps, LesSetteursSimples)
{
    Service->ModifierDomaineVerrouillage(test::TBaseEssaiVide::Semaines(1, 3));
    Service->ModifierClotureAutomatique(true);
    EXPECT_EQ(Temps().DomaineVerrouillage(), test::TBaseEssaiVide::Semaines(1, 3));
    EXPECT_TRUE(Temps().ClotureAutomatique());
}

TEST_F(ServiceParametresTemps, UneNouvellePremiereDateDeplaceToutLAnnee)
{
    Temps().FDomaineVerrouillage = test::TBaseEssaiVide::Semaines(1, 4);
    // One holiday ends before the new year begins and must go. The other straddles its end, 6
    // September 2027, and must be shortened, not deleted.
    const uint32_t avant = F.Ferie(EncodeDate(2026, 7, 1), EncodeDate(2026, 7, 3));
    const uint32_t chevauche = F.Ferie(EncodeDate(2027, 9, 1), EncodeDate(2027, 9, 10));
    const uint32_t attente = Demande(TypeEtatDemandeReservation::tdrDemandeAttente);
    const uint32_t validee = Demande(TypeEtatDemandeReservation::tdrDemandeValidee);

    // One week later than the current first date. The year's last day is this date plus 364, which
    // gives 6 September 2027.
    const TDateTime nouvelle = EncodeDate(2026, 9, 7);
    Service->ModifierPremiereDate(nouvelle);

    EXPECT_EQ(Temps().PremiereDate().Valeur(), nouvelle.Valeur());
    EXPECT_TRUE(Temps().DomaineVerrouillage().EstVide());
    EXPECT_FALSE(F.Base->XiJourFerie()->Existe(avant));
    ASSERT_TRUE(F.Base->XiJourFerie()->Existe(chevauche));
    EXPECT_EQ(F.Base->XiJourFerie()->Get(chevauche).DateFin.Valeur(), EncodeDate(2027, 9, 6).Valeur());
    ASSERT_EQ(Eleves->Coupes.size(), 1u);
    // Exact equality of doubles holds here because both bounds are whole day numbers.
    EXPECT_EQ(Eleves->Coupes[0], std::make_pair(nouvelle.Valeur(), EncodeDate(2027, 9, 6).Valeur()));
    // From the highest number down.
    EXPECT_EQ(Demandes->Demandes, (std::vector<uint32_t>{validee, attente}));
    EXPECT_TRUE(Demandes->Forcee);
    EXPECT_FALSE(F.Base->XiDemandeReservation()->Existe(attente));
}

// A late failure used to leave the holidays cut and the date moved: the cascade is one
// transaction, rolled back whole and raised.
TEST_F(ServiceParametresTemps, UnEchecTardifAnnuleToutLaCascade)
{
    Temps().FDomaineVerrouillage = test::TBaseEssaiVide::Semaines(1, 4);
    const uint32_t avant = F.Ferie(EncodeDate(2026, 7, 1), EncodeDate(2026, 7, 3));
    (void)Demande(TypeEtatDemandeReservation::tdrDemandeRefusee);
    // Takes effect only because a request was created above: with none, the service returns before
    // it calls SupprimerTableau and the cascade would succeed.
    Demandes->Refuser = true;
    const double premiere = Temps().PremiereDate().Valeur();

    EXPECT_THROW(Service->ModifierPremiereDate(EncodeDate(2026, 9, 7)), Exception);

    // The date and the locked weeks are written after the requests are deleted, so the refusal
    // comes before either is touched.
    EXPECT_EQ(Temps().PremiereDate().Valeur(), premiere);
    EXPECT_EQ(Temps().DomaineVerrouillage(), test::TBaseEssaiVide::Semaines(1, 4));
    // This is the check that proves the rollback: the holidays are cut before the requests, so
    // this one was already deleted when the refusal came.
    EXPECT_TRUE(F.Base->XiJourFerie()->Existe(avant));
}

// The current first date used to delete every booking request for nothing.
TEST_F(ServiceParametresTemps, LaMemePremiereDateNeChangeRien)
{
    Temps().FDomaineVerrouillage = test::TBaseEssaiVide::Semaines(1, 4);
    const uint32_t attente = Demande(TypeEtatDemandeReservation::tdrDemandeAttente);
    Service->ModifierPremiereDate(Temps().PremiereDate());
    EXPECT_EQ(Temps().DomaineVerrouillage(), test::TBaseEssaiVide::Semaines(1, 4));
    EXPECT_TRUE(F.Base->XiDemandeReservation()->Existe(attente));
    // Empty records show that neither neighbouring service was called: the service returns before
    // it opens the transaction.
    EXPECT_TRUE(Demandes->Demandes.empty());
    EXPECT_TRUE(Eleves->Coupes.empty());
}

} // namespace
} // namespace orv

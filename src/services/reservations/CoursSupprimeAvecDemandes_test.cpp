// A course deleted while booking requests still name it: the real course service refuses the
// requests through the real booking-request service of its list before the course goes; when
// one cannot be refused, or when the list holds no booking-request service, the course stays
// and no request changes.

#include "services/reservations/ImplServiceDemandeReservation.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "core/serialisation/Resultat.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Etat = TypeEtatDemandeReservation;
using test::TBaseEssaiVide;

// Dupont is connected; he may do everything.
class TContexteDupont : public TObjetInterfacable, public virtual IContexteDemandeReservation
{
public:
    ORV_INTERFACES(TObjetInterfacable, IContexteDemandeReservation)
    uint32_t NumeroCopieUtilisateurConnecte() override { return Connecte; }
    bool PeutCreerDemande() override { return true; }
    bool EstAdministrateurDuProfil() override { return true; }
    bool SalleProtegeePourUtilisateurConnecte(uint32_t) override { return false; }
    std::vector<uint32_t> AdministresProtectionSalle(uint32_t, TypeGenreAdministre) override { return {}; }
    uint32_t CopieSuperviseur() override { return 0; }
    uint32_t CopieGroupeAdministration() override { return 0; }
    bool PlacementSurJourFerie() override { return true; }
    QString NomMatiereReservation() override { return QStringLiteral("Réservation de salles"); }

    // Stays 0 until AjouterServiceReservations gives it the number of Dupont's copy.
    uint32_t Connecte = 0;
};

class CoursSupprimeAvecDemandes : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    // Sets the connected user, then makes the real booking-request service over the environment's
    // list. Both callers first ask the list whether the service is there, so a test makes it once
    // at most.
    void AjouterServiceReservations()
    {
        Contexte->Connecte = Dupont;
        (void)CreerPartage<TServiceDemandeReservation>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>{},
                                                       IPtr<IContexteDemandeReservation>(Contexte.get()));
    }
    // Writes a teacher's request for weeks 1 to 10 straight into the table, without the service's
    // checks or default recipients, so that a test can start from a chosen state such as
    // tdrDemandeValidee.
    uint32_t Demande(uint32_t ACours, Etat AEtat = Etat::tdrDemandeAttente)
    {
        TypeDemandeReservation d;
        B.XiDemandeReservation()->InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
        d.NumeroDemandeur = Prof;
        d.DomaineDemande = TBaseEssaiVide::Semaines(1, 10);
        d.NumeroCours = ACours;
        d.EtatDemande = AEtat;
        return B.XiDemandeReservation()->CreerCS(d);
    }
    TypeDemandeReservation D(uint32_t ADemande) { return B.XiDemandeReservation()->Get(ADemande); }
    // Uses the array operation, whose failures come back in the result; PremierEchec then gives an
    // empty text when nothing failed.
    IPtr<IResultat> Supprimer(uint32_t ACours)
    {
        return Service->SupprimerTableau({ACours}, DomainePlein, false, TypeEnsembleEtatCours{TypeEtatCours::Impose},
                                         TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    }

    // These initialisers run in the order of declaration and after the base classes, so the
    // environment's base exists when Prof and Dupont are recorded in it.
    IPtr<TContexteDupont> Contexte = CreerPartage<TContexteDupont>();
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Dupont = [this] {
        TypeCopieUtilisateur u;
        B.XiCopieUtilisateur()->InitialiserArticle(u);
        u.Nom = QStringLiteral("Dupont");
        return B.XiCopieUtilisateur()->CreerCS(u);
    }();
};

TEST_F(CoursSupprimeAvecDemandes, LesDemandesSontRefuseesAvantQueLeCoursDisparaisse)
{
    // A teacher making the change is the requester who refuses: the request keeps no user as
    // the one who treated it; a user making it is recorded.
    for (bool parUnProfesseur : {false, true}) {
        SCOPED_TRACE(parUnProfesseur ? "par un professeur" : "par un utilisateur");
        // The list outlives the pass: the service made for the user's deletion is found again for
        // the teacher's.
        if (!Liste.ProxyRecense(IServiceDemandeReservation::IID))
            AjouterServiceReservations();
        const uint32_t cours = Simple();
        const uint32_t q1 = Demande(cours);
        const uint32_t q2 = Demande(cours);
        // The operation must be opened before Supprimer for Prof to count as the one making the
        // change. It is closed only when the opening set primaire, which stays false in the user's
        // pass.
        bool primaire = false;
        if (parUnProfesseur)
            B.XiCours()->NotifierDebutOperation(TypeOperationUtilisateur::TO_CoursSuppression,
                                                TypeGenreModifiant::dmRessource, Prof, primaire);

        const IPtr<IResultat> r = Supprimer(cours);
        if (primaire)
            B.XiCours()->NotifierFinOperation(TypeOperationUtilisateur::TO_CoursSuppression, primaire);

        EXPECT_EQ(PremierEchec(r), QString());
        EXPECT_FALSE(B.XiCours()->Existe(cours));
        for (uint32_t q : {q1, q2}) {
            EXPECT_EQ(D(q).EtatDemande, Etat::tdrDemandeRefusee);
            // The refusal cuts the link to the deleted course but leaves a trace in
            // HistoriqueCours, of which the test asks only that it is not 0.
            EXPECT_EQ(D(q).NumeroCours, 0u);
            EXPECT_NE(D(q).HistoriqueCours, 0u);
            EXPECT_EQ(D(q).TraiteePar, parUnProfesseur ? 0u : Dupont);
        }
    }
}

TEST_F(CoursSupprimeAvecDemandes, UneDemandeQuiNePeutEtreRefuseeGardeLeCours)
{
    const QString refus = QStringLiteral("Suppression impossible");
    // The pass without the service has to come first, because nothing here takes a service out of
    // the list once it is added.
    for (bool sansService : {true, false}) {
        SCOPED_TRACE(sansService ? "sans service de demandes" : "une demande déjà validée");
        if (!sansService && !Liste.ProxyRecense(IServiceDemandeReservation::IID))
            AjouterServiceReservations();
        const uint32_t cours = Simple();
        // In the second pass this request could be refused if it were alone. That it still waits
        // afterwards shows that one request which resists keeps the other from changing too.
        const uint32_t enAttente = Demande(cours);
        // A validated request cannot become refused.
        const uint32_t validee = sansService ? 0 : Demande(cours, Etat::tdrDemandeValidee);

        const IPtr<IResultat> r = Supprimer(cours);

        // Looks for the refusal inside the message, which may carry other text around it.
        EXPECT_TRUE(PremierEchec(r).contains(refus)) << PremierEchec(r).toStdString();
        EXPECT_TRUE(B.XiCours()->Existe(cours));
        EXPECT_EQ(D(enAttente).EtatDemande, Etat::tdrDemandeAttente);
        EXPECT_EQ(D(enAttente).NumeroCours, cours);
        EXPECT_EQ(D(enAttente).HistoriqueCours, 0u);
        // In the pass without the service no validated request was made and the number is 0.
        if (validee != 0) {
            EXPECT_EQ(D(validee).NumeroCours, cours);
        }
    }
}

} // namespace
} // namespace orv

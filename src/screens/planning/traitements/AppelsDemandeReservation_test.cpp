// The booking-request calls over a recording request service: what each call passes, the
// missing or failed account of the two counting calls reported as a failure with the real count
// of successes, the empty arrays that call nothing, and a raising service answered as a failure
// carrying its reason with the counters at 0.
#include "screens/planning/traitements/AppelsDemandeReservation.h"

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {
namespace {

// Writes {3,4,5} as "[3,4,5]" and an empty array as "[]", so that several lists in a row stay
// readable in the journal, as in "[5,6][][]".
QString Liste(const std::vector<uint32_t>& AValeurs)
{
    QStringList l;
    for (uint32_t v : AValeurs)
        l << QString::number(v);
    return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Stands in for the request service: an operation under test first raises if Panne is set, then
// writes its arguments to Journal, then answers with what the test prepared. A raised call
// therefore leaves no journal line and touches no output.
class TServiceDemandesEssai : public TObjetInterfacable, public virtual IServiceDemandeReservation
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceDemandeReservation)

    uint32_t CreerHistoriqueCours(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&) override {}

    void CreerSansCourExistant(TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur, uint32_t ADuree,
                               const TypeDomaine&, uint32_t AMatiere, uint32_t ASite, uint32_t ACalendrier,
                               TypeGenreCalendrier, uint32_t ATypologie, uint32_t AEffectif, uint32_t APlace,
                               TypeEtatLorsDemande, const std::vector<uint32_t>& ARessources,
                               const std::vector<uint32_t>& AProblemes, const std::vector<uint32_t>& ASousFamilles,
                               const QString& ACommentaire, uint32_t& ACours, uint32_t& ACree) override
    {
        // Comes before the outputs are written, so any 0 a test reads after a failure was put
        // there by the calling wrapper.
        Leve();
        // The nine numbers fill the markers first; the lists and the comment are appended
        // afterwards, so a percent sign in the comment is not taken for a marker. The domain, the
        // calendar kind and the state are left out of the line.
        Journal << QStringLiteral("CreerSansCourExistant(%1,%2,%3,%4,%5,%6,%7,%8,%9,")
                       .arg(int(AGenre))
                       .arg(ADemandeur)
                       .arg(ADuree)
                       .arg(AMatiere)
                       .arg(ASite)
                       .arg(ACalendrier)
                       .arg(ATypologie)
                       .arg(AEffectif)
                       .arg(APlace)
                       + Liste(ARessources) + Liste(AProblemes) + Liste(ASousFamilles) + ACommentaire + QLatin1Char(')');
        // A fixed course number that tests can recognise, whereas the request number comes from
        // Cree so that a test can announce one the table lacks.
        ACours = 40;
        ACree = Cree;
    }
    // The new state and the requester's number are not journaled. What is noted is the requests,
    // the course deletion flag, the force flag and the option, in that order.
    IPtr<IResultat> ModifierEtatDemandeTableau(const std::vector<uint32_t>& ADemandes, TypeEtatDemandeReservation,
                                               uint32_t, bool ASupprimerCours, int32_t& AProblemes, bool AOnForce,
                                               TypeOptionOperationTableau AOption) override
    {
        Leve();
        AProblemes = 0;
        Journal << QStringLiteral("ModifierEtatDemandeTableau(%1,%2,%3,%4)")
                       .arg(Liste(ADemandes))
                       .arg(ASupprimerCours)
                       .arg(AOnForce)
                       .arg(int(AOption));
        return Resultat;
    }
    IPtr<IResultat> CopierSallesDansCoursAssociePourTableau(const std::vector<uint32_t>& ADemandes,
                                                            TypeOptionOperationTableau AOption) override
    {
        Leve();
        Journal << QStringLiteral("CopierSalles(%1,%2)").arg(Liste(ADemandes)).arg(int(AOption));
        return Resultat;
    }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADemandes, bool AOnforce,
                                     TypeOptionOperationTableau AOption) override
    {
        Leve();
        Journal << QStringLiteral("SupprimerTableau(%1,%2,%3)").arg(Liste(ADemandes)).arg(AOnforce).arg(int(AOption));
        return Resultat;
    }

    // The exception carries a fixed text, which the tests expect to find unchanged in the status.
    void Leve() const
    {
        if (Panne)
            throw Exception(QStringLiteral("service en panne"));
    }

    QStringList Journal;
    // Null until a test sets it, which means no answer: the counting calls refuse it and the
    // deletion accepts it. The same object is returned by every array operation.
    IPtr<IResultat> Resultat;
    // Equal to the fixture's Existante, so a creation succeeds unless a test changes one of them.
    uint32_t Cree = 7;
    bool Panne = false;
};

// An account of an array: ASucces successes and AEchecs failures.
IPtr<IResultat> Compte(int32_t ASucces, int32_t AEchecs)
{
    // Successes are numbered from 100 and failures from 200, so the two never overlap in small
    // accounts: Compte(2, 1) holds successes 100 and 101 and failure 200.
    IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
    for (int32_t i = 0; i < ASucces; ++i)
        r->AjouterSucces(uint32_t(100 + i));
    // These failures carry no message, which is why the partial case expects MsgEchecSansRaison.
    for (int32_t i = 0; i < AEchecs; ++i)
        r->AjouterEchec(uint32_t(200 + i));
    return r;
}

// Connects the access record to the recording service and to a requests table that holds a single
// number.
class AppelsDemandeReservationEssai : public ::testing::Test
{
protected:
    AppelsDemandeReservationEssai()
    {
        // Both closures read the fixture's members when called, so a test may change Service's
        // state or Existante after construction.
        Acces.Service = [this] { return IPtr<IServiceDemandeReservation>(Service); };
        Acces.DemandeExiste = [this](uint32_t n) { return n == Existante; };
    }

    IPtr<TServiceDemandesEssai> Service = CreerPartage<TServiceDemandesEssai>();
    TAccesDemandesReservation Acces;
    uint32_t Existante = 7;
};

// Runs both counting calls against three prepared answers, six calls in all, with the same
// expectations for each.
TEST_F(AppelsDemandeReservationEssai, LesDeuxAppelsQuiComptentDonnentLeVraiNombreDeSucces)
{
    using F = std::function<TStatut(int32_t&)>;
    // The two calls have different parameters; wrapping them under one signature lets the loop
    // treat them alike.
    const std::vector<std::pair<const char*, F>> appels{
        {"ModifierEtatDemandes",
         [&](int32_t& n) {
             return ModifierEtatDemandes(Acces, {3, 4, 5}, TypeEtatDemandeReservation::tdrDemandeAnnulee, 9, n);
         }},
        {"CopierSallesDansCoursAssocies", [&](int32_t& n) { return CopierSallesDansCoursAssocies(Acces, {3, 4, 5}, n); }},
    };
    struct Cas
    {
        const char* Nom;
        IPtr<IResultat> Resultat;
        QString Raison; // empty: a success
        int32_t Nombre;
    };
    // The middle case is the telling one: the call fails, yet the count must be 2 and not 0. With
    // no account at all, the count is 0 and the reason is a different one.
    const std::vector<Cas> cas{
        {"tout réussi", Compte(3, 0), QString(), 3},
        {"échec partiel", Compte(2, 1), MsgEchecSansRaison(), 2},
        {"aucun compte rendu", {}, MsgCompteDemandesAbsent(), 0},
    };
    for (const auto& [nom, appel] : appels)
        for (const Cas& c : cas) {
            // Names the call and the case in any failure message, since all six share the same
            // expectations.
            SCOPED_TRACE(std::string(nom) + " / " + c.Nom);
            Service->Resultat = c.Resultat;
            // Starts at -1, a value no count takes, so a wrapper that forgot to write its output
            // would be noticed.
            int32_t n = -1;
            const TStatut s = appel(n);
            EXPECT_EQ(s.EstSucces(), c.Raison.isEmpty());
            EXPECT_EQ(s.Message(), c.Raison);
            EXPECT_EQ(n, c.Nombre);
        }
    // Both ask for the full account, and the cancellation takes the courses away.
    EXPECT_TRUE(Service->Journal[0].startsWith(QStringLiteral("ModifierEtatDemandeTableau([3,4,5],1,0,")));
    // Taken from the enumeration and not written as a number, so the test follows the enumeration
    // if its values move. The first journal line belongs to the state change and the last to the
    // copy of rooms, because the outer loop goes over the calls.
    const QString option = QString::number(int(TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces));
    EXPECT_TRUE(Service->Journal[0].endsWith(option + QLatin1Char(')')));
    EXPECT_TRUE(Service->Journal.last().endsWith(option + QLatin1Char(')')));
}

TEST_F(AppelsDemandeReservationEssai, UnServiceQuiLeveEchoueAvecSaRaisonEtLesCompteursAZero)
{
    Service->Panne = true;
    // A full success is prepared on purpose: if the raised error were lost and the answer read,
    // the call would succeed with 3 and the test would fail.
    Service->Resultat = Compte(3, 0);
    const QString panne = QStringLiteral("service en panne");
    int32_t n = -1;
    TStatut s = ModifierEtatDemandes(Acces, {3}, TypeEtatDemandeReservation::tdrDemandeValidee, 0, n);
    EXPECT_EQ(s.Message(), panne);
    EXPECT_EQ(n, 0);
    n = -1;
    s = CopierSallesDansCoursAssocies(Acces, {3}, n);
    EXPECT_EQ(s.Message(), panne);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(SupprimerDemandes(Acces, {3}, false).Message(), panne);
    // Starting at 1 shows that the wrapper clears cree itself, as the service raises before it
    // writes anything.
    uint32_t cours = 1, cree = 1;
    s = CreerDemandeSansCours(Acces, 12, 2, DomainePlein, 30, {5}, cours, cree);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.Message(), panne);
    EXPECT_EQ(cree, 0u);
    // No service at all: a failure that says so, nothing raised.
    Acces.Service = [] { return IPtr<IServiceDemandeReservation>(); };
    // Panne is still set but is not reached: the lookup fails first, so the reason is the missing
    // service and not the breakdown.
    EXPECT_EQ(SupprimerDemandes(Acces, {3}, false).Message(), MsgServiceDemandesAbsent());
}

TEST_F(AppelsDemandeReservationEssai, LesTableauxVidesNAppellentRienEtReussissent)
{
    // With the service set to raise, a call that reached it would come back as a failure; each
    // success below therefore shows that the empty array stopped it earlier.
    Service->Panne = true;
    int32_t n = -1;
    EXPECT_TRUE(ModifierEtatDemandes(Acces, {}, TypeEtatDemandeReservation::tdrDemandeValidee, 0, n));
    // The count was -1 before, so 0 shows that it is cleared even when nothing is called.
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(CopierSallesDansCoursAssocies(Acces, {}, n));
    EXPECT_TRUE(SupprimerDemandes(Acces, {}, true));
    EXPECT_TRUE(ModifierMotifTransfertDemandes(Acces, {}, QStringLiteral("motif")));
    EXPECT_TRUE(Service->Journal.isEmpty());
}

TEST_F(AppelsDemandeReservationEssai, LaSuppressionAccepteUneReponseAbsenteEtRefuseUneErreur)
{
    // Asked to go on after an error, the service answers only when something failed.
    EXPECT_TRUE(SupprimerDemandes(Acces, {3, 4}, true));
    // Builds an account in which request 4 is refused with a message of its own. The deletion must
    // hand that message on in place of the general text for failures without a reason.
    IPtr<TResultatOperationTableau> refus = CreerPartage<TResultatOperationTableau>();
    (void)refus->TraiterResultat(CreerPartage<TErreur>(QStringLiteral("La demande 4 est en cours de traitement.")).get(), 4,
                                 TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    Service->Resultat = refus;
    EXPECT_EQ(SupprimerDemandes(Acces, {3, 4}, true).Message(), QStringLiteral("La demande 4 est en cours de traitement."));
    const QString option = QString::number(int(TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    // Journal[0] is the first deletion, the one without an answer. The 1 after the list is the
    // force flag, passed as true.
    EXPECT_EQ(Service->Journal[0], QStringLiteral("SupprimerTableau([3,4],1,%1)").arg(option));
}

TEST_F(AppelsDemandeReservationEssai, LaCreationSansCoursPasseLUtilisateurEtReussitQuandLaDemandeExiste)
{
    uint32_t cours = 0, cree = 0;
    EXPECT_TRUE(CreerDemandeSansCours(Acces, 12, 2, DomainePlein, 30, {5, 6}, cours, cree));
    EXPECT_EQ(cree, 7u);
    EXPECT_EQ(cours, 40u);
    // Read in order: the user kind, requester 12, duration 2, five zeros for subject, site,
    // calendar, typology and head-count, then place 30. The resources fill the first list, and the
    // two others and the comment are empty.
    EXPECT_EQ(Service->Journal[0],
              QStringLiteral("CreerSansCourExistant(%1,12,2,0,0,0,0,0,30,[5,6][][])")
                  .arg(int(TypeDemandeurDemandeReservation::ddrUtilisateur)));
    // A request the table does not hold is no success.
    Service->Cree = 8;
    // The service now announces 8 while the table still knows only 7, so the creation fails
    // although the service raised nothing.
    EXPECT_EQ(CreerDemandeSansCours(Acces, 12, 2, DomainePlein, 30, {5}, cours, cree).Message(),
              MsgDemandeCreeeIntrouvable());
}

} // namespace
} // namespace orv

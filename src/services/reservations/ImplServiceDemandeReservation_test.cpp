// The booking-request service over the small timetable base, with a course service that writes
// what it is asked (courses, places, rooms, deletion) and keeps the protections it is given, and
// a context that says who is connected. Creation, decisions, recipients, rooms copied into the
// course, the motif marker, deletion; and the steps a request goes on without, which join the
// answer as information instead of vanishing.

#include "services/reservations/ImplServiceDemandeReservation.h"

#include "services/reservations/ResultatsReservations.h"
#include "services/testing/ServicesVoisinsEssai.h"

#include "runtime/testing/JournauxEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/serialisation/Resultat.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using Semaines = test::TBaseEssaiVide;
using Etat = TypeEtatDemandeReservation;

// Who is connected and what he may, as the test says.
class TContexteEssai : public TObjetInterfacable, public virtual IContexteDemandeReservation
{
public:
    ORV_INTERFACES(TObjetInterfacable, IContexteDemandeReservation)
    uint32_t NumeroCopieUtilisateurConnecte() override { return Connecte; }
    bool PeutCreerDemande() override { return Droit; }
    bool EstAdministrateurDuProfil() override { return Administrateur; }
    // A room is protected when its number is in the set, so one that SalleProtegee has not entered
    // counts as freely usable.
    bool SalleProtegeePourUtilisateurConnecte(uint32_t ASalle) override { return SallesProtegees.count(ASalle) != 0; }
    std::vector<uint32_t> AdministresProtectionSalle(uint32_t ASalle, TypeGenreAdministre AGenre) override
    {
        // A genre other than Grp falls to the users' list. The operator[] adds an empty list for a
        // room it does not know, so an unprepared room answers with no one instead of failing.
        return AGenre == TypeGenreAdministre::Grp ? GroupesProtection[ASalle] : UtilisateursProtection[ASalle];
    }
    uint32_t CopieSuperviseur() override { return Superviseur; }
    uint32_t CopieGroupeAdministration() override { return GroupeAdministration; }
    bool PlacementSurJourFerie() override { return true; }
    QString NomMatiereReservation() override { return QStringLiteral("Réservation de salles"); }

    // Zero until SetUp has created the copies in the base and can give their numbers; the same
    // holds for Superviseur and GroupeAdministration below.
    uint32_t Connecte = 0;
    // Both rights start granted, so a test says only what it takes away.
    bool Droit = true;
    bool Administrateur = true;
    // Must agree with the protection written in the room's own record; SalleProtegee sets both
    // together.
    std::set<uint32_t> SallesProtegees;
    std::map<uint32_t, std::vector<uint32_t>> GroupesProtection;
    std::map<uint32_t, std::vector<uint32_t>> UtilisateursProtection;
    uint32_t Superviseur = 0;
    uint32_t GroupeAdministration = 0;
};

// Writes the courses it is asked for into the base; keeps each course's protections.
class TServiceCoursReservationEssai : public test::TServiceCoursEssai
{
public:
    explicit TServiceCoursReservationEssai(test::TBaseEssaiVide& ABase) : F(ABase) {}

    // Gives the service under test a real course row to work on, so that tests can read back its
    // state, place, owner and resources from the base.
    void Creer(uint32_t AMatiere, uint32_t ADuree, const TTableauNumeros& ARessources, const TDomaineDynArray& ADomaines,
               bool AEstVariable, const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel,
               int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours AOption,
               uint32_t& ANumeroCree) override
    {
        // The base class comes first here and in the other overrides, because it is where the
        // failure set in Levee is raised. Nothing has been written at that point, so a failed
        // operation leaves the base as it was.
        TServiceCoursEssai::Creer(AMatiere, ADuree, ARessources, ADomaines, AEstVariable, ADomaineCours,
                                  ADomainePotentiel, ANombreSemaine, AEstMobile, AEstCumulable, AOption, ANumeroCree);
        // Replaces whatever number the base class gave by that of the real row. The course starts
        // unplaced (APoser, place 0), and a later ModifierPlaceSurDomaine is what moves it.
        ANumeroCree = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, ADuree, ADomaineCours);
        TypeCours c = F.Base->XiCours()->Get(ANumeroCree);
        c.NumeroMatiere = AMatiere;
        // The owner comes from this object's own field, not from the call. SetUp makes it the
        // supervisor, so a later change of owner to the connected user can be seen.
        c.Proprietaire = Proprietaire;
        F.Base->XiCours()->ModifierCS(ANumeroCree, c);
        // The two arrays go in parallel: ADomaines[i] holds the weeks of ARessources[i], so it
        // must be at least as long.
        for (size_t i = 0; i < ARessources.size(); ++i)
            (void)F.RelationCours(ANumeroCree, ARessources[i], ADomaines[i]);
    }
    void ModifierProtection(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t AProprietaire) override
    {
        // The protection level and the owner go into the course's record, whereas the list of who
        // is protected is kept apart in Protections.
        TServiceCoursEssai::ModifierProtection(ACours, AProtection, AProprietaire);
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.Protection = AProtection;
        c.Proprietaire = AProprietaire;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    void SupprimerLesProtections(uint32_t ACours) override
    {
        TServiceCoursEssai::SupprimerLesProtections(ACours);
        // Erasing the entry makes the next read through operator[] give an empty set, the same
        // answer as for a course that never had protections.
        Protections.erase(ACours);
    }
    void CreerProtection(uint32_t ACours, TypeGenreAdministre AGenre, uint32_t AAdministre) override
    {
        TServiceCoursEssai::CreerProtection(ACours, AGenre, AAdministre);
        // Raised before the insertion, so the failed protection is missing from Protections while
        // those made before it stay. The default value {false, 0} designates group number 0, which
        // no prepared group is meant to have.
        if (std::make_pair(AGenre == TypeGenreAdministre::User, AAdministre) == ProtectionImpossible)
            throw EInvalidOperation(QStringLiteral("protection impossible"));
        // A set, so asking twice for the same protection leaves one entry.
        Protections[ACours].insert({AGenre == TypeGenreAdministre::User, AAdministre});
    }
    void ModifierPlaceSurDomaine(uint32_t ACours, uint32_t& ADest, uint32_t& AHors, uint32_t APlace, TypeEtatCours AEtat,
                                 const TypeDomaine& ADomaine, bool ABleu, bool ARouge, bool AFerie,
                                 TypeEnsembleEtatCours AVerrous, const TypeDomaine& ATraitement, bool ASupprimer) override
    {
        TServiceCoursEssai::ModifierPlaceSurDomaine(ACours, ADest, AHors, APlace, AEtat, ADomaine, ABleu, ARouge, AFerie,
                                                    AVerrous, ATraitement, ASupprimer);
        // The state and place apply to the whole course whatever ADomaine says, and ADest and
        // AHors are left as the base class leaves them. A teacher's request at place 3 thus ends
        // as a course with Place 3 and the state the service asked for, Impose.
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.Etat = AEtat;
        c.Place = APlace;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    IPtr<IResultat> DeverrouillerTableau(const TTableauNumeros& ACours, TypeOptionOperationTableau AOption) override
    {
        IPtr<IResultat> r = TServiceCoursEssai::DeverrouillerTableau(ACours, AOption);
        for (uint32_t n : ACours) {
            TypeCours c = F.Base->XiCours()->Get(n);
            // Whatever the state was, the course becomes Pose, so an Impose course loses its lock
            // but keeps its place.
            c.Etat = TypeEtatCours::Pose;
            F.Base->XiCours()->ModifierCS(n, c);
        }
        return r;
    }
    // Each new resource joins the course on the weeks, unless it is there on all of them.
    IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ASource, TTableauNumeros& ADest, uint32_t AAncienne,
                                                   const TTableauNumeros& ANouvelles, const TypeDomaine& ADomaine,
                                                   bool APartielle, TypeOptionOperationTableau AOption) override
    {
        IPtr<IResultat> r = TServiceCoursEssai::RemplacerRessourcesPourTableau(ASource, ADest, AAncienne, ANouvelles,
                                                                               ADomaine, APartielle, AOption);
        TXiRelationCours* relations = F.Base->XiRelationCours();
        for (uint32_t c : ASource)
            for (uint32_t s : ANouvelles) {
                // The weeks on which the course already has this resource, against which the
                // requested ones are compared.
                const TypeDomaine deja = relations->GetDomaineDeCoursEtRessource(c, s);
                // Tests whether a requested week is still missing. With the room there on weeks 5
                // to 6 and weeks 5 to 8 asked for, 7 and 8 remain and a link is added for the
                // whole of ADomaine; with it there on weeks 1 to 10 nothing remains and no link is
                // made. The old resource is not taken out by this loop.
                if ((ADomaine.Masquee() & ~deja.Masquee()) != 0)
                    (void)F.RelationCours(c, s, ADomaine);
            }
        return r;
    }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ACours, const TypeDomaine& ADomaine, bool AForcer,
                                     TypeEnsembleEtatCours AEtats, TypeOptionOperationTableau AOption) override
    {
        // When this raises, the course and its links are all still in the base, which is how the
        // cancellation test gets a course left behind.
        IPtr<IResultat> r = TServiceCoursEssai::SupprimerTableau(ACours, ADomaine, AForcer, AEtats, AOption);
        for (uint32_t n : ACours) {
            // The links go before the course they refer to, so no link is left with the number of
            // a deleted course. The course goes entirely, whatever weeks ADomaine holds.
            for (uint32_t rel : F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(n))
                F.Base->XiRelationCours()->DetruireCS(rel);
            F.Base->XiCours()->DetruireCS(n);
        }
        return r;
    }

    // A reference to the fixture's base, which must outlive this service.
    test::TBaseEssaiVide& F;
    // Owner given to each course made by Creer.
    uint32_t Proprietaire = 0;
    // (is a user, number) whose protection fails.
    std::pair<bool, uint32_t> ProtectionImpossible{false, 0};
    // (is a user, number) per course.
    std::map<uint32_t, std::set<std::pair<bool, uint32_t>>> Protections;
};

// The refusal an operation raises: its result's message, or the exception's.
template <class F>
QString Refus(F&& AAppel)
{
    try {
        // The call is expected to raise; a result it returns instead is dropped, so operations
        // that report their refusal in a result are checked with Contient.
        AAppel();
    } catch (EResultat& e) {
        // Caught ahead of the general Exception so that the message of the carried result can be
        // read. An EResultat without a result falls back to its own message.
        return e.GetResultat() ? e.GetResultat()->GetStrMessage() : e.Message();
    } catch (Exception& e) {
        // The prefix tells a plain exception from a refusal by result, and lets a test expect
        // "Exception" without knowing the rest of the text.
        return QStringLiteral("Exception ") + e.Message();
    }
    // Nothing was raised. The empty string does not start with any non-empty expected text, so a
    // call that wrongly succeeds fails the comparison.
    return QString();
}

// The expected texts come from the result classes themselves, so rewording a message does not
// break the tests. They are built at static initialisation, before any fixture exists.
const QString MsgTraitement = TResultatBaseAnnulationTraitementAvecErreur().GetStrMessage();
const QString MsgContexte = TResultatBaseContexteIncorrect().GetStrMessage();
const QString MsgDroits = TResultatBaseDroitsInsuffisants().GetStrMessage();

// Whether the result or one of its descendants carries the message.
bool Contient(const IPtr<IResultat>& AResultat, const QString& AMessage)
{
    // The service gives a null result when it has nothing to report, so null carries no message
    // and is not an error here.
    if (!AResultat)
        return false;
    if (AResultat->GetStrMessage() == AMessage)
        return true;
    for (const IPtr<IResultat>& r : AResultat->Descendants())
        if (r->GetStrMessage() == AMessage)
            return true;
    return false;
}

// Each test gets its own base, service list, context and services. Tests act through Service,
// steer it through Contexte and Cours, and check the rows left in the base.
class ServiceDemandeReservation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transaction object works on this base and must be attached to it before a service is
        // called.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        // The course service is registered before the service under test is built on the same
        // list. Cours is a bare pointer to it, kept so that tests can set failures and read the
        // calls.
        Cours = test::EnregistrerService<IServiceCours>(Liste, CreerPartage<TServiceCoursReservationEssai>(F));
        // The service receives this same object through its interface, so a right or number
        // changed in the middle of a test counts from the next call.
        Contexte = CreerPartage<TContexteEssai>();
        (void)CreerPartage<TServiceDemandeReservation>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>{},
                                                       IPtr<IContexteDemandeReservation>(Contexte.get()));
        // The object built just above is not kept by the fixture; it is reached through the list
        // it was given.
        Service = DonnerServiceDemandeReservation(&Liste);

        // Groups come before users, since a user's row carries the number of its group.
        GroupeProfs = CopieGroupe(QStringLiteral("Profs"));
        GroupeAdmin = CopieGroupe(QStringLiteral("Admin"));
        Dupont = CopieUtilisateur(QStringLiteral("Dupont"), GroupeProfs);
        Superviseur = CopieUtilisateur(QStringLiteral("Superviseur"), GroupeAdmin);
        // Dupont is connected and belongs to GroupeProfs, the group that protects SalleA in the
        // tests, so he can act on a request through his group even where he is not named himself.
        Contexte->Connecte = Dupont;
        Contexte->Superviseur = Superviseur;
        Contexte->GroupeAdministration = GroupeAdmin;
        // Differs from the connected user on purpose of the checks: after a validation the course
        // must belong to Dupont, which would prove nothing if he owned it from the start.
        Cours->Proprietaire = Superviseur;
        // The label must equal what the context's NomMatiereReservation returns, because a request
        // made with subject 0 depends on it.
        Matiere = F.Matiere(QStringLiteral("Réservation de salles"));
    }
    // Detaches the transaction object before the members are destroyed; Transactions is declared
    // after F and so is released before it.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    uint32_t CopieGroupe(const QString& ANom)
    {
        TypeCopieGroupeUtilisateur g;
        // Gives the record its initial values before the name is set, so no field goes
        // uninitialised into the base.
        F.Base->XiCopieGroupeUtilisateur()->InitialiserArticle(g);
        g.Nom = ANom;
        return F.Base->XiCopieGroupeUtilisateur()->CreerCS(g);
    }
    uint32_t CopieUtilisateur(const QString& ANom, uint32_t AGroupe)
    {
        TypeCopieUtilisateur u;
        F.Base->XiCopieUtilisateur()->InitialiserArticle(u);
        u.Nom = ANom;
        // Zero makes a user without a group, as for the outsider in the recipients test.
        u.NoCopieGroupe = AGroupe;
        return F.Base->XiCopieUtilisateur()->CreerCS(u);
    }
    // A room protected by the group and owned by the user.
    uint32_t SalleProtegee(const QString& ANom, uint32_t AGroupe, uint32_t AProprietaire)
    {
        const uint32_t s = F.Salle(ANom);
        TypeRessource r = F.Base->XiRessource()->Get(s);
        // The protection is told twice, in the room's record and in the context. Both are needed
        // for a consistent room, since the service can ask either.
        r.Protection = TypeProtectionAcces::AccesProtege;
        // The owner is a possible recipient of requests for this room, beside the group; 0 means
        // no owner.
        r.Proprietaire = AProprietaire;
        F.Base->XiRessource()->ModifierCS(s, r);
        Contexte->SallesProtegees.insert(s);
        // Replaces the list with this one group; a room protected by several groups must be
        // completed by the test.
        Contexte->GroupesProtection[s] = {AGroupe};
        return s;
    }
    // A teacher's request for the rooms (and other resources), at place 3, weeks 5 to 8.
    void DemandeProfesseur(const std::vector<uint32_t>& ARessources, uint32_t& ACours, uint32_t& ADemande,
                           const std::vector<uint32_t>& AProblemes = {}, uint32_t AMatiere = 0)
    {
        // The 2 is the duration and the 3 the place. AProblemes names the rooms among ARessources
        // to be recorded as having problems. With AMatiere left at 0 the subject is found by its
        // label. ACours and ADemande are outputs.
        Service->CreerSansCourExistant(TypeDemandeurDemandeReservation::ddrProfesseur, Prof, 2, Semaines::Semaines(5, 8),
                                       AMatiere, 0, 0, TypeGenreCalendrier::P1, 0, 0, 3, TypeEtatLorsDemande::eld_Libre,
                                       ARessources, AProblemes, {}, QStringLiteral("TP"), ACours, ADemande);
    }
    void DemandeUtilisateur(const std::vector<uint32_t>& ARessources, uint32_t& ACours, uint32_t& ADemande)
    {
        // The same duration, weeks and place as a teacher's request, so that differences in the
        // outcome come from the kind of requester.
        Service->CreerSansCourExistant(TypeDemandeurDemandeReservation::ddrUtilisateur, Dupont, 2,
                                       Semaines::Semaines(5, 8), Matiere, 0, 0, TypeGenreCalendrier::P1, 0, 0, 3,
                                       TypeEtatLorsDemande::eld_Libre, ARessources, {}, {}, QString(), ACours, ADemande);
    }
    // The request's recipients as (is a user, number).
    std::set<std::pair<bool, uint32_t>> Destinataires(uint32_t ADemande)
    {
        // Read from the base at each call. The pairs have the same form as those in
        // TServiceCoursReservationEssai::Protections, so the two sets can be compared directly,
        // whatever the order of the rows.
        std::set<std::pair<bool, uint32_t>> r;
        TXiRelationDemandeReservationDestinataire* t = F.Base->XiRelationDemandeReservationDestinataire();
        for (uint32_t n : t->NumerosArticlesDeDemandeReservationNumero(ADemande))
            r.insert({t->Get(n).Destinataire.Genre == TypeGenreAdministre::User, t->Get(n).Destinataire.NumeroAdministre});
        return r;
    }
    // Reads the record again at each call and returns a copy: a kept copy does not follow later
    // decisions, and a change to it needs ModifierCS.
    TypeDemandeReservation D(uint32_t ADemande) { return F.Base->XiDemandeReservation()->Get(ADemande); }
    size_t NombreDemandes() { return F.Base->XiDemandeReservation()->NumerosArticles().size(); }
    size_t NombreCours() { return F.Base->XiCours()->NumerosArticles().size(); }
    // A waiting request of Dupont's for one protected room, its course made by the service.
    uint32_t DemandeEnAttente(uint32_t& ACours)
    {
        // SalleA must have been made by SalleProtegee beforehand. A free room would give no
        // request at all, since a user takes it directly.
        uint32_t q = 0;
        DemandeUtilisateur({SalleA}, ACours, q);
        return q;
    }

    // Declared first because the initialisers of Prof and SalleLibre below use it, and members are
    // initialised in order of declaration. It is also destroyed last, after the services that work
    // on it.
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TServiceCoursReservationEssai* Cours = nullptr;
    IPtr<TContexteEssai> Contexte;
    IPtr<IServiceDemandeReservation> Service;
    uint32_t GroupeProfs = 0, GroupeAdmin = 0, Dupont = 0, Superviseur = 0, Matiere = 0;
    // Made while the fixture is constructed, thus before SetUp and before the transaction object
    // is attached.
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t SalleLibre = F.Salle(QStringLiteral("101"));
    // Stays 0 until a test creates the room, so that each test can choose its group and owner.
    uint32_t SalleA = 0;
};

TEST_F(ServiceDemandeReservation, UnProfesseurDemandantDeuxSallesFaitDeuxDemandesPourUnCours)
{
    // Dupont owns the room as well as being in its group, which makes him a recipient in his own
    // name.
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0, demande = 0;
    DemandeProfesseur({Prof, SalleA, SalleLibre}, cours, demande, {SalleA}, Matiere);

    ASSERT_EQ(NombreDemandes(), 2u);
    const std::vector<uint32_t> demandes = F.Base->XiDemandeReservation()->NumerosArticles();
    // The number handed back is that of the first request, although two were made.
    EXPECT_EQ(demande, demandes.front());
    const uint32_t grande = demandes.back();
    for (uint32_t q : demandes) {
        // Both requests point to the single course, which the service must therefore create once
        // and not once per room.
        EXPECT_EQ(D(q).NumeroCours, cours);
        EXPECT_EQ(D(q).EtatDemande, Etat::tdrDemandeAttente);
    }
    // One room a request, in increasing room number; the problem room given is recorded so.
    TXiRelationDemandeReservationSalleInitiale* salles = F.Base->XiRelationDemandeReservationSalleInitiale();
    // Which room has the lower number is worked out here instead of assumed, and the checks below
    // pick the matching request from it.
    const uint32_t premiere = std::min(SalleA, SalleLibre);
    const auto sallesDe = [&](uint32_t q) { return salles->NumerosArticlesDeDemandeReservationNumero(q); };
    ASSERT_EQ(sallesDe(demande).size(), 1u);
    EXPECT_EQ(salles->Get(sallesDe(demande)[0]).NumeroRessource, premiere);
    const auto etatSalleA = salles->Get(sallesDe(SalleA == premiere ? demande : grande)[0]).EtatRessourceDemande;
    EXPECT_EQ(etatSalleA, TypeEtatRessourceDemande::erd_InitialProblemes);
    // The room that was not listed among the problems is recorded as free.
    EXPECT_EQ(salles->Get(sallesDe(SalleA == premiere ? grande : demande)[0]).EtatRessourceDemande,
              TypeEtatRessourceDemande::erd_InitialLibre);

    // The free room goes to every group and the supervisor; the protected one to its group, the
    // administration group, its owner and the supervisor.
    const uint32_t qLibre = SalleLibre == premiere ? demande : grande;
    const uint32_t qProtegee = SalleA == premiere ? demande : grande;
    // Dupont is absent here: owning the other room does not make him a recipient of the request
    // for the free one.
    EXPECT_EQ(Destinataires(qLibre), (std::set<std::pair<bool, uint32_t>>{{false, GroupeProfs}, {false, GroupeAdmin},
                                                                          {true, Superviseur}}));
    EXPECT_EQ(Destinataires(qProtegee), (std::set<std::pair<bool, uint32_t>>{{false, GroupeProfs}, {false, GroupeAdmin},
                                                                             {true, Dupont}, {true, Superviseur}}));
    // The course: the teacher only (rooms are asked for), protected, locked at the place on the
    // requested weeks, with the protections of the last request's recipients.
    const TypeCours c = F.Base->XiCours()->Get(cours);
    EXPECT_EQ(c.Etat, TypeEtatCours::Impose);
    EXPECT_EQ(c.Place, 3u);
    EXPECT_EQ(c.Protection, TypeProtectionAcces::AccesProtege);
    // The single link is the teacher's. The free room is not there either: for a teacher it is
    // asked for like the protected one, unlike for a user.
    EXPECT_EQ(F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(cours).size(), 1u);
    EXPECT_EQ(Cours->Protections[cours], Destinataires(grande));
}

TEST_F(ServiceDemandeReservation, CreationsRefusees)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0, demande = 0;
    // Each case is a name for the trace, a call and the start of the expected refusal. The calls
    // capture by reference and run in the loop, so a setting changed inside one takes effect only
    // when its turn comes.
    struct Cas
    {
        const char* Nom;
        std::function<void()> Appel;
        QString Refus;
    };
    const Cas cas[] = {
        // A room the user may take freely is no request: with only such rooms nothing is made.
        {"utilisateur, salle libre seulement", [&] { DemandeUtilisateur({SalleLibre}, cours, demande); }, MsgTraitement},
        {"utilisateur sans droit",
         [&] {
             // Put back at the end of the loop, so the cases that follow have the right again.
             Contexte->Droit = false;
             DemandeUtilisateur({SalleA}, cours, demande);
         },
         MsgDroits},
        {"sans matiere de reservation",
         [&] {
             // Renaming the subject leaves none with the reservation label. The loop does not put
             // the name back, so a case added further down runs without such a subject.
             TypeMatiere m = F.Base->XiMatiere()->Get(Matiere);
             m.Libelle = QStringLiteral("Autre");
             F.Base->XiMatiere()->ModifierCS(Matiere, m);
             // No subject is passed, which makes the service look for the reservation one; the
             // other cases pass Matiere and do not depend on this search.
             DemandeProfesseur({Prof, SalleA}, cours, demande);
         },
         QStringLiteral("Exception")},
        {"toutes les semaines verrouillees",
         [&] {
             // Weeks 1 to 10 include all of the requested 5 to 8, so no week is left to ask for.
             F.Base->ParametresTemps()->FDomaineVerrouillage = Semaines::Semaines(1, 10);
             DemandeProfesseur({Prof, SalleA}, cours, demande, {}, Matiere);
         },
         MsgTraitement},
        {"aucune semaine",
         [&] {
             // Called directly because the helper fixes the weeks at 5 to 8.
             Service->CreerSansCourExistant(TypeDemandeurDemandeReservation::ddrProfesseur, Prof, 2, DomaineVide, Matiere,
                                            0, 0, TypeGenreCalendrier::P1, 0, 0, 3, TypeEtatLorsDemande::eld_Libre,
                                            {SalleA}, {}, {}, QString(), cours, demande);
         },
         MsgTraitement},
        {"demandeur qui n'est pas un professeur",
         [&] {
             // SalleLibre is a valid resource number, but of a room, so the refusal comes from its
             // kind and not from a missing row.
             Service->CreerSansCourExistant(TypeDemandeurDemandeReservation::ddrProfesseur, SalleLibre, 2,
                                            Semaines::Semaines(5, 8), Matiere, 0, 0, TypeGenreCalendrier::P1, 0, 0, 3,
                                            TypeEtatLorsDemande::eld_Libre, {SalleA}, {}, {}, QString(), cours, demande);
         },
         MsgContexte},
        {"cours existant, deux salles",
         [&] {
             // A course that exists can take a request for one room. The same two rooms without an
             // existing course would be accepted and give two requests.
             const uint32_t existant = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, Semaines::Semaines(5, 8));
             Service->CreerAvecCoursExistant(TypeDemandeurDemandeReservation::ddrProfesseur, Prof, existant,
                                             Semaines::Semaines(5, 8), 0, 0, TypeGenreCalendrier::P1, 0,
                                             TypeEtatLorsDemande::eld_Libre, {SalleA, SalleLibre}, {}, QString(), demande);
         },
         MsgContexte},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Starts the outputs at a value no refusal should leave, so that reading 0 afterwards
        // shows the service reset the request number even though it raised.
        cours = demande = 99;
        const QString refus = Refus(c.Appel);
        // Compared by its start, so a full message and the bare "Exception" can share the same
        // check.
        EXPECT_TRUE(refus.startsWith(c.Refus)) << refus.toStdString();
        EXPECT_EQ(NombreDemandes(), 0u);
        EXPECT_EQ(demande, 0u);
        EXPECT_EQ(F.Base->XiRelationDemandeReservationDestinataire()->NumerosArticles().size(), 0u);
        // The refusal must come before the course is made, or an orphan course would remain. The
        // list is searched for the exact name, so CreerProtection would not match.
        EXPECT_FALSE(Cours->Operations().contains(QStringLiteral("Creer")));
        // The right and the locked weeks are the settings put back between cases; a case that
        // changes anything else must allow for it lasting.
        Contexte->Droit = true;
        F.Base->ParametresTemps()->FDomaineVerrouillage = DomaineVide;
    }
}

TEST_F(ServiceDemandeReservation, UnUtilisateurPrendLesSallesLibresDirectement)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0, demande = 0;
    // Two rooms but one request: the free one is taken at once, and only the protected one needs
    // someone's agreement.
    DemandeUtilisateur({SalleLibre, SalleA}, cours, demande);
    ASSERT_EQ(NombreDemandes(), 1u);
    EXPECT_EQ(F.Base->RequetesDemandeReservation()->ListeSalleInitiale(demande), std::vector<uint32_t>{SalleA});
    // The free room is in the course already; a user's course is not placed.
    EXPECT_EQ(F.Base->XiRelationCours()->GetDomaineDeCoursEtRessource(cours, SalleLibre), Semaines::Semaines(5, 8));
    EXPECT_EQ(F.Base->XiCours()->Get(cours).Etat, TypeEtatCours::APoser);
    EXPECT_FALSE(Cours->Operations().contains(QStringLiteral("ModifierPlaceSurDomaine")));
}

// The teacher's course that cannot be placed stays unplaced; the request stands.
TEST_F(ServiceDemandeReservation, UnPlacementImpossibleLaisseLaDemande)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    // The course service refuses at the placement step, after the course has been created.
    Cours->Levee = test::TypeLevee::Refus;
    Cours->OperationLevee = QStringLiteral("ModifierPlaceSurDomaine");
    uint32_t cours = 0, demande = 0;
    DemandeProfesseur({Prof, SalleA}, cours, demande, {}, Matiere);
    // The refusal does not reach the caller, and the request already has its number and its
    // course.
    EXPECT_NE(demande, 0u);
    EXPECT_EQ(D(demande).NumeroCours, cours);
    // The test course service raises before it writes the state, so the course is as Creer left
    // it.
    EXPECT_EQ(F.Base->XiCours()->Get(cours).Etat, TypeEtatCours::APoser);
}

TEST_F(ServiceDemandeReservation, ValidationAvecSalleAjoutee)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0, demande = 0;
    DemandeProfesseur({Prof, SalleA}, cours, demande, {}, Matiere);

    // Not yet: a validation needs a room added for the request.
    int32_t problemes = -1;
    // With ContinuerSiErreur the refusal comes back in the result instead of being raised, so it
    // is read from r.
    IPtr<IResultat> r = Service->ModifierEtatDemandeTableau({demande}, Etat::tdrDemandeValidee, 0, false, problemes,
                                                            false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_EQ(D(demande).EtatDemande, Etat::tdrDemandeAttente);

    // Puts the requested room into the course and links that course resource to the request. This
    // link is what the validation was lacking.
    r = Service->CopierSallesDansCoursAssociePourTableau({demande}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r);
    const std::vector<uint32_t> liens = F.Base->XiRelationDemandeReservationRelationCours()->ListeRelationCours(demande);
    ASSERT_EQ(liens.size(), 1u);
    // The link leads to the course's resource row, not directly to the room, so the room is read
    // through it.
    EXPECT_EQ(F.Base->XiRelationCours()->Get(liens[0]).NumeroRessource, SalleA);
    // Copied again, the room is there on every week: refused.
    EXPECT_EQ(Refus([&] { (void)Service->AjouterSalleDansCoursAssocie(demande, SalleA, Semaines::Semaines(5, 8), false); }),
              MsgTraitement);

    // The same call as the one refused above; the link made in between is the difference.
    r = Service->ModifierEtatDemandeTableau({demande}, Etat::tdrDemandeValidee, 0, false, problemes, false,
                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r && r->GetEstUneErreur());
    // It was set to -1 before the calls, so 0 shows that the service wrote it.
    EXPECT_EQ(problemes, 0);
    const TypeDemandeReservation d = D(demande);
    EXPECT_EQ(d.EtatDemande, Etat::tdrDemandeValidee);
    // A decided request lets go of its course. The course itself remains, now owned by the one who
    // decided, and the request keeps what it needs in its snapshot.
    EXPECT_EQ(d.NumeroCours, 0u);
    EXPECT_EQ(d.TraiteePar, Dupont);
    EXPECT_EQ(F.Base->XiCours()->Get(cours).Proprietaire, Dupont);
    // The link is removed but not the room it led to, which is still found in the snapshot below.
    EXPECT_TRUE(F.Base->XiRelationDemandeReservationRelationCours()->ListeRelationCours(demande).empty());
    // The snapshot: the course's place and duration, the teacher and the added room.
    ASSERT_NE(d.HistoriqueCours, 0u);
    const TypeDemandeReservationHistoriqueCours h = F.Base->XiDemandeReservationHistoriqueCours()->Get(d.HistoriqueCours);
    EXPECT_EQ(h.Place, 3u);
    EXPECT_EQ(h.DureeDemande, 2u);
    EXPECT_EQ(h.NumeroMatiere, Matiere);
    // The room counts here because the snapshot is taken once it has been added to the course; the
    // teacher was there from the creation.
    std::set<uint32_t> ressources;
    TXiRelationDemandeReservationHistoriqueCoursRessource* t = F.Base->XiRelationDemandeReservationHistoriqueCoursRessource();
    for (uint32_t n : t->NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(d.HistoriqueCours))
        ressources.insert(t->Get(n).NumeroRessource);
    EXPECT_EQ(ressources, (std::set<uint32_t>{Prof, SalleA}));

    // The same decision again changes nothing; another one is refused.
    r = Service->ModifierEtatDemandeTableau({demande}, Etat::tdrDemandeValidee, 0, false, problemes, false,
                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r && r->GetEstUneErreur());
    // Validated to refused: a decision is final, and the state read back below is still the
    // validated one.
    r = Service->ModifierEtatDemandeTableau({demande}, Etat::tdrDemandeRefusee, 0, false, problemes, false,
                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_EQ(D(demande).EtatDemande, Etat::tdrDemandeValidee);
    // Going back to waiting is refused with a message of its own, the incorrect context.
    r = Service->ModifierEtatDemandeTableau({demande}, Etat::tdrDemandeAttente, 0, false, problemes, false,
                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_TRUE(Contient(r, MsgContexte));
}

TEST_F(ServiceDemandeReservation, AnnulationSupprimantLeCours)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    // Both rounds use the same fixture, and each makes its own request and course, so the second
    // does not depend on the first having deleted anything.
    for (bool suppressionImpossible : {false, true}) {
        SCOPED_TRACE(suppressionImpossible ? "suppression impossible" : "suppression");
        uint32_t cours = 0, demande = 0;
        DemandeProfesseur({Prof, SalleA}, cours, demande, {}, Matiere);
        // The course is locked at its place, which is why the cancellation has to unlock it before
        // it can delete it.
        ASSERT_EQ(F.Base->XiCours()->Get(cours).Etat, TypeEtatCours::Impose);
        // Set after the creation, so that the failure touches the cancellation alone; the first
        // round sets it back to Aucune.
        Cours->Levee = suppressionImpossible ? test::TypeLevee::Exception : test::TypeLevee::Aucune;
        Cours->OperationLevee = QStringLiteral("SupprimerTableau");
        // Drops the calls made by the creation, so that the list compared below holds those of the
        // cancellation only.
        Cours->Journal.clear();

        int32_t problemes = -1;
        // The true asks for the course to be deleted with the decision; the other tests pass false
        // and the course stays.
        const IPtr<IResultat> r = Service->ModifierEtatDemandeTableau(
            {demande}, Etat::tdrDemandeAnnulee, Prof, true, problemes, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);

        // The cancellation holds in both rounds: failing to delete the course does not bring the
        // request back to waiting.
        EXPECT_EQ(D(demande).EtatDemande, Etat::tdrDemandeAnnulee);
        EXPECT_EQ(D(demande).NumeroCours, 0u);
        // Here the decision is made with Prof given, and no user is recorded, whereas a validation
        // with 0 records the connected one.
        EXPECT_EQ(D(demande).TraiteePar, 0u);
        // The order matters, unlocking first. Both calls appear in the failing round too, since
        // the deletion was attempted.
        EXPECT_EQ(Cours->Operations(), (QStringList{QStringLiteral("DeverrouillerTableau"), QStringLiteral("SupprimerTableau")}));
        EXPECT_EQ(F.Base->XiCours()->Existe(cours), suppressionImpossible);
        // Counts the course that could not be deleted: 1 in the failing round, and 0 instead of
        // the initial -1 in the other.
        EXPECT_EQ(problemes, suppressionImpossible ? 1 : 0);
        // The course left behind is told, as an information.
        if (suppressionImpossible) {
            ASSERT_TRUE(r);
            // Neither an error nor a cancellation, since the decision itself succeeded; the
            // exception's text is in the one child.
            EXPECT_FALSE(r->GetEstUneErreur());
            EXPECT_FALSE(r->GetEstAnnulation());
            ASSERT_EQ(r->NombreFils(), 1);
            EXPECT_TRUE(r->Fils()[0]->GetStrMessage().contains(QStringLiteral("Service d'essai")));
        } else {
            EXPECT_FALSE(r);
        }
    }
}

TEST_F(ServiceDemandeReservation, Destinataires)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    // With no supervisor, no administration group and no owner for the room, the protecting group
    // is left as the sole recipient, which the removal check below needs.
    Contexte->Superviseur = 0;
    Contexte->GroupeAdministration = 0;
    TypeRessource salle = F.Base->XiRessource()->Get(SalleA);
    salle.Proprietaire = 0;
    F.Base->XiRessource()->ModifierCS(SalleA, salle);
    uint32_t cours = 0;
    const uint32_t q = DemandeEnAttente(cours);
    ASSERT_EQ(Destinataires(q), (std::set<std::pair<bool, uint32_t>>{{false, GroupeProfs}}));
    const auto option = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

    // Dupont (of the group) removes a user who is not a recipient: only TransfererPar changes.
    EXPECT_FALSE(Service->SupprimerDestinatairesTableau({q}, {Superviseur}, {}, Dupont, option));
    // The transfer is recorded under the given user even though no recipient was removed.
    EXPECT_EQ(D(q).TransfererPar, Dupont);
    EXPECT_EQ(Destinataires(q).size(), 1u);
    // The only recipient stays.
    IPtr<IResultat> r = Service->SupprimerDestinatairesTableau({q}, {}, {GroupeProfs}, Dupont, option);
    // Removing the last recipient would leave a request that no one can decide, so it is refused
    // and the list is unchanged.
    EXPECT_TRUE(Contient(r, MsgTraitement));
    EXPECT_EQ(Destinataires(q).size(), 1u);

    // Adding: a protection that cannot be made is given up, journalled and told as an information.
    Cours->ProtectionImpossible = {false, GroupeAdmin};
    // Collects the traces from here to the end of the test; it must exist before the call whose
    // failure is to be journalled.
    test::TJournauxInstallesEssai journaux;
    r = Service->AjouterDestinatairesTableau({q}, {Superviseur}, {GroupeAdmin}, Dupont, option);
    EXPECT_EQ(journaux->Traces.filter(QStringLiteral("protection impossible")).size(), 1);
    // The group is a recipient although its protection failed: the request's recipients and the
    // course's protections can differ.
    EXPECT_EQ(Destinataires(q), (std::set<std::pair<bool, uint32_t>>{{false, GroupeProfs}, {false, GroupeAdmin},
                                                                     {true, Superviseur}}));
    // The failure on the group does not stop the other addition, as the supervisor has his
    // protection, and the one made at the creation is still there.
    EXPECT_EQ(Cours->Protections[cours], (std::set<std::pair<bool, uint32_t>>{{false, GroupeProfs}, {true, Superviseur}}));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->GetEstUneErreur());
    ASSERT_EQ(r->NombreFils(), 1);
    EXPECT_TRUE(r->Fils()[0]->GetStrMessage().contains(QStringLiteral("protection impossible")));

    // Now several recipients: one can go; its link goes through the single-article operation too.
    Cours->ProtectionImpossible = {};
    // Three recipients at this point; the supervisor goes and two remain.
    EXPECT_FALSE(Service->SupprimerDestinatairesTableau({q}, {Superviseur}, {}, Dupont, option));
    // The single-article operation takes the number of the link row, so it is looked up from the
    // request and the recipient.
    const uint32_t lien = F.Base->XiRelationDemandeReservationDestinataire()->NumeroRelationDestinataires(
        q, TypeAdministre{TypeGenreAdministre::Grp, GroupeAdmin});
    Service->SupprimerDemandeReservationDestinataire(lien);
    // From two to one: GroupeProfs is again alone, as at the start.
    EXPECT_EQ(Destinataires(q), (std::set<std::pair<bool, uint32_t>>{{false, GroupeProfs}}));

    // Someone who is no recipient may change nothing.
    const uint32_t autre = CopieUtilisateur(QStringLiteral("Autre"), 0);
    // Neither this user nor a group of his is among the recipients, so the addition is refused.
    r = Service->AjouterDestinatairesTableau({q}, {Superviseur}, {}, autre, option);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
}

TEST_F(ServiceDemandeReservation, MotifDeTransfert)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0;
    const uint32_t q = DemandeEnAttente(cours);
    struct Cas
    {
        QString Avant;
        QString Texte;
        QString Apres;
    };
    // The marker stands for the motif already recorded. With "A" before, "Vu:
    // <<CHAINEAREMPLACER>>." gives "Vu: A."; a text without the marker replaces the old one
    // entirely; with no motif before, the marker just disappears and "xy" remains.
    const Cas cas[] = {
        {QStringLiteral("A"), QStringLiteral("Vu: <<CHAINEAREMPLACER>>."), QStringLiteral("Vu: A.")},
        {QStringLiteral("A"), QStringLiteral("Nouveau"), QStringLiteral("Nouveau")},
        {QString(), QStringLiteral("x<<CHAINEAREMPLACER>>y"), QStringLiteral("xy")},
    };
    for (const Cas& c : cas) {
        TypeDemandeReservation d = D(q);
        d.MotifTransfert = c.Avant;
        // The earlier motif is written straight into the base, so each case starts from its own
        // text and not from the result of the case before.
        F.Base->XiDemandeReservation()->ModifierCS(q, d);
        EXPECT_FALSE(Service->ModifierMotifTransfertTableau({q}, c.Texte, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
        EXPECT_EQ(D(q).MotifTransfert, c.Apres);
    }
}

TEST_F(ServiceDemandeReservation, Suppression)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0;
    const uint32_t q = DemandeEnAttente(cours);
    const auto option = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

    // Waiting: refused unless forced; a user who does not administer the profile may not.
    EXPECT_TRUE(Contient(Service->SupprimerTableau({q}, false, option), MsgTraitement));
    Contexte->Administrateur = false;
    // The same call now gives the rights message, so the missing right is reported ahead of the
    // waiting state.
    EXPECT_TRUE(Contient(Service->SupprimerTableau({q}, false, option), MsgDroits));
    EXPECT_TRUE(F.Base->XiDemandeReservation()->Existe(q));

    // Forcing passes over both obstacles: the request is still waiting and the user still does not
    // administer the profile.
    EXPECT_FALSE(Service->SupprimerTableau({q}, true, option));
    EXPECT_FALSE(F.Base->XiDemandeReservation()->Existe(q));
    // The whole tables can be checked because this was the only request; its recipients and its
    // room must go with it.
    EXPECT_TRUE(F.Base->XiRelationDemandeReservationDestinataire()->NumerosArticles().empty());
    EXPECT_TRUE(F.Base->XiRelationDemandeReservationSalleInitiale()->NumerosArticles().empty());
}

TEST_F(ServiceDemandeReservation, UneDemandeDecideeSeSupprimeAvecSonHistorique)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0;
    const uint32_t q = DemandeEnAttente(cours);
    int32_t problemes = 0;
    (void)Service->ModifierEtatDemandeTableau({q}, Etat::tdrDemandeRefusee, 0, false, problemes, false,
                                              TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    // Read before the deletion, since the request's record is the only way to this number. Unlike
    // a validation, the refusal needed no room added to the course.
    const uint32_t h = D(q).HistoriqueCours;
    ASSERT_NE(h, 0u);
    EXPECT_EQ(D(q).TraiteePar, Dupont);
    // Not forced: a decided request can be deleted by an administrator of the profile, which the
    // context says Dupont is.
    EXPECT_FALSE(Service->SupprimerTableau({q}, false, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    EXPECT_FALSE(F.Base->XiDemandeReservation()->Existe(q));
    EXPECT_FALSE(F.Base->XiDemandeReservationHistoriqueCours()->Existe(h));
}

// The room already in the course on every week asked for: the copy changes nothing and is
// refused, and no link is made for the request.
TEST_F(ServiceDemandeReservation, CopierUneSalleDejaPresenteEstRefuse)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    uint32_t cours = 0, demande = 0;
    DemandeProfesseur({Prof, SalleA}, cours, demande, {}, Matiere);
    (void)F.RelationCours(cours, SalleA, Semaines::Semaines(1, 10));
    // The link just made covers weeks 1 to 10, hence all of the requested 5 to 8, so no week is
    // left to add.
    const IPtr<IResultat> r =
        Service->CopierSallesDansCoursAssociePourTableau({demande}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_TRUE(Contient(r, MsgTraitement));
    EXPECT_TRUE(F.Base->XiRelationDemandeReservationRelationCours()->ListeRelationCours(demande).empty());
}

// A request on an existing parent whose children are placed apart: the snapshot takes the first
// child's place, and the resources (rooms aside) of each placed child on the requested weeks.
TEST_F(ServiceDemandeReservation, HistoriqueDUnCoursPereAuxFilsDifferents)
{
    SalleA = SalleProtegee(QStringLiteral("Labo"), GroupeProfs, Dupont);
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    // The parent covers weeks 5 to 8, split between the first child (place 5, weeks 5 and 6) and
    // the second (place 9, weeks 7 and 8). The resources hang on the children and none on the
    // parent.
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 5, 2, Semaines::Semaines(5, 8));
    const uint32_t fils1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 5, 2, Semaines::Semaines(5, 6));
    const uint32_t fils2 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 9, 2, Semaines::Semaines(7, 8));
    (void)F.Parente(pere, fils1);
    (void)F.Parente(pere, fils2);
    (void)F.RelationCours(fils1, Prof, Semaines::Semaines(5, 6));
    (void)F.RelationCours(fils1, SalleLibre, Semaines::Semaines(5, 6));
    (void)F.RelationCours(fils2, classe, Semaines::Semaines(7, 8));
    (void)F.RelationCours(fils2, Prof, Semaines::Semaines(20, 21)); // outside the requested weeks

    uint32_t demande = 0;
    Service->CreerAvecCoursExistant(TypeDemandeurDemandeReservation::ddrUtilisateur, Dupont, pere,
                                    Semaines::Semaines(5, 8), 0, 0, TypeGenreCalendrier::P1, 0,
                                    TypeEtatLorsDemande::eld_Libre, {SalleA}, {}, QString(), demande);
    ASSERT_NE(demande, 0u);
    // The request is tied to the parent, not to its children; the service has to go down to them
    // when it takes the snapshot.
    EXPECT_EQ(D(demande).NumeroCours, pere);
    // The course's protections are not touched by this creation.
    EXPECT_TRUE(Cours->Protections[pere].empty());

    int32_t problemes = 0;
    // Refusing is enough to have the snapshot taken, and a null result says that nothing went
    // wrong on the way.
    EXPECT_FALSE(Service->ModifierEtatDemandeTableau({demande}, Etat::tdrDemandeRefusee, 0, false, problemes, false,
                                                     TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    const uint32_t h = D(demande).HistoriqueCours;
    ASSERT_NE(h, 0u);
    // Of the children's places, 5 and 9, the first is kept, as the snapshot has a single place.
    EXPECT_EQ(F.Base->XiDemandeReservationHistoriqueCours()->Get(h).Place, 5u);
    EXPECT_EQ(F.Base->XiDemandeReservationHistoriqueCours()->Get(h).DureeDemande, 2u);
    // The weeks are compared along with the resource, since each child brings its own.
    std::set<std::pair<uint32_t, uint64_t>> ressources;
    TXiRelationDemandeReservationHistoriqueCoursRessource* t = F.Base->XiRelationDemandeReservationHistoriqueCoursRessource();
    for (uint32_t n : t->NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(h))
        ressources.insert({t->Get(n).NumeroRessource, t->Get(n).DomaineRessource.Masquee()});
    // The teacher is kept for weeks 5 and 6, the class for 7 and 8. SalleLibre is left out as a
    // room, and the teacher's link on weeks 20 and 21 has no week in common with the request.
    EXPECT_EQ(ressources, (std::set<std::pair<uint32_t, uint64_t>>{{Prof, Semaines::Semaines(5, 6).Masquee()},
                                                                   {classe, Semaines::Semaines(7, 8).Masquee()}}));
}

} // namespace
} // namespace orv

// The booking-request service: recording requests, their default recipients and the access the
// recipients get to the request's course, and the course made for a request.

#include "services/reservations/ImplServiceDemandeReservation.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "services/base/OperationsService.h"
#include "services/reservations/Messages.h"
#include "services/reservations/internal/RefusDemandeReservation.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>
#include <set>

namespace orv {

using reservations::Refuser;
using reservations::RefuserTraitement;

// Records one request; opens no transaction (its callers do).
uint32_t TServiceDemandeReservation::CreerDemandeReservation(
    TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur, const TypeDomaine& ADomaine, uint32_t ASite,
    uint32_t ACalendrier, TypeGenreCalendrier APeriode, uint32_t AEffectif, TypeEtatLorsDemande AEtatLors,
    const QString& ACommentaire, const std::vector<uint32_t>& ASalles, const std::vector<uint32_t>& ASallesProbleme,
    const std::vector<uint32_t>& ASousFamilles)
{
    TBaseXiOV& b = *FBaseXiOV;
    // The requester's number is read in a different table for each kind: a teacher must be a
    // resource of kind Professeur, a user must be a user copy of the base. The right to make
    // requests is tested on the user's branch alone, and so is the need for a room: a teacher may
    // ask without naming one.
    if (AGenre == TypeDemandeurDemandeReservation::ddrProfesseur) {
        TXi::VerifierReference(b.XiRessource(), ADemandeur, false);
        if (b.XiRessource()->GenreRessourceNumero(ADemandeur) != TypeGenreRessource::Professeur)
            Refuser<TResultatBaseContexteIncorrect>();
    } else {
        TXi::VerifierReference(b.XiCopieUtilisateur(), ADemandeur, false);
        if (!FContexte->PeutCreerDemande())
            Refuser<TResultatBaseDroitsInsuffisants>();
        if (ASalles.empty())
            Refuser<TResultatBaseContexteIncorrect>();
    }
    // The site is optional: 0 means none was asked for, and CreerCoursPourDemande then leaves the
    // course's site alone.
    TXi::VerifierReference(b.XiSite(), ASite, true);
    // A request on no week, or on locked weeks only, could never be served.
    const uint64_t verrouillees = b.ParametresTemps() ? b.ParametresTemps()->DomaineVerrouillage().Masquee() : 0;
    // Keeps the asked weeks that are not locked. With asked bits 0110 and locked bits 0010, 0100
    // is left and the request goes on; with locked bits 0110 nothing is left and it is refused.
    // Without time parameters no week counts as locked.
    if ((ADomaine.Masquee() & ~verrouillees) == 0)
        RefuserTraitement();

    // EtatDemande is not among the fields set below: it keeps what InitialiserArticle gives, and
    // AjouterDestinataires, called at the end, refuses a request that is not waiting.
    TypeDemandeReservation d;
    b.XiDemandeReservation()->InitialiserArticle(d);
    d.GenreDemandeur = AGenre;
    d.NumeroDemandeur = ADemandeur;
    d.DomaineDemande = ADomaine;
    d.NumeroSite = ASite;
    d.NumeroCalendrier = ACalendrier;
    d.PeriodeCalendrier = APeriode;
    d.Effectif = AEffectif;
    d.EtatLorsDemande = AEtatLors;
    d.CommentaireDemandeur = ACommentaire;
    // The callers write the course number later, once the request has its own number.
    d.NumeroCours = 0;
    const uint32_t q = b.XiDemandeReservation()->CreerCS(d);

    // A request holds one room at most, so the loop below runs once or not at all. The test comes
    // after the request is written: it is the caller's transaction that takes the record away
    // again.
    if (ASalles.size() > 1)
        Refuser<TResultatBaseContexteIncorrect>();
    for (uint32_t s : ASalles) {
        TXi::VerifierReference(b.XiRessource(), s, false);
        TypeRelationDemandeReservationSalleInitiale r;
        b.XiRelationDemandeReservationSalleInitiale()->InitialiserArticle(r);
        r.NumeroDemandeReservation = q;
        r.NumeroRessource = s;
        // ASallesProbleme may name rooms of other requests of the same operation; what counts is
        // whether s is in it. For s = 12, {7, 12} gives erd_InitialProblemes and {7} gives
        // erd_InitialLibre.
        r.EtatRessourceDemande = std::find(ASallesProbleme.begin(), ASallesProbleme.end(), s) != ASallesProbleme.end()
                                     ? TypeEtatRessourceDemande::erd_InitialProblemes
                                     : TypeEtatRessourceDemande::erd_InitialLibre;
        (void)b.XiRelationDemandeReservationSalleInitiale()->CreerCS(r);
    }
    // An unknown sub-family ends the whole creation, whereas a recipient that fails is merely
    // given up.
    for (uint32_t f : ASousFamilles) {
        TXi::VerifierReference(b.XiSousFamille(), f, false);
        TypeRelationDemandeReservationSousFamille r;
        b.XiRelationDemandeReservationSousFamille()->InitialiserArticle(r);
        r.NumeroDemandeReservation = q;
        r.NumeroSousFamille = f;
        (void)b.XiRelationDemandeReservationSousFamille()->CreerCS(r);
    }
    std::vector<uint32_t> groupes;
    std::vector<uint32_t> utilisateurs;
    DestinatairesParDefaut(ASalles, groupes, utilisateurs);
    // With ACreation true neither the modification test nor the TransfererPar mark applies, so the
    // 0 passed as connected user is not read.
    AjouterDestinataires(q, utilisateurs, groupes, 0, true);
    return q;
}

// A free room goes to every group and the supervisor; a protected one to those who hold its
// protections, the administration group, its owner and the supervisor. Repetitions are left:
// adding a recipient twice links it once.
void TServiceDemandeReservation::DestinatairesParDefaut(const std::vector<uint32_t>& ASalles,
                                                        std::vector<uint32_t>& AGroupes,
                                                        std::vector<uint32_t>& AUtilisateurs)
{
    const std::vector<uint32_t> tousLesGroupes = FBaseXiOV->XiCopieGroupeUtilisateur()->NumerosArticles();
    // With no room there is no protection to go by: all the groups are taken, and the supervisor
    // is not added as he is for a free room.
    if (ASalles.empty()) {
        AGroupes = tousLesGroupes;
        return;
    }
    // Drops 0, the answer for a supervisor, group or owner that does not exist.
    auto ajouter = [](std::vector<uint32_t>& AListe, uint32_t ANumero) {
        if (ANumero != 0)
            AListe.push_back(ANumero);
    };
    for (uint32_t s : ASalles) {
        const TypeRessource salle = FBaseXiOV->XiRessource()->Get(s);
        if (salle.Protection == TypeProtectionAcces::AccesLibre) {
            AGroupes.insert(AGroupes.end(), tousLesGroupes.begin(), tousLesGroupes.end());
            ajouter(AUtilisateurs, FContexte->CopieSuperviseur());
        } else {
            // For example, with group holders 4 and 9, administration group 4, no user holder,
            // owner 15 and no supervisor, the lists receive groups 4, 9, 4 and user 15.
            for (uint32_t g : FContexte->AdministresProtectionSalle(s, TypeGenreAdministre::Grp))
                ajouter(AGroupes, g);
            ajouter(AGroupes, FContexte->CopieGroupeAdministration());
            for (uint32_t u : FContexte->AdministresProtectionSalle(s, TypeGenreAdministre::User))
                ajouter(AUtilisateurs, u);
            ajouter(AUtilisateurs, salle.Proprietaire);
            ajouter(AUtilisateurs, FContexte->CopieSuperviseur());
        }
    }
}

// Returns the link already joining this request and recipient, or makes one. Groups 4, 9, 4
// therefore give two links, the last call answering with the number of the first.
uint32_t TServiceDemandeReservation::AjouterDestinataire(uint32_t ADemande, const TypeAdministre& AAdministre)
{
    TXi::VerifierReference(FBaseXiOV->XiDemandeReservation(), ADemande, false);
    TXiRelationDemandeReservationDestinataire* t = FBaseXiOV->XiRelationDemandeReservationDestinataire();
    if (const uint32_t existante = t->NumeroRelationDestinataires(ADemande, AAdministre))
        return existante;
    TypeRelationDemandeReservationDestinataire r;
    t->InitialiserArticle(r);
    r.NumeroDemandeReservation = ADemande;
    r.Destinataire = AAdministre;
    return t->CreerCS(r);
}

// No transaction of its own: a recipient that cannot be linked is given up, the others stay.
void TServiceDemandeReservation::AjouterDestinataires(uint32_t ADemande, const std::vector<uint32_t>& AUtilisateurs,
                                                      const std::vector<uint32_t>& AGroupes,
                                                      uint32_t AUtilisateurConnecte, bool ACreation)
{
    // Both tests stand before the first link is written, so a refusal leaves the recipients as
    // they were. The first holds for creations too: recipients are added only while the request is
    // waiting.
    if (Demande(ADemande).EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente)
        RefuserTraitement();
    if (!ACreation
        && !FBaseXiOV->RequetesDemandeReservation()->EstModifiablePar(TypeModeModificationDemande::mmd_Destinataire,
                                                                      {ADemande}, AUtilisateurConnecte, 0))
        RefuserTraitement();
    // The try is inside the function called for each recipient; around the loops, the first
    // failure would lose all the recipients after it. Only Exception is caught, and anything else
    // leaves the method.
    auto ajouter = [&](TypeGenreAdministre AGenre, uint32_t ANumero) {
        try {
            (void)AjouterDestinataire(ADemande, TypeAdministre{AGenre, ANumero});
        } catch (Exception& e) {
            SignalerEtapeAbandonnee(servicesreservations::EtapeDestinataire(), e);
        }
    };
    for (uint32_t u : AUtilisateurs)
        ajouter(TypeGenreAdministre::User, u);
    for (uint32_t g : AGroupes)
        ajouter(TypeGenreAdministre::Grp, g);
    // Must follow the loops, because it rebuilds the course's protections from the links stored in
    // the table. While a request is being created it has no course yet, and the call changes
    // nothing.
    DonnerAccesAuxDestinataires(ADemande);
    if (!ACreation) {
        // Marks who passed the request on, on a record read again after the links and protections
        // were written. A creation leaves the field as it was initialised.
        TypeDemandeReservation d = Demande(ADemande);
        d.TransfererPar = AUtilisateurConnecte;
        EcrireDemande(ADemande, d);
    }
}

// Removing a recipient who is not linked does nothing, even when the request has a single one,
// because that test comes first. With recipients 4 and 9, removing 9 succeeds and removing 4
// afterwards is refused. The course's protections are left as they are;
// DonnerAccesAuxDestinataires is what rebuilds them.
void TServiceDemandeReservation::RetirerDestinataire(uint32_t ADemande, const TypeAdministre& AAdministre)
{
    TXi::VerifierReference(FBaseXiOV->XiDemandeReservation(), ADemande, false);
    TXiRelationDemandeReservationDestinataire* t = FBaseXiOV->XiRelationDemandeReservationDestinataire();
    const uint32_t relation = t->NumeroRelationDestinataires(ADemande, AAdministre);
    if (relation == 0)
        return;
    // The relation just found is one of those counted, so a size of 1 means it is the last.
    if (t->NumerosArticlesDeDemandeReservationNumero(ADemande).size() == 1)
        RefuserTraitement(); // a request keeps at least one recipient
    t->DetruireCS(relation);
}

// The course's protections become the request's recipients.
void TServiceDemandeReservation::DonnerAccesAuxDestinataires(uint32_t ADemande)
{
    // Without a course there is nothing to protect; the links stay in the table until
    // AssocierCoursADemande calls this method again.
    const uint32_t cours = Demande(ADemande).NumeroCours;
    if (!CoursExiste(cours))
        return;
    const IPtr<IServiceCours> service = Cours();
    // The old protections go first, so that someone who is no longer a recipient does not keep his
    // access to the course.
    service->SupprimerLesProtections(cours);
    TXiRelationDemandeReservationDestinataire* t = FBaseXiOV->XiRelationDemandeReservationDestinataire();
    for (uint32_t r : t->NumerosArticlesDeDemandeReservationNumero(ADemande)) {
        const TypeAdministre a = t->Get(r).Destinataire;
        // A failure costs this recipient his access to the course, but he stays linked to the
        // request and the loop goes on with the others.
        try {
            service->CreerProtection(cours, a.Genre, a.NumeroAdministre);
        } catch (Exception& e) {
            SignalerEtapeAbandonnee(servicesreservations::EtapeProtection(), e);
        }
    }
}

// Finds the subject by comparing labels exactly, so case and accents count. The first match in the
// order of NumerosArticles wins. The 0 returned when no subject bears the name is turned into a
// refusal by CreerCoursPourDemande.
uint32_t TServiceDemandeReservation::MatiereReservation()
{
    const QString nom = FContexte->NomMatiereReservation();
    TXiMatiere* matieres = FBaseXiOV->XiMatiere();
    for (uint32_t m : matieres->NumerosArticles())
        if (matieres->Get(m).Libelle == nom)
            return m;
    return 0;
}

// Takes the weeks, site and head-count from the stored request, so the request must be recorded
// before this is called. The new course's number is returned but not written into the request:
// AssocierCoursADemande does that.
uint32_t TServiceDemandeReservation::CreerCoursPourDemande(uint32_t ADemande, uint32_t APlace,
                                                           const std::vector<uint32_t>& ARessources,
                                                           uint32_t AMatiere, uint32_t ATypologie, uint32_t ADuree)
{
    const TypeDemandeReservation q = Demande(ADemande);
    // Refuses when the request's course still exists, or when it has no course number and is no
    // longer waiting. A request whose number points to a course that has since gone passes this
    // test whatever its state.
    if (CoursExiste(q.NumeroCours)
        || (q.NumeroCours == 0 && q.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente))
        RefuserTraitement();
    const uint32_t matiere = AMatiere != 0 ? AMatiere : MatiereReservation();
    // The course cannot be made without a subject: "Article inexistant", as the course service
    // would answer, before anything else is asked of it.
    TXi::VerifierReference(FBaseXiOV->XiMatiere(), matiere, false);

    const IPtr<IServiceCours> service = Cours();
    const TypeDomaine& semaines = q.DomaineDemande;
    const bool parUtilisateur = q.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur;
    // A user who asks for protected rooms alone brings no resource for the course, which the
    // course service has to be told to accept. A teacher's request does not get this option.
    TypeOptionsOrdreCours options;
    if (parUtilisateur && ARessources.empty())
        options.Inclure(TypeOptionOrdreCours::OOC_AutoriserCoursSansRessource);
    uint32_t cours = 0;
    // The array of domains runs parallel to the resources, each taking all the weeks of the
    // request. For 2 resources and weeks 1 to 10 it holds two domains of weeks 1 to 10, and the
    // number of weeks passed is 10.
    service->Creer(matiere, ADuree, ARessources, TDomaineDynArray(ARessources.size(), semaines), false, semaines,
                   semaines, int32_t(semaines.NombreSemaines()), false, false, options, cours);
    // The call sets the protection and the owner together, so the owner is read back from the new
    // course and passed on unchanged.
    service->ModifierProtection(cours, TypeProtectionAcces::AccesProtege, FBaseXiOV->XiCours()->Get(cours).Proprietaire);

    TTableauNumeros dest;
    // For the typology, head-count and site, 0 means not asked for and skips the call. The
    // returned results are not read: they do not decide whether the course stands.
    const auto option = TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces;
    if (ATypologie != 0)
        (void)service->ModifierTypologieTableau({cours}, ATypologie, semaines, dest, option);
    if (q.Effectif != 0)
        (void)service->ModifierEffectifTableau({cours}, q.Effectif, option);
    if (q.NumeroSite != 0)
        (void)service->ModifierSiteTableau({cours}, q.NumeroSite, semaines, dest, option);

    // A user's course is returned without a place, and APlace then goes unused.
    if (!parUtilisateur) {
        // A course that cannot be placed there stays unplaced: the request still stands.
        try {
            uint32_t dansFraction = 0;
            uint32_t horsFraction = 0;
            service->ModifierPlaceSurDomaine(cours, dansFraction, horsFraction, APlace, TypeEtatCours::Impose, semaines,
                                             true, false, FContexte->PlacementSurJourFerie(),
                                             TypeEnsembleEtatCours{TypeEtatCours::Impose}, semaines, false);
        } catch (Exception& e) {
            SignalerEtapeAbandonnee(servicesreservations::EtapePlacement(), e);
        }
    }
    return cours;
}

// The number has to be stored before the access is given: DonnerAccesAuxDestinataires reads the
// course from the stored request and would otherwise find none and return.
void TServiceDemandeReservation::AssocierCoursADemande(uint32_t ADemande, uint32_t ACours)
{
    TypeDemandeReservation d = Demande(ADemande);
    d.NumeroCours = ACours;
    EcrireDemande(ADemande, d);
    DonnerAccesAuxDestinataires(ADemande);
}

// A room the requester may take freely goes straight into the course; every other room is asked
// for by a request of its own, all the requests sharing the new course.
void TServiceDemandeReservation::CreerSansCourExistant(
    TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ADureeDemande,
    const TypeDomaine& ADomaineDemande, uint32_t ANumeroMatiere, uint32_t ANumeroSite, uint32_t ANumeroCalendrier,
    TypeGenreCalendrier APeriodeCalendrier, uint32_t ANumeroTypologie, uint32_t AEffectif, uint32_t APlace,
    TypeEtatLorsDemande AEtatLorsDemande, const std::vector<uint32_t>& ATableauRessource,
    const std::vector<uint32_t>& ATableauRessourceProbleme, const std::vector<uint32_t>& ATableauSousFamille,
    const QString& ACommentaireDemandeur, uint32_t& ANumeroCoursCree, uint32_t& ANumeroCree)
{
    // Cleared first, so that a refusal leaves 0 in both and not the caller's earlier values. The
    // real numbers are copied out after the transaction has ended.
    ANumeroCoursCree = 0;
    ANumeroCree = 0;
    // Journalled only: the operation answers no result to join the steps given up to.
    TEtapesDeLOperation etapes(FEtapesAbandonnees);
    std::vector<uint32_t> ressourcesCours;
    std::set<uint32_t> sallesDemandees;
    // From a user who passes teacher 3, free room 7 and protected room 12, the course gets 3 and 7
    // and room 12 is asked for. The same list from a teacher gives the course 3 and asks for both
    // rooms. The set makes a room named twice into one request, and an unknown number ends the
    // operation before the transaction opens.
    for (uint32_t r : ATableauRessource) {
        TXi::VerifierReference(FBaseXiOV->XiRessource(), r, false);
        const bool salle = FBaseXiOV->XiRessource()->GenreRessourceNumero(r) == TypeGenreRessource::Salle;
        if (salle
            && (AGenreDemandeur == TypeDemandeurDemandeReservation::ddrProfesseur
                || FContexte->SalleProtegeePourUtilisateurConnecte(r)))
            sallesDemandees.insert(r);
        else
            ressourcesCours.push_back(r);
    }
    uint32_t cours = 0;
    uint32_t premiere = 0;
    // The requests, the course and their links share one transaction, so a refusal at a later step
    // also undoes the earlier ones. The requests come first because the course is built from one
    // of them.
    ExecuterDansTransaction(*this, true, [&] {
        std::vector<uint32_t> demandes;
        for (uint32_t s : sallesDemandees)
            demandes.push_back(CreerDemandeReservation(AGenreDemandeur, ANumeroDemandeur, ADomaineDemande,
                                                       ANumeroSite, ANumeroCalendrier, APeriodeCalendrier,
                                                       AEffectif, AEtatLorsDemande, ACommentaireDemandeur, {s},
                                                       ATableauRessourceProbleme, ATableauSousFamille));
        // Without a room to ask for there is no request: nothing is made.
        if (demandes.empty())
            RefuserTraitement();
        // The lowest number stands for the whole group: its request is the model for the course
        // and is the one returned in ANumeroCree. The requests differ only by their room, so the
        // course would be the same from another of them.
        std::sort(demandes.begin(), demandes.end());
        cours = CreerCoursPourDemande(demandes.front(), APlace, ressourcesCours, ANumeroMatiere, ANumeroTypologie,
                                      ADureeDemande);
        for (uint32_t q : demandes)
            AssocierCoursADemande(q, cours);
        premiere = demandes.front();
    });
    ANumeroCoursCree = cours;
    ANumeroCree = premiere;
}

// Attaches one new request, with one room at most, to a course that is already there, where
// CreerSansCourExistant makes a request for each room to ask for. ANumeroCree stays 0 when the
// operation is refused.
void TServiceDemandeReservation::CreerAvecCoursExistant(
    TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ANumeroCours,
    const TypeDomaine& ADomaineDemande, uint32_t ANumeroSite, uint32_t ANumeroCalendrier,
    TypeGenreCalendrier APeriodeCalendrier, uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande,
    const std::vector<uint32_t>& ATableauSalle, const std::vector<uint32_t>& ATableauSousFamille,
    const QString& ACommentaireDemandeur, uint32_t& ANumeroCree)
{
    ANumeroCree = 0;
    TEtapesDeLOperation etapes(FEtapesAbandonnees);
    TXi::VerifierReference(FBaseXiOV->XiCours(), ANumeroCours, false);
    uint32_t q = 0;
    ExecuterDansTransaction(*this, true, [&] {
        // The empty list stands for the problem rooms, which this operation does not take: the
        // room, if there is one, is recorded as erd_InitialLibre.
        q = CreerDemandeReservation(AGenreDemandeur, ANumeroDemandeur, ADomaineDemande, ANumeroSite, ANumeroCalendrier,
                                    APeriodeCalendrier, AEffectif, AEtatLorsDemande, ACommentaireDemandeur,
                                    ATableauSalle, {}, ATableauSousFamille);
        if (!FBaseXiOV->XiDemandeReservation()->Existe(q))
            RefuserTraitement();
        // The number is written directly and not through AssocierCoursADemande, which would also
        // replace the protections of a course that existed before the request.
        TypeDemandeReservation d = Demande(q);
        d.NumeroCours = ANumeroCours;
        EcrireDemande(q, d);
    });
    ANumeroCree = q;
}

} // namespace orv

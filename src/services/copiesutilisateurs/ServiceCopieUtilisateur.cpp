/*
 * Edits single user copies in transactions and hands the articles one copy owns to another.
 * Deletion clears the protections and booking recipients that name the copy through the services
 * in charge of them, then destroys the copy last. The hand-over goes through nine kinds of
 * articles, each behind TransfererGenre, which swallows a failure; a closing query on what the
 * copy still owns therefore decides whether the whole succeeded. In both, a kind's service is
 * looked up only when there is something of that kind to treat.
 */
#include "services/copiesutilisateurs/ServiceCopieUtilisateur.h"

#include "business/services/ServiceCours.h"
#include "business/services/ServiceModeleCours.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesOV.h"
#include "data/base/ResultatsBase.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministre.h"

namespace orv {

namespace {

// One kind's hand-over; a kind that fails (its service refused or is absent) lets the next
// one go.
template <class F>
void TransfererGenre(F&& ATransfert)
{
    // Only Exception and the classes derived from it are swallowed; anything else stops the
    // hand-over. The failure leaves no trace here, and TransfererLesDonneesProprietairesA finds it
    // again by its effect, an article still owned by the old copy.
    try {
        ATransfert();
    } catch (const Exception&) {
    }
}

// The kind's service; an absent one fails like a refusal.
template <class I>
IPtr<I> Present(IPtr<I> AService)
{
    // Throwing the same Exception type as a refusal lets both callers treat the two alike:
    // TransfererGenre moves on to the next kind, while Supprimer fails as a whole.
    if (!AService)
        throw Exception(QStringLiteral("Service absent : %1").arg(I::IID.ToString()));
    return AService;
}

} // namespace

void TServiceCopieUtilisateur::Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree)
{
    TXiCopieUtilisateur* copies = FBaseXiOV->XiCopieUtilisateur();
    ExecuterDansTransaction(*this, true, [&] {
        TypeCopieUtilisateur copie;
        copies->InitialiserArticle(copie);
        // Stored unchecked. No group is set here; the synchronisation fills NoCopieGroupe once the
        // copy is matched with a user.
        copie.NoOriginal = AOriginal;
        copie.Nom = ANom;
        ANumeroCree = copies->CreerCS(copie);
    });
}

void TServiceCopieUtilisateur::ModifierNom(uint32_t ANumeroCopieUtilisateur, const QString& ANom)
{
    TXiCopieUtilisateur* copies = FBaseXiOV->XiCopieUtilisateur();
    ExecuterDansTransaction(*this, true, [&] {
        TypeCopieUtilisateur copie = copies->Get(ANumeroCopieUtilisateur);
        copie.Nom = ANom;
        copies->ModifierCS(ANumeroCopieUtilisateur, copie);
    });
}

// The order matters: the references that block deletion are checked first, those that may go are
// removed next, and the copy is destroyed last. An exception at any step leaves the lambda, so
// protections already removed come back with the transaction.
void TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur)
{
    TXiCopieUtilisateur* copies = FBaseXiOV->XiCopieUtilisateur();
    TListeProxiesServicesInvocables* liste = ListeProxies();
    ExecuterDansTransaction(*this, true, [&] {
        (void)copies->Get(ANumeroCopieUtilisateur);
        if (!FBaseXiOV->RequetesAdministre()->CopieUtilisateurEstSupprimable(ANumeroCopieUtilisateur))
            IPtr<IResultat>(CreerPartage<TResultatBaseAnnulationElementAffecteAAutreElement>())->DeclencherException();
        // The kind goes with the number because these tables name parties of several kinds: user
        // copy 4 must not be confused with a party of another kind numbered 4.
        const TypeAdministre administre{TypeGenreAdministre::User, ANumeroCopieUtilisateur};
        // The protections and recipients that name the copy go with it, through their services.
        const std::vector<uint32_t> protectionsCours = FBaseXiOV->XiProtectionCours()->NumerosArticlesDeAdministre(administre);
        // The service is asked for only when a protection exists, so a copy without any can be
        // deleted even where the course service is absent. The two blocks below follow the same
        // rule.
        if (!protectionsCours.empty()) {
            IPtr<IServiceCours> cours = Present(DonnerServiceCours(liste));
            for (uint32_t p : protectionsCours)
                cours->SupprimerProtection(p);
        }
        const std::vector<uint32_t> protectionsRessources =
            FBaseXiOV->XiProtectionRessource()->NumerosArticlesDeAdministre(administre);
        if (!protectionsRessources.empty()) {
            IPtr<IServiceRessource> ressources = Present(DonnerServiceRessource(liste));
            for (uint32_t p : protectionsRessources)
                ressources->SupprimerProtection(p);
        }
        const std::vector<uint32_t> destinataires =
            FBaseXiOV->XiRelationDemandeReservationDestinataire()->NumerosArticlesDAdministreDestinataireNumeroEtGenre(
                ANumeroCopieUtilisateur, TypeGenreAdministre::User);
        if (!destinataires.empty()) {
            IPtr<IServiceDemandeReservation> demandes = Present(DonnerServiceDemandeReservation(liste));
            for (uint32_t d : destinataires)
                demandes->SupprimerDemandeReservationDestinataire(d);
        }
        // Reached only once the three lists of references have been dealt with without an
        // exception.
        copies->DetruireCS(ANumeroCopieUtilisateur);
    });
}

// A copy that owns nothing passes through without any service being called. Since finished kinds
// are not undone, calling again after a refusal takes up only what is still owned: with ten
// subjects of which one was refused, the second call sends that one.
void TServiceCopieUtilisateur::TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANoRemplacant)
{
    TBaseXiOV& b = *FBaseXiOV;
    TListeProxiesServicesInvocables* liste = ListeProxies();
    const uint32_t n = ANumeroCopieUtilisateur;
    // Asks the array operations to go on past a refused article, so one refusal doesn't hold back
    // the others of its kind. The results they return are not read; the closing query stands in
    // for them.
    constexpr TypeOptionOperationTableau continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

    TransfererGenre([&] {
        if (auto articles = b.XiMatiere()->NumerosArticlesDeProprietaireNumero(n); !articles.empty())
            Present(DonnerServiceMatiere(liste))->ModifierProprioTableau(articles, ANoRemplacant, continuer);
    });
    TransfererGenre([&] {
        if (auto articles = b.XiRessource()->NumerosArticlesDeProprietaireNumero(n); !articles.empty())
            Present(DonnerServiceRessource(liste))->ModifierProprioTableau(articles, ANoRemplacant, continuer);
    });
    // A course keeps its protection and changes owner; the first refusal stops the courses.
    TransfererGenre([&] {
        const auto articles = b.XiCours()->NumerosArticlesDeProprietaireNumero(n);
        if (articles.empty())
            return;
        // Courses go one by one through ModifierProtection, which sets protection and owner
        // together, hence the current protection passed back. If the third of five is refused, the
        // first two have moved, the last two are not tried, and the next kind still gets its turn.
        IPtr<IServiceCours> cours = Present(DonnerServiceCours(liste));
        for (uint32_t c : articles)
            cours->ModifierProtection(c, b.XiCours()->Get(c).Protection, ANoRemplacant);
    });
    TransfererGenre([&] {
        if (auto articles = b.XiEleve()->NumerosArticlesDeProprietaireNumero(n); !articles.empty())
            Present(DonnerServiceEleve(liste))->ModifierProprioTableau(articles, ANoRemplacant, continuer);
    });
    TransfererGenre([&] {
        if (auto articles = b.XiCalendrier()->NumerosArticlesDeProprietaireNumero(n); !articles.empty())
            Present(DonnerServiceCalendrier(liste))->ModifierProprietaireTableau(articles, ANoRemplacant, continuer);
    });
    TransfererGenre([&] {
        if (auto articles = b.XiCursus()->NumerosArticlesDeProprietaireNumero(n); !articles.empty())
            Present(DonnerServiceCursus(liste))->ModifierProprioTableau(articles, ANoRemplacant, continuer);
    });
    TransfererGenre([&] {
        if (auto articles = b.XiFamille()->NumerosArticlesDeProprietaireNumero(n); !articles.empty())
            Present(DonnerServiceFamille(liste))->ModifierProprietaireTableau(articles, ANoRemplacant, continuer);
    });
    TransfererGenre([&] {
        if (auto articles = b.XiModeleCours()->NumerosArticlesDeProprietaireModeleNumero(n); !articles.empty())
            Present(DonnerServiceModeleCours(liste))->ModifierProprietaireTableau(articles, ANoRemplacant, continuer);
    });
    TransfererGenre([&] {
        if (auto articles = b.XiModule()->NumerosArticlesDeProprietaireNumero(n); !articles.empty())
            Present(DonnerServiceModule(liste))->ModifierProprioTableau(articles, ANoRemplacant, continuer);
    });

    // Asks the base again rather than adding up failures, so it catches a refused article, a kind
    // that raised and an absent service alike. Success doesn't promise that the copy can be
    // deleted, as Supprimer relies on a different query.
    if (b.RequetesAdministre()->CopieUtilisateurEstProprietaire(n))
        IPtr<IResultat>(CreerPartage<TResultatBaseModificationImpossible>())->DeclencherException();
}

} // namespace orv

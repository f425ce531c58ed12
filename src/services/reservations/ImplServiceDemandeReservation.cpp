#include "services/reservations/ImplServiceDemandeReservation.h"

#include "services/base/OperationsService.h"
#include "services/reservations/Messages.h"
#include "services/reservations/ResultatsReservations.h"
#include "services/reservations/internal/RefusDemandeReservation.h"

#include "business/services/ServiceCours.h"
#include "core/objet/DictionnaireExtensions.h"
#include "domain/cours/Cours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/JournauxEvenements.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

namespace orv {

using reservations::RefuserTraitement;

namespace {
const QString ChaineARemplacer = QStringLiteral("<<CHAINEAREMPLACER>>");
} // namespace

TServiceDemandeReservation::TServiceDemandeReservation(TListeProxiesServicesInvocables* AListeProxies,
                                                       TNetBase* ANetBase, TBaseXi* ABaseXi,
                                                       IPtr<ISourceDroitsUtilisateur> ADroits,
                                                       IPtr<IContexteDemandeReservation> AContexte)
    : TServiceOV(AListeProxies, ANetBase, ABaseXi, ADroits), FContexte(std::move(AContexte))
{
    if (!FContexte)
        FContexte = CreerPartage<TContexteDemandeReservationBase>(FBaseXiOV, FDroits);
}

void TServiceDemandeReservation::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceDemandeReservation::IID);
}

// ---- shared

IPtr<IServiceCours> TServiceDemandeReservation::Cours() const
{
    return DonnerServiceCours(FListeProxies);
}

TypeDemandeReservation TServiceDemandeReservation::Demande(uint32_t ANumero) const
{
    TXi::VerifierReference(FBaseXiOV->XiDemandeReservation(), ANumero, false);
    return FBaseXiOV->XiDemandeReservation()->Get(ANumero);
}

void TServiceDemandeReservation::EcrireDemande(uint32_t ANumero, TypeDemandeReservation ADemande)
{
    FBaseXiOV->XiDemandeReservation()->ModifierCS(ANumero, ADemande);
}

bool TServiceDemandeReservation::CoursExiste(uint32_t ANumeroCours) const
{
    return ANumeroCours != 0 && FBaseXiOV->XiCours()->Existe(ANumeroCours);
}

void TServiceDemandeReservation::SignalerEtapeAbandonnee(const QString& AEtape, Exception& AErreur)
{
    const QString message = servicesreservations::MsgEtapeAbandonnee(AEtape, AErreur.Message());
    if (const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(servicesreservations::CategorieJournal(), QStringLiteral("Avertissement"), message,
                                  AEtape, 1);
    FEtapesAbandonnees.push_back(IPtr<IResultat>(CreerPartage<TResultatEtapeAbandonnee>(message)));
}

// The shape of ExecuterOperationTableau, with an element that may count no success (a request
// without rooms to copy) and the steps given up on the way joined to the answer. The steps of an
// operation that calls this one back (through the course service) are kept apart and restored.
IPtr<IResultat> TServiceDemandeReservation::ExecuterTableau(const std::vector<uint32_t>& ANumeros, bool ASuppression,
                                                            TypeOptionOperationTableau AOption,
                                                            const std::function<bool(uint32_t)>& AElement)
{
    TEtapesDeLOperation etapes(FEtapesAbandonnees);
    IPtr<ITransactionBase> englobante;
    if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur && !ANumeros.empty())
        englobante = CreerTransaction(false);
    IPtr<IResultat> resultat;
    try {
        const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(
            ASuppression ? TypeGenreOperationTableau::Suppression : TypeGenreOperationTableau::Modification,
            FBaseXiOV->XiDemandeReservation());
        for (uint32_t n : ANumeros) {
            bool compte = false;
            try {
                compte = AElement(n);
            } catch (Exception& e) {
                collecteur->TraiterException(e, n, AOption);
                continue;
            }
            if (compte)
                collecteur->AjouterSucces(n);
        }
        collecteur->DonnerResultat(resultat, AOption);
        CommitOuRollbackSelonResultat(englobante.get(), resultat.get());
    } catch (...) {
        if (englobante)
            englobante->Rollback();
        throw;
    }
    if (!FEtapesAbandonnees.empty()) {
        if (!resultat)
            resultat = CreerPartage<TResultat>();
        for (const IPtr<IResultat>& etape : FEtapesAbandonnees)
            resultat->Add(etape.get());
    }
    return resultat;
}

// ---- the single-article operations

uint32_t TServiceDemandeReservation::CreerHistoriqueCours(uint32_t ADureeDemande, uint32_t ANumeroMatiere,
                                                          uint32_t ANumeroTypologie, uint32_t APlace)
{
    TXiDemandeReservationHistoriqueCours* historiques = FBaseXiOV->XiDemandeReservationHistoriqueCours();
    TypeDemandeReservationHistoriqueCours h;
    historiques->InitialiserArticle(h);
    h.DureeDemande = ADureeDemande;
    h.NumeroMatiere = ANumeroMatiere;
    h.NumeroTypologie = ANumeroTypologie;
    h.Place = APlace;
    return historiques->CreerCS(h);
}

void TServiceDemandeReservation::CreerRelationReservationHistoriqueCoursRessource(uint32_t ANumeroHistoriqueCours,
                                                                                  uint32_t ANumeroRessource,
                                                                                  const TypeDomaine& ADomaine)
{
    TXi::VerifierReference(FBaseXiOV->XiDemandeReservationHistoriqueCours(), ANumeroHistoriqueCours, false);
    TXi::VerifierReference(FBaseXiOV->XiRessource(), ANumeroRessource, false);
    TXiRelationDemandeReservationHistoriqueCoursRessource* t = FBaseXiOV->XiRelationDemandeReservationHistoriqueCoursRessource();
    TypeRelationDemandeReservationHistoriqueCoursRessource r;
    t->InitialiserArticle(r);
    r.NumeroDemandeReservationHistoriqueCours = ANumeroHistoriqueCours;
    r.NumeroRessource = ANumeroRessource;
    r.DomaineRessource = ADomaine;
    (void)t->CreerCS(r);
}

void TServiceDemandeReservation::SupprimerDemandeReservationDestinataire(
    uint32_t ANumeroRelationDemandeReservationDestinataire)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiRelationDemandeReservationDestinataire* t = FBaseXiOV->XiRelationDemandeReservationDestinataire();
        VerifierSupprimable(t, ANumeroRelationDemandeReservationDestinataire);
        t->DetruireCS(ANumeroRelationDemandeReservationDestinataire);
    });
}

IPtr<IResultat> TServiceDemandeReservation::AjouterSalleDansCoursAssocie(uint32_t ANumeroDemandeReservation,
                                                                         uint32_t ANumeroSalle,
                                                                         const TypeDomaine& ADomaine,
                                                                         bool AAffectationPartielle)
{
    (void)CopierSallesDansCours(ANumeroDemandeReservation, {ANumeroSalle}, ADomaine, AAffectationPartielle);
    return {};
}

// ---- the array operations

IPtr<IResultat> TServiceDemandeReservation::AjouterDestinatairesTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, const std::vector<uint32_t>& ATableauCopieUtilisateur,
    const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur, uint32_t ANumeroCopieUtilisateurConnecte,
    TypeOptionOperationTableau AOption)
{
    return ExecuterTableau(ATableauDemandeReservation, false, AOption, [&](uint32_t q) {
        AjouterDestinataires(q, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur,
                             ANumeroCopieUtilisateurConnecte, false);
        return true;
    });
}

IPtr<IResultat> TServiceDemandeReservation::SupprimerDestinatairesTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, const std::vector<uint32_t>& ATableauCopieUtilisateur,
    const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur, uint32_t ANumeroCopieUtilisateurConnecte,
    TypeOptionOperationTableau AOption)
{
    const uint32_t u = ANumeroCopieUtilisateurConnecte;
    return ExecuterTableau(ATableauDemandeReservation, true, AOption, [&](uint32_t q) {
        if (Demande(q).EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente)
            RefuserTraitement();
        if (!FBaseXiOV->RequetesDemandeReservation()->EstModifiablePar(TypeModeModificationDemande::mmd_Destinataire,
                                                                       {q}, u, 0))
            RefuserTraitement();
        ExecuterDansTransaction(*this, true, [&] {
            for (uint32_t n : ATableauCopieUtilisateur)
                RetirerDestinataire(q, TypeAdministre{TypeGenreAdministre::User, n});
            for (uint32_t n : ATableauCopieGroupeUtilisateur)
                RetirerDestinataire(q, TypeAdministre{TypeGenreAdministre::Grp, n});
            DonnerAccesAuxDestinataires(q);
            TypeDemandeReservation d = Demande(q);
            d.TransfererPar = u;
            EcrireDemande(q, d);
        });
        return true;
    });
}

IPtr<IResultat> TServiceDemandeReservation::ModifierEtatDemandeTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, TypeEtatDemandeReservation AEtatDemande,
    uint32_t ANumeroDemandeurProfesseur, bool AAvecSupprDuCoursPourAnnulation, int32_t& ANombreCoursProbleme,
    bool AOnForce, TypeOptionOperationTableau AOption)
{
    ANombreCoursProbleme = 0;
    return ExecuterTableau(ATableauDemandeReservation, false, AOption, [&](uint32_t q) {
        if (ModifierEtatDemande(q, AEtatDemande, AOnForce, AAvecSupprDuCoursPourAnnulation,
                                ANumeroDemandeurProfesseur))
            ++ANombreCoursProbleme;
        return true;
    });
}

IPtr<IResultat> TServiceDemandeReservation::CopierSallesDansCoursAssociePourTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, TypeOptionOperationTableau AOption)
{
    return ExecuterTableau(ATableauDemandeReservation, true, AOption, [&](uint32_t q) {
        const std::vector<uint32_t> salles = FBaseXiOV->RequetesDemandeReservation()->ListeSalleInitiale(q);
        if (salles.empty())
            return false;
        (void)CopierSallesDansCours(q, salles, Demande(q).DomaineDemande, false);
        return true;
    });
}

IPtr<IResultat> TServiceDemandeReservation::SupprimerTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                             bool AOnforce, TypeOptionOperationTableau AOption)
{
    return ExecuterTableau(ATableauDemandeReservation, true, AOption, [&](uint32_t q) {
        SupprimerDemandeReservation(q, AOnforce);
        return true;
    });
}

// No check of rights or state: the motif is the text kept when a request is passed on.
IPtr<IResultat> TServiceDemandeReservation::ModifierMotifTransfertTableau(
    const std::vector<uint32_t>& ATableauDemandeReservation, const QString& AMotifTransfert,
    TypeOptionOperationTableau AOption)
{
    return ExecuterTableau(ATableauDemandeReservation, false, AOption, [&](uint32_t q) {
        TypeDemandeReservation d = Demande(q);
        QString motif = AMotifTransfert;
        motif.replace(ChaineARemplacer, d.MotifTransfert);
        if (motif != d.MotifTransfert) {
            d.MotifTransfert = motif;
            EcrireDemande(q, d);
        }
        return true;
    });
}

} // namespace orv

#include "operations/demandes/OperationsDemandes.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServicesOV.h"
#include "domain/reservations/DemandeReservation.h"
#include "operations/demandes/ContexteDemandes.h"
#include "operations/demandes/TextesDemandes.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>

namespace orv {

namespace {

QString TexteCleDemandes(const char* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(QString::fromUtf8(ACle), ADefaut);
}

QString MsgDemandesNonModifiees(size_t ANombre)
{
    return ANombre == 1 ? QStringLiteral("La demande n'a pas été modifiée.")
                        : QStringLiteral("Les demandes n'ont pas été modifiées.");
}

// The caller's Yes/No question; without one, nothing is changed.
bool ConfirmerDemandes(const TContexteDemandes& AContexte, const QString& AQuestion)
{
    return AContexte.Confirmer && AContexte.Confirmer(AQuestion);
}

// A refusal the caller tells under ATitre.
TCompteRenduDemandes RefusDemandes(const QString& ATitre, const QString& ATexte)
{
    TCompteRenduDemandes c;
    c.Statut = TStatut::Echec(ATexte);
    c.Titre = ATitre;
    return c;
}

IPtr<IServiceDemandeReservation> ServiceDemandes(const TContexteDemandes& AContexte)
{
    return AContexte.Service ? AContexte.Service() : IPtr<IServiceDemandeReservation>();
}

// A service that is not there is a failure that says so.
TStatut AvecServiceDemandes(const TContexteDemandes& AContexte, IPtr<IServiceDemandeReservation>& AService)
{
    AService = ServiceDemandes(AContexte);
    return AService ? TStatut::Succes()
                    : TStatut::Echec(QStringLiteral("Le service des demandes de réservation est absent."));
}

// The service's state change: the failure carries the reason of what it raised or answered (a
// client never lets an exception through).
TStatut EnvoyerChangementEtat(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes,
                              TypeEtatDemandeReservation AEtat, bool AAvecSupprCours, int32_t& ANombreCoursProbleme)
{
    ANombreCoursProbleme = 0;
    IPtr<IServiceDemandeReservation> service;
    if (TStatut s = AvecServiceDemandes(AContexte, service); !s || ADemandes.empty())
        return s;
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r = service->ModifierEtatDemandeTableau(ADemandes, AEtat, AContexte.ProfesseurConnecte,
                                                                       AAvecSupprCours, ANombreCoursProbleme, false,
                                                                       TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

// The command's own text, then the service's reason on its line.
TStatut RefusAvecRaison(const QString& ATexte, const TStatut& AEnvoi)
{
    return AEnvoi ? TStatut::Echec(ATexte) : TStatut::Echec(ATexte + QStringLiteral("\n") + AEnvoi.Message());
}

// The first reason found that forbids the change; success when none does.
TCompteRenduDemandes ChangementPossible(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes,
                                        TypeEtatDemandeReservation AEtat)
{
    const TypeResultatChangementEtatDemandes raisons = AContexte.Requetes->ChangementEtatEstPossible(ADemandes, false, AEtat);
    if (raisons.empty())
        return {};
    switch (raisons.front()) {
    case TypeResultatChangementEtatDemande::ece_ErreurAnnulation_SallePresenteReponse:
        return RefusDemandes(QStringLiteral("Annulation de demande impossible"),
                             QStringLiteral("La demande est en cours de traitement."));
    case TypeResultatChangementEtatDemande::ece_ErreurValidation_CoursNonPlacer:
        return RefusDemandes(QStringLiteral("Validation impossible"), QStringLiteral("Le cours de la demande n'est pas placé."));
    case TypeResultatChangementEtatDemande::ece_ErreurValidation_AucuneSalle:
        return RefusDemandes(QStringLiteral("Validation impossible"), QStringLiteral("Aucune salle ne répond à la demande."));
    }
    return RefusDemandes(QString(), MsgEchecSansRaison());
}

bool Utilisable(const TContexteDemandes& AContexte)
{
    return AContexte.ModificationsAutorisees && AContexte.Demandes && AContexte.Requetes;
}

void MettreAJourLignesDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes)
{
    if (AContexte.MettreAJourLignes)
        AContexte.MettreAJourLignes(ADemandes);
}

QString TexteCoursNonSupprimes(int32_t ANombre, size_t ADemandes)
{
    if (ANombre <= 0)
        return QString();
    return QStringLiteral("Des cours associés n'ont pas été supprimés (%1 / %2).").arg(ANombre).arg(qulonglong(ADemandes));
}

size_t NombreDansEtat(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes,
                      TypeEtatDemandeReservation AEtat)
{
    return size_t(std::count_if(ADemandes.begin(), ADemandes.end(), [&](uint32_t d) {
        TypeDemandeReservation demande;
        return AContexte.Demandes->TryGet(d, demande) && demande.EtatDemande == AEtat;
    }));
}

// A request whose course has no resource and no other request: cancelling it leaves an empty
// course behind, which the user may delete with it.
bool CoursSansRessourceDeLaSeuleDemande(const TContexteDemandes& AContexte, uint32_t ADemande)
{
    TypeDemandeReservation demande;
    if (!AContexte.Demandes->TryGet(ADemande, demande) || demande.NumeroCours == 0)
        return false;
    const TypeListeGenreRessource genres = {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                            TypeGenreRessource::Classe,     TypeGenreRessource::TD,
                                            TypeGenreRessource::Option,     TypeGenreRessource::Salle};
    return AContexte.Requetes->ListeRessources(ADemande, genres).empty()
           && AContexte.Requetes->ListeDemandeDeReservationParCours(demande.NumeroCours, DomainePlein, false, false).size()
                  == 1;
}

} // namespace

TCompteRenduDemandes ValiderDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes)
{
    if (!Utilisable(AContexte))
        return {};
    const std::vector<uint32_t> demandes =
        AContexte.Requetes->FiltreEstModifiablePar(ADemandes, AContexte.CopieUtilisateurConnecte);
    if (demandes.empty())
        return {};
    if (TCompteRenduDemandes refus = ChangementPossible(AContexte, demandes, TypeEtatDemandeReservation::tdrDemandeValidee);
        !refus.Statut)
        return refus;
    if (AContexte.ConfirmerMessages
        && !ConfirmerDemandes(AContexte, demandes.size() == 1
                                             ? TexteCleDemandes("EcrMenusConfirmationValidationDemande",
                                                                QStringLiteral("Voulez-vous valider la demande ?"))
                                             : TexteCleDemandes("EcrMenusConfirmationValidationDemandes",
                                                                QStringLiteral("Voulez-vous valider les demandes ?"))))
        return {};
    int32_t coursProbleme = 0;
    const TStatut envoi =
        EnvoyerChangementEtat(AContexte, demandes, TypeEtatDemandeReservation::tdrDemandeValidee, false, coursProbleme);
    const size_t restantes =
        demandes.size() - NombreDansEtat(AContexte, demandes, TypeEtatDemandeReservation::tdrDemandeValidee);
    TCompteRenduDemandes compte;
    compte.Envoye = envoi.EstSucces();
    if (restantes > 0 || !envoi) {
        compte.Titre = QStringLiteral("Validation impossible");
        compte.Statut = RefusAvecRaison(restantes <= 1
                                            ? TexteCleDemandes("InfoColonneOVDemandeReservationImpossibleValider",
                                                               QStringLiteral("La demande n'a pas pu être validée."))
                                            : TexteCleDemandes("EcrMenusImpossibleValider",
                                                               QStringLiteral("Des demandes n'ont pas pu être validées.")),
                                        envoi);
    }
    MettreAJourLignesDemandes(AContexte, demandes);
    return compte;
}

TCompteRenduDemandes RefuserDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes)
{
    if (!Utilisable(AContexte))
        return {};
    const std::vector<uint32_t> demandes =
        AContexte.Requetes->FiltreEstModifiablePar(ADemandes, AContexte.CopieUtilisateurConnecte);
    if (demandes.empty())
        return {};
    if (TCompteRenduDemandes refus = ChangementPossible(AContexte, demandes, TypeEtatDemandeReservation::tdrDemandeRefusee);
        !refus.Statut)
        return refus;
    if (AContexte.ConfirmerMessages
        && !ConfirmerDemandes(AContexte, demandes.size() == 1
                                             ? TexteCleDemandes("EcrMenusConfirmationRefusDemande",
                                                                QStringLiteral("Voulez-vous refuser la demande ?"))
                                             : TexteCleDemandes("EcrMenusConfirmationRefusDemandes",
                                                                QStringLiteral("Voulez-vous refuser les demandes ?"))))
        return {};
    int32_t coursProbleme = 0;
    const TStatut envoi =
        EnvoyerChangementEtat(AContexte, demandes, TypeEtatDemandeReservation::tdrDemandeRefusee, false, coursProbleme);
    TCompteRenduDemandes compte;
    compte.Envoye = envoi.EstSucces();
    if (!envoi) {
        compte.Titre = QStringLiteral("Refus impossible");
        compte.Statut = RefusAvecRaison(MsgDemandesNonModifiees(demandes.size()), envoi);
    }
    compte.Information = TexteCoursNonSupprimes(coursProbleme, demandes.size());
    MettreAJourLignesDemandes(AContexte, demandes);
    return compte;
}

TCompteRenduDemandes AnnulerDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes)
{
    if (!Utilisable(AContexte))
        return {};
    // Whatever their state: the check below tells which cannot be cancelled.
    const TypeEnsembleEtatDemandeReservation etats = {
        TypeEtatDemandeReservation::tdrDemandeAttente, TypeEtatDemandeReservation::tdrDemandeAnnulee,
        TypeEtatDemandeReservation::tdrDemandeValidee, TypeEtatDemandeReservation::tdrDemandeRefusee};
    const std::vector<uint32_t> demandes =
        AContexte.Requetes->FiltreDemandeModifiable(ADemandes, AContexte.CopieUtilisateurConnecte, etats);
    if (demandes.empty())
        return RefusDemandes(QStringLiteral("Annulation de demande impossible"),
                             QStringLiteral("Vous ne pouvez supprimer que les demandes dont vous êtes à l'origine."));
    if (TCompteRenduDemandes refus = ChangementPossible(AContexte, demandes, TypeEtatDemandeReservation::tdrDemandeAnnulee);
        !refus.Statut)
        return refus;
    const bool un = demandes.size() == 1;
    const QString question = un ? TexteCleDemandes("EcrMenusConfirmationAnnulationDemande",
                                                   QStringLiteral("Voulez-vous annuler la demande ?"))
                                : TexteCleDemandes("EcrMenusConfirmationAnnulationDemandes",
                                                   QStringLiteral("Voulez-vous annuler les demandes ?"));
    bool supprimerCours = false;
    const bool avecCours = std::any_of(demandes.begin(), demandes.end(),
                                       [&](uint32_t d) { return CoursSansRessourceDeLaSeuleDemande(AContexte, d); });
    if (avecCours) {
        supprimerCours = true;
        const QString caseACocher = un ? TexteCleDemandes("EcrMenusSupprimerCoursAssocie",
                                                          QStringLiteral("Supprimer le cours associé"))
                                       : TexteCleDemandes("EcrMenusSupprimerLesCoursAssocies",
                                                          QStringLiteral("Supprimer les cours associés"));
        const QString titre =
            TexteCleDemandes("EcrMenusAnnulationDeDemandes", QStringLiteral("Annulation de demandes"));
        const bool oui = AContexte.QuestionAvecCase
                             ? AContexte.QuestionAvecCase(question, caseACocher, titre, supprimerCours) == mrYes
                             : ConfirmerDemandes(AContexte, question);
        if (!oui)
            return {};
    } else if (AContexte.ConfirmerMessages && !ConfirmerDemandes(AContexte, question))
        return {};
    int32_t coursProbleme = 0;
    const TStatut envoi = EnvoyerChangementEtat(AContexte, demandes, TypeEtatDemandeReservation::tdrDemandeAnnulee,
                                                supprimerCours, coursProbleme);
    TCompteRenduDemandes compte;
    compte.Envoye = envoi.EstSucces();
    if (!envoi) {
        compte.Titre = QStringLiteral("Annulation de demande impossible");
        compte.Statut = RefusAvecRaison(MsgDemandesNonModifiees(demandes.size()), envoi);
    }
    compte.Information = TexteCoursNonSupprimes(coursProbleme, demandes.size());
    MettreAJourLignesDemandes(AContexte, demandes);
    return compte;
}

TCompteRenduDemandes SupprimerDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes)
{
    if (ADemandes.empty()) {
        TCompteRenduDemandes rien;
        rien.Envoye = true;
        return rien;
    }
    if (!Utilisable(AContexte))
        return {};
    const size_t total = ADemandes.size();
    const size_t enAttente = size_t(std::count_if(ADemandes.begin(), ADemandes.end(), [&](uint32_t d) {
        TypeDemandeReservation demande;
        return AContexte.Demandes->TryGet(d, demande) && DemandeEnAttente(demande);
    }));
    // A waiting request is never deleted: only the others may be.
    const auto blanc = QStringLiteral(" ");
    if (enAttente == 0) {
        const QString question =
            TexteCleDemandes("SupConstVoulez-vous_supprimer3", QStringLiteral("Voulez-vous supprimer")) + blanc
            + (total == 1 ? TexteCleDemandes("SupAffDEmandeReservationDemandeSelectionne",
                                             QStringLiteral("la demande sélectionnée ?"))
                          : TexteCleDemandes("SupAffDEmandeReservationLesDemandeSelectionnees",
                                             QStringLiteral("les demandes sélectionnées ?")));
        if (!ConfirmerDemandes(AContexte, question))
            return {};
    } else if (enAttente == total) {
        const QString texte =
            TexteCleDemandes("SupConstSuppression_impossible_:4", QStringLiteral("Suppression impossible :")) + blanc
            + QStringLiteral("\n")
            + (total == 1 ? TexteCleDemandes("SupAffEleveSuppressionImpossibleDemandeEnAttente",
                                             QStringLiteral("la demande est en attente."))
                          : TexteCleDemandes("SupAffEleveSuppressionImpossibleLesDEmandeEnAttente",
                                             QStringLiteral("les demandes sont en attente.")));
        return RefusDemandes(QString(), texte);
    } else {
        QString texte = enAttente == 1 ? TexteCleDemandes("SupAffDEmandeReservationUneDemandeSur",
                                                          QStringLiteral("Une demande sur"))
                                       : QString::number(qulonglong(enAttente)) + blanc
                                             + TexteCleDemandes("SupAffDEmandeReservationsDemandeSur",
                                                                QStringLiteral("demandes sur"));
        texte += blanc + QString::number(qulonglong(total)) + blanc
                 + (enAttente == 1 ? TexteCleDemandes("SupConstEstEnAttente", QStringLiteral("est en attente."))
                                   : TexteCleDemandes("SupConstSontEnAttente", QStringLiteral("sont en attente.")))
                 + QStringLiteral("\n")
                 + TexteCleDemandes("SupConstVoulez-vous_supprimer_les_autres_?7",
                                    QStringLiteral("Voulez-vous supprimer les autres ?"));
        if (!ConfirmerDemandes(AContexte, texte))
            return {};
    }
    const QString impossible =
        TexteCleDemandes("SupConstSuppression_impossible_:4", QStringLiteral("Suppression impossible :"));
    IPtr<IServiceDemandeReservation> service;
    if (const TStatut s = AvecServiceDemandes(AContexte, service); !s)
        return RefusDemandes(QString(), RefusAvecRaison(impossible, s).Message());
    TCompteRenduDemandes compte;
    // A refusal of some requests is told with its reason; the others are deleted.
    if (const TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
            const IPtr<IResultat> r =
                service->SupprimerTableau(ADemandes, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
            compte.Envoye = true;
            return StatutDeResultat(r.get(), MsgEchecSansRaison());
        });
        !s)
        compte.Statut = RefusAvecRaison(impossible, s);
    return compte;
}

void ExtraireDemandes(const TContexteDemandes& AContexte, TypeExtractionDemandes AMode)
{
    TXiDemandeReservation* table = AContexte.Demandes;
    if (!table)
        return;
    auto marquer = [table](uint32_t ANumero, bool AExtrait) {
        TypeDemandeReservation d;
        if (table->TryGet(ANumero, d) && d.EstExtrait != AExtrait) {
            d.EstExtrait = AExtrait;
            table->ModifierArticle(ANumero, d);
        }
    };
    const std::set<uint32_t> vide;
    const std::set<uint32_t>& selection = AContexte.Selection ? AContexte.Selection->DemandesSelectionnees : vide;
    switch (AMode) {
    case TypeExtractionDemandes::Toutes:
        for (auto it = table->Numeros(); it.Suivant();)
            marquer(it.Courant(), true);
        break;
    case TypeExtractionDemandes::SelectionSeule:
        for (auto it = table->Numeros(); it.Suivant();)
            marquer(it.Courant(), false);
        for (uint32_t n : selection)
            marquer(n, true);
        break;
    case TypeExtractionDemandes::RetirerSelection:
        for (uint32_t n : selection)
            marquer(n, false);
        break;
    case TypeExtractionDemandes::AjouterSelection:
        for (uint32_t n : selection)
            marquer(n, true);
        break;
    }
    if (AContexte.ActualiserAffichage)
        AContexte.ActualiserAffichage();
}

std::set<uint32_t> ExtraireMesDemandes(const TContexteDemandes& AContexte, const std::set<uint32_t>& AMesDemandes,
                                       const std::set<uint32_t>& ASelection, TypeExtractionDemandes AMode)
{
    if (!AContexte.Demandes)
        return AMesDemandes;
    // Only the connected user's own requests belong to his follow-up list.
    const auto aMoi = [&](uint32_t ANumero) {
        TypeDemandeReservation d;
        return AContexte.CopieUtilisateurConnecte != 0 && AContexte.Demandes->TryGet(ANumero, d)
            && d.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur
            && d.NumeroDemandeur == AContexte.CopieUtilisateurConnecte;
    };
    std::set<uint32_t> r = AMesDemandes;
    switch (AMode) {
    case TypeExtractionDemandes::Toutes:
        r.clear();
        for (auto it = AContexte.Demandes->Numeros(); it.Suivant();)
            if (aMoi(it.Courant()))
                r.insert(it.Courant());
        break;
    case TypeExtractionDemandes::SelectionSeule:
        r.clear();
        for (uint32_t n : ASelection)
            if (aMoi(n))
                r.insert(n);
        break;
    case TypeExtractionDemandes::RetirerSelection:
        for (uint32_t n : ASelection)
            r.erase(n);
        break;
    case TypeExtractionDemandes::AjouterSelection:
        for (uint32_t n : ASelection)
            if (aMoi(n))
                r.insert(n);
        break;
    }
    if (AContexte.ActualiserAffichage)
        AContexte.ActualiserAffichage();
    return r;
}

void FiltrerDemandes(const TContexteDemandes& AContexte, TypeFiltreDemandes AMode)
{
    if (!AContexte.Selection || !AContexte.Demandes)
        return;
    TSelectionDemandes& s = *AContexte.Selection;
    switch (AMode) {
    case TypeFiltreDemandes::MesDemandes:
        s.Filtre.clear();
        for (auto it = AContexte.Demandes->Numeros(); it.Suivant();) {
            const uint32_t n = it.Courant();
            TypeDemandeReservation d;
            if (AContexte.Demandes->TryGet(n, d) && d.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur
                && d.NumeroDemandeur == AContexte.CopieUtilisateurConnecte)
                s.Filtre.insert(n);
        }
        break;
    case TypeFiltreDemandes::DemandesDesCours:
        s.Filtre = s.DemandesDesCoursSelectionnes;
        break;
    case TypeFiltreDemandes::RetirerDemandesDesCours:
        for (uint32_t n : s.DemandesDesCoursSelectionnes)
            s.Filtre.erase(n);
        break;
    }
    if (AContexte.ActualiserAffichage)
        AContexte.ActualiserAffichage();
}

void DemandesDesCours(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ACours)
{
    if (!AContexte.Selection || !AContexte.Requetes)
        return;
    std::set<uint32_t> demandes;
    for (uint32_t c : ACours)
        for (uint32_t d : AContexte.Requetes->ListeDemandeDeReservationParCours(c, DomainePlein, false, false))
            demandes.insert(d);
    AContexte.Selection->DemandesSelectionnees = demandes;
    AContexte.Selection->DemandesDesCoursSelectionnes = std::move(demandes);
}

} // namespace orv

// Deletion of a resource with everything that hangs on it: its partitions and students, its
// relations, links, satellites and availabilities, and what the other services keep of it.

#include "services/ressources/ServiceRessourceOV.h"

#include "business/documents/ServicesDocuments.h"
#include "business/partitions/PartitionRegles.h"
#include "business/programmes/ServicesProgrammes.h"
#include "business/services/ResultatsServices.h"
#include "business/services/ServicesRessources.h"
#include "data/base/ResultatsBase.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/ressources/GenresRessource.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesPartitions.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <set>

namespace orv {

// Removes resources from the base, one at a time or as an array. The single deletion runs as one
// transaction with three stages. Checks that can refuse come first, then the dependants go, either
// through the services found in FListeProxies or directly in the tables, and the resource's own
// article is destroyed last because every earlier step looks things up by its number. The array
// form calls the single one for each number and gathers successes and failures in one result. An
// unknown number is not an error: the deletion returns without doing anything.
void TServiceRessource::Supprimer(uint32_t ANumeroRessource)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TypeRessource r;
    if (!ressources->TryGet(ANumeroRessource, r))
        return;
    constexpr auto AnnulerSiErreur = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
    constexpr auto ContinuerSiErreur = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
    // The try surrounds the whole transaction, so a refusal raised by any step below, including
    // one from another service, reaches the same handler.
    try {
        ExecuterDansTransaction(*this, true, [&] {
            VerifierSupprimable(ressources, ANumeroRessource);
            VerifierDroit(Droits(), DroitRessource(r.Genre, TypeActionArticle::Suppression));

            // The mask carries only the resource's number, the field by which the index of room
            // requests is searched.
            TypeRelationDemandeReservationSalleInitiale masque;
            masque.NumeroRessource = ANumeroRessource;
            // One course relation or one initial room request is enough to refuse. A room with no
            // course but a single pending request is therefore kept. The test stands before the
            // first removal, so a refusal here has touched nothing.
            if (!FBaseXiOV->XiRelationCours()->NumerosArticlesDeRessourceNumero(ANumeroRessource).empty() ||
                !FBaseXiOV->XiRelationDemandeReservationSalleInitiale()
                     ->IndexParNumeroRessource()->TrouverNumeros(masque, 1)
                     .empty())
                Refuser<TResultatBaseSuppressionImpossible>();

            // Only a room article that stands for several rooms has members to detach: with
            // NombreSalles at 3 the call is made, with 1 it is skipped.
            if (r.Genre == TypeGenreRessource::Salle && r.NombreSalles > 1)
                if (IPtr<IServiceSalle> salles = ServiceRecense<IServiceSalle>(FListeProxies))
                    salles->DissocierLesSallesDuGroupe(ANumeroRessource);
            // The partitions go through their own service while the class still exists, and a
            // class without partitions makes no call.
            if (r.Genre == TypeGenreRessource::Classe) {
                const std::vector<uint32_t> partitions =
                    FBaseXiOV->XiPartition()->NumerosArticlesDeClasseNumero(ANumeroRessource);
                if (!partitions.empty())
                    DonnerServicePartition(FListeProxies)->SupprimerTableau(partitions, true, AnnulerSiErreur);
            }

            // The mother class has to be read now: the rows that lead to it are destroyed further
            // down, and the number is needed again after the deletion. It stays 0 for a resource
            // that is not part of a class.
            const uint32_t classe =
                EstPartieDeClasse(r.Genre) ? FBaseXiOV->XiRelationRessourcePartition()->NumeroClasseMere(ANumeroRessource) : 0;
            if (r.Genre == TypeGenreRessource::Classe || EstPartieDeClasse(r.Genre)) {
                if (IPtr<IServiceProgramme> programmes = ServiceRecense<IServiceProgramme>(FListeProxies)) {
                    TXiRelationProgrammeRessource* associes = FBaseXiOV->XiRelationProgrammeRessource();
                    // Several rows can name the same programme, and the set keeps each once: rows
                    // for programmes 4, 4 and 9 give two calls, not three.
                    std::set<uint32_t> programmesAssocies;
                    for (uint32_t n : associes->NumerosArticlesDeRessourceNumero(ANumeroRessource))
                        programmesAssocies.insert(associes->Get(n).NumeroProgramme);
                    // The try is inside the loop, so a failure on one programme still lets the
                    // next ones be handled.
                    for (uint32_t p : programmesAssocies)
                        try {
                            programmes->EnleverLeServiceAssocie(p);
                        } catch (const Exception&) {
                            // A programme that keeps its service does not stop the deletion.
                        }
                }
                // These rows tie the part to its partition; left in place, they would name a
                // resource that no longer exists.
                if (EstPartieDeClasse(r.Genre))
                    for (uint32_t n :
                         FBaseXiOV->XiRelationRessourcePartition()->NumerosArticlesDeRessourceNumero(ANumeroRessource))
                        FBaseXiOV->XiRelationRessourcePartition()->DetruireCS(n);
            }

            // Students are gathered by number first, so one attached by two rows is withdrawn
            // once.
            TXiRelationRessourceEleve* eleves = FBaseXiOV->XiRelationRessourceEleve();
            std::set<uint32_t> aRetirer;
            for (uint32_t n : eleves->NumerosArticlesDeRessourceNumero(ANumeroRessource))
                aRetirer.insert(eleves->Get(n).NumeroEleve);
            if (!aRetirer.empty()) {
                // The right to modify students is asked for only when there are some to withdraw.
                // A user without it can still delete an empty class, but is refused as soon as one
                // student is attached.
                VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
                if (IPtr<IServiceEleve> serviceEleves = ServiceRecense<IServiceEleve>(FListeProxies))
                    for (uint32_t e : aRetirer)
                        serviceEleves->RetirerDeLaRessource(e, ANumeroRessource, true, AnnulerSiErreur);
            }

            if (IPtr<IServiceRessourceCursus> cursus = ServiceRecense<IServiceRessourceCursus>(FListeProxies))
                cursus->EnleverTousLesCursusDeLaRessource(ANumeroRessource, AnnulerSiErreur);
            EnleverToutesLesProtections(ANumeroRessource, AnnulerSiErreur);
            // The resource can stand on either side of a relation, so both columns are searched.
            // If it is first in rows 3 and 7 and second in rows 7 and 9, the set yields 3, 7 and
            // 9, and row 7 is not destroyed twice.
            TXiRelationRessources* relations = FBaseXiOV->XiRelationRessources();
            std::set<uint32_t> lignes;
            for (uint32_t n : relations->NumerosArticlesDeRessource1Numero(ANumeroRessource))
                lignes.insert(n);
            for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(ANumeroRessource))
                lignes.insert(n);
            ExecuterOperationTableau(*this, relations, std::vector<uint32_t>(lignes.begin(), lignes.end()),
                                     TypeGenreOperationTableau::Suppression, AnnulerSiErreur,
                                     [&](uint32_t n) { relations->DetruireCS(n); });
            SupprimerTousLesLiens(ANumeroRessource, true, AnnulerSiErreur);
            // The class's number goes to the teacher service here; the teacher branch below makes
            // the mirror call, giving the teacher's number to the class service.
            if (r.Genre == TypeGenreRessource::Classe || EstPartieDeClasse(r.Genre)) {
                EffacerLibelleClasse(ANumeroRessource);
                if (IPtr<IServiceProfesseur> profs = ServiceRecense<IServiceProfesseur>(FListeProxies))
                    profs->SupprimerDiplomePreferentiel(ANumeroRessource);
            } else if (r.Genre == TypeGenreRessource::Salle) {
                if (IPtr<IServiceSalle> salles = ServiceRecense<IServiceSalle>(FListeProxies))
                    salles->EffacerLibelleSalle(ANumeroRessource);
            }
            EffacerIntervallesRessource(ANumeroRessource);
            EnleverToutesLesMatieres(ANumeroRessource, AnnulerSiErreur);
            // Groups are left out because the choice below ends in GF_Classes for whatever is
            // neither a teacher nor a room, which suits classes and their parts.
            if (r.Genre != TypeGenreRessource::Groupe)
                if (IPtr<IServiceFamille> familles = ServiceRecense<IServiceFamille>(FListeProxies)) {
                    const TypeGenreFamilles genre = r.Genre == TypeGenreRessource::Professeur ? TypeGenreFamilles::GF_Professeurs
                                                    : r.Genre == TypeGenreRessource::Salle  ? TypeGenreFamilles::GF_Salles
                                                                                             : TypeGenreFamilles::GF_Classes;
                    familles->EnleverSousFamillesAElementDuGenre(genre, ANumeroRessource, AnnulerSiErreur);
                }

            if (r.Genre == TypeGenreRessource::Professeur) {
                // A teacher whose weekly quotas were taken away (or never made) has none to lose:
                // the removal would refuse and keep the teacher.
                if (IPtr<IServiceProfesseur> profs = ServiceRecense<IServiceProfesseur>(FListeProxies))
                    if (FBaseXiOV->XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(ANumeroRessource) != 0)
                        profs->EnleverQuotites(ANumeroRessource);
                if (IPtr<IServiceProgramme> programmes = ServiceRecense<IServiceProgramme>(FListeProxies)) {
                    const std::vector<uint32_t> sesProgrammes =
                        FBaseXiOV->XiProgramme()->NumerosArticlesDeRessourceNumero(ANumeroRessource);
                    // An empty list makes no call, here and for the documents below.
                    if (!sesProgrammes.empty())
                        programmes->SupprimerTableau(sesProgrammes, AnnulerSiErreur);
                }
                // Attached documents are the one step given ContinuerSiErreur; the other array
                // operations of this deletion receive AnnulerSiErreur.
                if (IPtr<IServiceDocumentJoint> documents = ServiceRecense<IServiceDocumentJoint>(FListeProxies)) {
                    const std::vector<uint32_t> sesDocuments =
                        FBaseXiOV->XiDocumentJoint()->NumerosArticlesDeRessourceNumero(ANumeroRessource);
                    if (!sesDocuments.empty())
                        documents->SupprimerTableau(sesDocuments, ContinuerSiErreur);
                }
                if (IPtr<IServiceLettreEnvoyeeOV> lettres = ServiceRecense<IServiceLettreEnvoyeeOV>(FListeProxies))
                    lettres->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage::GIM_Enseignant, ANumeroRessource);
                if (IPtr<IServiceSMSEnvoyeOV> sms = ServiceRecense<IServiceSMSEnvoyeOV>(FListeProxies))
                    sms->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage::GIM_Enseignant, ANumeroRessource);
                if (IPtr<IServiceClasse> classes = ServiceRecense<IServiceClasse>(FListeProxies))
                    classes->SupprimerDiplomePreferentiel(ANumeroRessource);
            }

            // From here on the number no longer designates an article, so a new clean-up step that
            // reads the resource belongs above this line.
            ressources->DetruireCS(ANumeroRessource);
            // The result is discarded: the call is made for its effect on the mother class's
            // partitions, once the deleted part is gone.
            if (classe != 0)
                (void)TPartition::CouleursPartitionsDeClasse(*FBaseXiOV, classe);
        });
    } catch (EResultat& e) {
        // The cause is kept and placed under a general "deletion impossible" result. The exception
        // is caught by reference and rethrown as it is, so the caller receives the added parent.
        // Exceptions that are not EResultat pass through without it.
        IPtr<IResultat> parent(CreerPartage<TResultatBaseSuppressionImpossible>());
        e.AjouterResultatParent(parent.get());
        throw;
    }
}

// Each number gets its own call to Supprimer, hence its own transaction request. A number listed
// twice counts as two successes, since the second call finds no article and returns normally.
IPtr<IResultat> TServiceRessource::SupprimerTableau(const TTableauNumeros& ATableauRessources,
                                                    TypeOptionOperationTableau AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, FBaseXiOV->XiRessource());
    for (uint32_t n : ATableauRessources) {
        try {
            Supprimer(n);
        } catch (Exception& e) {
            // The option is applied here: if this call returns, the loop goes on to the next
            // number; if it raises, the remaining ones are not attempted.
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    // The option is passed again because the collector also needs it to deliver the final result.
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace orv

/*
 * Creates, copies, renames and deletes the partitions of classes, along with the resources that
 * are their parts. The partition articles are written straight through XiPartition, while copying
 * and deleting the parts is handed to the resource service found through FListeProxies. A single
 * operation refuses by throwing; its array form runs it for each number through ParcourirTableau,
 * which turns the exceptions into one result. Creation and deletion both end with a call to
 * CouleursPartitionsDeClasse for the class concerned.
 */
#include "services/ressources/ServicePartitionOV.h"

#include "business/partitions/PartitionRegles.h"
#include "business/services/ResultatsServices.h"
#include "data/acces/ServiceRessource.h"
#include "data/base/ResultatsBase.h"
#include "data/services/ServicesBase.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

namespace orv {

namespace {

// Longest partition name once a number is added.
constexpr qsizetype TailleMaxiNomPartition = 30;

// Runs the element over each article with the collector of a partial deletion (the one every
// array form of this service answers with), inside an enclosing transaction when asked.
template <class Element>
IPtr<IResultat> ParcourirTableau(TServicesBaseTransactionnel& AService, ITableArticlesXi* ATable,
                                 const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                 bool AEnglobante, Element&& AElement)
{
    IPtr<ITransactionBase> englobante;
    // Under another option the pointer stays null and nothing here undoes the elements that
    // succeeded before a refusal.
    if (AEnglobante && AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur)
        englobante = AService.CreerTransaction(false);
    try {
        const IPtr<IEditionResultatOperationTableau> collecteur =
            CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, ATable);
        for (uint32_t n : ANumeros) {
            // Only Exception is dealt with element by element. Anything else, or an exception
            // leaving the collector, goes to the outer catch and ends the run.
            try {
                AElement(n);
            } catch (Exception& e) {
                collecteur->TraiterException(e, n, AOption);
                // Skips AjouterSucces, so that a refused number is not also counted as a success.
                continue;
            }
            collecteur->AjouterSucces(n);
        }
        IPtr<IResultat> resultat;
        collecteur->DonnerResultat(resultat, AOption);
        // The fate of the enclosing transaction hangs on the collected result, since the refusals
        // were caught in the loop and no longer show as exceptions.
        TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(englobante.get(), resultat.get());
        return resultat;
    } catch (...) {
        if (englobante)
            englobante->Rollback();
        // Rethrows the exception in flight with its own type, once the enclosing transaction, if
        // there is one, is rolled back.
        throw;
    }
}

} // namespace

void TServicePartition::DefinirProxies()
{
    EnregistrerServiceLocal(IServicePartition::IID);
}

void TServicePartition::Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree)
{
    TXiPartition* partitions = FBaseXiOV->XiPartition();
    TypePartition p;
    partitions->InitialiserArticle(p);
    VerifierModifiable(FBaseXiOV->XiRessource(), ANumeroClasse);
    // Only a class owns partitions: the number of a group or a teacher is refused before anything
    // is written.
    if (FBaseXiOV->XiRessource()->Get(ANumeroClasse).Genre != TypeGenreRessource::Classe)
        Refuser<TResultatBaseContexteIncorrect>();
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    ANumeroCree = partitions->CreerCS(p);
    (void)TPartition::CouleursPartitionsDeClasse(*FBaseXiOV, ANumeroClasse);
}

IPtr<IResultat> TServicePartition::CreerPourTableauClasse(const QString& ANom, const std::vector<uint32_t>& ATableauClasse,
                                                          TypeOptionOperationTableau AOption)
{
    return ParcourirTableau(*this, FBaseXiOV->XiPartition(), ATableauClasse, AOption, true, [&](uint32_t classe) {
        // The number of the new partition is dropped; the collector is given the class's number.
        uint32_t cree = 0;
        Creer(ANom, classe, cree);
    });
}

void TServicePartition::DupliquerPourLaClasse(uint32_t ANumeroPartition, uint32_t ANumeroClasse, uint32_t& ANumeroCree)
{
    TXiPartition* partitions = FBaseXiOV->XiPartition();
    if (!FBaseXiOV->XiRessource()->Existe(ANumeroClasse))
        throw EExceptionArticleInexistant(FBaseXiOV->XiRessource(), ANumeroClasse);
    // A copy and not a reference into the table: N points into it while Creer adds articles to
    // that same table.
    const TypePartition source = partitions->Get(ANumeroPartition);
    const QString& N = source.Nom;
    for (uint32_t k = 1;; ++k) {
        QString candidat = N;
        if (k > 1) {
            const QString chiffres = QString::number(k);
            // With a name of 30 characters, k = 2 keeps 29 of them and adds "2", and k = 10 keeps
            // 28 and adds "10", so the result stays at 30. A short name such as "TP" gives TP,
            // TP2, TP3.
            candidat = N.left(TailleMaxiNomPartition - chiffres.size()) + chiffres;
        }
        if (const uint32_t existante = partitions->NumeroArticleDeClasseEtNom(ANumeroClasse, candidat)) {
            // A name in use moves on to the next one; the class's partition of that name is the
            // answer when no further name is tried.
            ANumeroCree = existante;
            // An empty name is not numbered: the class's existing unnamed partition becomes the
            // target, and the parts are copied into it below.
            if (N.isEmpty())
                break;
            continue;
        }
        // Any other refusal of the creation ends the duplication with it.
        Creer(candidat, ANumeroClasse, ANumeroCree);
        break;
    }
    const IPtr<IServiceRessource> ressources = DonnerServiceRessource(FListeProxies);
    // The parts are read from the source partition and attached to ANumeroCree, whether that one
    // was just created or already existed.
    for (uint32_t partie : FBaseXiOV->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(ANumeroPartition)) {
        uint32_t copie = 0;
        ressources->Dupliquer(partie, ANumeroCree, copie);
    }
}

void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const QString& ANom)
{
    TXiPartition* partitions = FBaseXiOV->XiPartition();
    TypePartition p = partitions->Get(ANumeroPartition);
    // A name equal to the present one writes nothing.
    if (Changer(p.Nom, ANom))
        partitions->ModifierCS(ANumeroPartition, p);
}

IPtr<IResultat> TServicePartition::ModifierNomPourTableauClasses(const std::vector<uint32_t>& ATableauClasse,
                                                                 const QString& AAncienNom, const QString& ANouveauNom,
                                                                 TypeOptionOperationTableau AOption)
{
    TXiPartition* partitions = FBaseXiOV->XiPartition();
    return ParcourirTableau(*this, partitions, ATableauClasse, AOption, true, [&](uint32_t classe) {
        const uint32_t p = TPartition::NumeroPartitionDeClasseEtNom(*FBaseXiOV, classe, AAncienNom);
        if (p == 0) {
            // The missing partition is raised as an exception, the form in which ParcourirTableau
            // collects a refusal; the other classes can then still be handled, as AOption decides.
            IPtr<IResultat> e(CreerPartage<TResultatBaseArticleInexistant>(nullptr, partitions, 0));
            e->DeclencherException();
        }
        ModifierNom(p, ANouveauNom);
    });
}

void TServicePartition::Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion)
{
    TXiPartition* partitions = FBaseXiOV->XiPartition();
    // Parts, partition and colours go in one transaction, so an exception at a later step does not
    // leave the earlier ones done.
    ExecuterDansTransaction(*this, true, [&] {
        // Copied before the deletion because its name and its class number are still needed
        // afterwards.
        const TypePartition p = partitions->Get(ANumeroPartition);
        const std::vector<uint32_t> parties =
            FBaseXiOV->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(ANumeroPartition);
        if (!parties.empty())
            DonnerServiceRessource(FListeProxies)->SupprimerTableau(parties, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
        // The partition without a name holds the class's options: it outlives them unless the
        // class itself goes.
        if (ASurSuppressionPromotion || !p.Nom.isEmpty())
            partitions->DetruireCS(ANumeroPartition);
        (void)TPartition::CouleursPartitionsDeClasse(*FBaseXiOV, p.NumeroClasse);
    });
}

IPtr<IResultat> TServicePartition::SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions,
                                                    bool ASurSuppressionPromotion, TypeOptionOperationTableau AOption)
{
    // No enclosing transaction: each Supprimer opens its own, so an exception undoes the partition
    // being deleted and not those before it.
    return ParcourirTableau(*this, FBaseXiOV->XiPartition(), ATableauPartitions, AOption, false,
                            [&](uint32_t p) { Supprimer(p, ASurSuppressionPromotion); });
}

} // namespace orv

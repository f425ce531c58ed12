// The attached-document service: a document's row and its external file changed together, its
// ties to programme contents, and its content read back for a workstation.

#include "services/programmes/ServiceDocumentJoint.h"

#include "core/serialisation/FluxSerialisable.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDocumentJoint.h"

#include <exception>

namespace orv {

namespace {

// Raises the result class R as an exception. Being marked noreturn, it can end a branch without a
// return after it, and that promise is why the function must not fall off its end.
template <class R>
[[noreturn]] void Refuser()
{
    IPtr<IResultat> r(CreerPartage<R>());
    r->DeclencherException();
    std::terminate(); // not reached: the result raises itself
}

} // namespace

void TServiceDocumentJoint::DefinirProxies()
{
    // A client interface already registered in the list is kept, and this object then answers only
    // under the server interface, which it registers in every case.
    if (!FListeProxies->ProxyRecense(IServiceDocumentJoint::IID))
        EnregistrerServiceLocal(IServiceDocumentJoint::IID);
    EnregistrerServiceLocal(IServiceDocumentJointServeur::IID);
}

// Looked up at each use and not stored, so the files service need not be in the list yet when this
// object is built, only when a document is handled.
IPtr<IServiceFichierExterne> TServiceDocumentJoint::Fichiers() const
{
    // Documents cannot be kept without their files: a list without that service raises.
    return FListeProxies->DonnerInterface<IServiceFichierExterne>();
}

// Makes the external file, then the row that points to it, then the optional tie to a programme
// content, all in one transaction. Refusals come as exceptions; the returned result is empty on
// success.
IPtr<IResultat> TServiceDocumentJoint::Creer(uint32_t ANumeroProfesseur, const QString& ANom,
                                             const QString& APathOriginalSurClient, TFluxSerialisable* AStream,
                                             uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree)
{
    // Cleared first and set only at the end of the work, so a refusal on the way leaves the caller
    // with 0 and not the number of a row that was undone.
    ANumeroCree = 0;
    TXiDocumentJoint* documents = FBaseXiOV->XiDocumentJoint();
    ExecuterDansTransaction(*this, true, [&] {
        TXi::VerifierReference(FBaseXiOV->XiRessource(), ANumeroProfesseur, false);
        // The owner is checked for existence and then for protection before the file is made, so a
        // refused owner costs no file.
        if (RessourceProtegee(ANumeroProfesseur))
            Refuser<TResultatBaseArticleProtege>();
        uint32_t fichier = 0;
        // The file comes first because the row needs its number. ANom is used only to build the
        // file's path and has no field set for it in the row.
        Fichiers()->CreerFichier(documents->MakePathRelatifFichier(ANumeroProfesseur, ANom),
                                 TXiDocumentJoint::GenreFichierExterne, AStream, fichier);
        TypeDocumentJoint d;
        documents->InitialiserArticle(d);
        d.NumeroRessource = ANumeroProfesseur;
        d.NumeroFichierExterne = fichier;
        d.PathOriginalSurClient = APathOriginalSurClient;
        const uint32_t n = documents->CreerCS(d);
        // 0 means the document is tied to no content. Otherwise the row must already exist here,
        // as AjouterAuProgrammeContenu verifies the document's number.
        if (ANumeroProgrammeContenu != 0)
            (void)AjouterAuProgrammeContenu(n, ANumeroProgrammeContenu);
        ANumeroCree = n;
    });
    return {};
}

// Replaces the content and the original client path. The stored name and the ties to programme
// contents are not touched.
IPtr<IResultat> TServiceDocumentJoint::Modifier(uint32_t ANumeroDocumentJoint, const QString& APathOriginalSurClient,
                                                TFluxSerialisable* AStream)
{
    TXiDocumentJoint* documents = FBaseXiOV->XiDocumentJoint();
    const TypeDocumentJoint avant = documents->Get(ANumeroDocumentJoint);
    ExecuterDansTransaction(*this, true, [&] {
        Fichiers()->ModifierFichier(avant.NumeroFichierExterne, AStream, false);
        // Read after the file has been changed, so the row written back is the one that stands at
        // that moment; the earlier copy serves only for the file's number.
        TypeDocumentJoint d = documents->Get(ANumeroDocumentJoint);
        d.PathOriginalSurClient = APathOriginalSurClient;
        documents->ModifierCS(ANumeroDocumentJoint, d);
    });
    return {};
}

IPtr<IResultat> TServiceDocumentJoint::ModifierNom(uint32_t ANumeroDocumentJoint, const QString& ANomDocumentJoint)
{
    // The name lives in the external file's row alone; that service changes it whole or not.
    TXiDocumentJoint* documents = FBaseXiOV->XiDocumentJoint();
    const TypeDocumentJoint d = documents->Get(ANumeroDocumentJoint);
    // The path is rebuilt by the same function as at creation, from the document's owner and the
    // new name, so a renamed file stays under its owner. The document's own row is not written.
    Fichiers()->ModifierNomFichier(d.NumeroFichierExterne,
                                   documents->MakePathRelatifFichier(d.NumeroRessource, ANomDocumentJoint));
    return {};
}

IPtr<IResultat> TServiceDocumentJoint::AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                                 uint32_t ANumeroProgrammeContenu)
{
    TXi::VerifierReference(FBaseXiOV->XiDocumentJoint(), ANumeroDocumentJoint, false);
    TXi::VerifierReference(FBaseXiOV->XiProgrammeContenu(), ANumeroProgrammeContenu, false);
    TXiRelationDocumentJoint* liens = FBaseXiOV->XiRelationDocumentJoint();
    // The lookup gives 0 when the pair is not tied. A document and a content may be tied once
    // only: a second request for the same pair is refused, not ignored.
    if (liens->NumeroArticleDeDocumentJointEtProgrammeContenu(ANumeroDocumentJoint, ANumeroProgrammeContenu) != 0)
        Refuser<TResultatBaseCreationImpossible>();
    TypeRelationDocumentJoint l;
    liens->InitialiserArticle(l);
    l.NumeroDocumentJoint = ANumeroDocumentJoint;
    l.NumeroProgrammeContenu = ANumeroProgrammeContenu;
    // Called from Creer, this runs inside the transaction already opened there.
    ExecuterDansTransaction(*this, true, [&] { (void)liens->CreerCS(l); });
    return {};
}

IPtr<IResultat> TServiceDocumentJoint::EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                                 uint32_t ANumeroProgrammeContenu)
{
    TXi::VerifierReference(FBaseXiOV->XiDocumentJoint(), ANumeroDocumentJoint, false);
    TXi::VerifierReference(FBaseXiOV->XiProgrammeContenu(), ANumeroProgrammeContenu, false);
    TXiRelationDocumentJoint* liens = FBaseXiOV->XiRelationDocumentJoint();
    const uint32_t lien =
        liens->NumeroArticleDeDocumentJointEtProgrammeContenu(ANumeroDocumentJoint, ANumeroProgrammeContenu);
    // The mirror of the addition: a pair that is not tied is refused. When it is, only the tie
    // goes; the document and its file remain, even if this was its last content.
    if (lien == 0)
        Refuser<TResultatBaseArticleInexistant>();
    ExecuterDansTransaction(*this, true, [&] { liens->DetruireCS(lien); });
    return {};
}

void TServiceDocumentJoint::Supprimer(uint32_t ANumeroDocumentJoint)
{
    TXiDocumentJoint* documents = FBaseXiOV->XiDocumentJoint();
    ExecuterDansTransaction(*this, true, [&] {
        // Copied before anything is deleted, because the file's number is still needed once the
        // row is gone.
        const TypeDocumentJoint d = documents->Get(ANumeroDocumentJoint);
        // The ties go first, then the row, then the file, so that nothing is removed while
        // something still points to it. A document tied to two contents loses two ties before its
        // row is deleted.
        for (uint32_t contenu :
             FBaseXiOV->XiRelationDocumentJoint()->NumerosProgrammeContenusDeDocumentJointNumero(ANumeroDocumentJoint))
            (void)EnleverAuProgrammeContenu(ANumeroDocumentJoint, contenu);
        documents->DetruireCS(ANumeroDocumentJoint);
        Fichiers()->SupprimerFichier(d.NumeroFichierExterne, true);
    });
}

IPtr<IResultat> TServiceDocumentJoint::SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentJoints,
                                                        TypeOptionOperationTableau AOption)
{
    // Passing by Supprimer makes each document leave with its ties and its file, as in a single
    // deletion.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiDocumentJoint(), ATableauDocumentJoints,
                                    TypeGenreOperationTableau::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

bool TServiceDocumentJoint::RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable* AStream)
{
    const TypeDocumentJoint d = FBaseXiOV->XiDocumentJoint()->Get(ANumeroDocumentJoint);
    const Possede<TFluxSerialisable> contenu = FBaseXiOV->XiFichierExterne()->GetStream(d.NumeroFichierExterne);
    // AStream receives the stored content only when both streams are there; otherwise it is left
    // as it came.
    if (AStream && contenu)
        AStream->SetDonnees(contenu->Donnees());
    return true;
}

} // namespace orv

#pragma once
// TServiceDocumentJoint: the documents teachers attach to the contents of their programmes. The
// file itself is an external file of kind 1 kept by the external-files service under
// "<teacher's ident>\<name>"; the document's row keeps its owner, that external file and the
// path the file had on the workstation that sent it. A document is tied at most once to a
// content. The server side hands a document's content back to a workstation.
//
//   uint32_t n = 0;
//   DonnerServiceDocumentJoint(liste)->Creer(prof, "a.pdf", "C:\\cours\\a.pdf", &flux, contenu, n);
//   // the file stored as "42\a.pdf" when the teacher's ident is 42, tied to the content
//
// Refusals raise; the operations that answer a result answer none on success. No functional
// right is checked; a document of a teacher protected against the connected user is refused.
// Threads: the user-interface thread, one call at a time.

#include "business/documents/ServicesDocuments.h"
#include "services/base/ServiceDonnee.h"

namespace orv {

struct IServiceFichierExterne;

class TServiceDocumentJoint : public TServiceDonnee,
                              public virtual IServiceDocumentJoint,
                              public virtual IServiceDocumentJointServeur
{
public:
    using TServiceDonnee::TServiceDonnee;
    ORV_INTERFACES(TServiceDonnee, IServiceDocumentJoint, IServiceDocumentJointServeur)

    IPtr<IResultat> Creer(uint32_t ANumeroProfesseur, const QString& ANom, const QString& APathOriginalSurClient,
                          TFluxSerialisable* AStream, uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) override;
    IPtr<IResultat> Modifier(uint32_t ANumeroDocumentJoint, const QString& APathOriginalSurClient,
                             TFluxSerialisable* AStream) override;
    IPtr<IResultat> ModifierNom(uint32_t ANumeroDocumentJoint, const QString& ANomDocumentJoint) override;
    IPtr<IResultat> AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;
    IPtr<IResultat> EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentJoints,
                                     TypeOptionOperationTableau AOption) override;

    bool RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable* AStream) override;

protected:
    void DefinirProxies() override;

private:
    IPtr<IServiceFichierExterne> Fichiers() const;
    void Supprimer(uint32_t ANumeroDocumentJoint);
};

} // namespace orv

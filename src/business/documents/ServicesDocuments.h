#pragma once
// The services of the documents teachers attach, as the client side calls them: the document
// service (creation, new content, new name, links to programme contents, deletion) and the
// server-side service that hands a document's content back to a workstation. Their
// implementations belong to the reference-data services; the accessors take the interface from
// a base's service list by its GUID at every call (a missing service is reported by the list).
//
//   IPtr<IServiceDocumentJoint> s = DonnerServiceDocumentJoint(base->ListeProxies());

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TFluxSerialisable;

struct IServiceDocumentJoint : virtual IInterface
{
    ORV_INTERFACE("{D93BCA04-F7F0-4779-B58A-1E748E038616}")
    // AStream carries the file's content; the document is attached to the content
    // ANumeroProgrammeContenu unless it is 0.
    virtual IPtr<IResultat> Creer(uint32_t ANumeroProfesseur, const QString& ANom, const QString& APathOriginalSurClient,
                                  TFluxSerialisable* AStream, uint32_t ANumeroProgrammeContenu,
                                  uint32_t& ANumeroCree) = 0;
    virtual IPtr<IResultat> Modifier(uint32_t ANumeroDocumentJoint, const QString& APathOriginalSurClient,
                                     TFluxSerialisable* AStream) = 0;
    virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroDocumentJoint, const QString& ANomDocumentJoint) = 0;
    virtual IPtr<IResultat> AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
    virtual IPtr<IResultat> EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentJoints,
                                             TypeOptionOperationTableau AOption) = 0;
};

// The operations of IServiceDocumentJoint in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceDocumentJoint{"Creer", "Modifier", "ModifierNom",
    "AjouterAuProgrammeContenu", "EnleverAuProgrammeContenu", "SupprimerTableau"};

struct IServiceDocumentJointServeur : virtual IInterface
{
    ORV_INTERFACE("{54F83237-FA3C-4E4B-9712-B3F12DD57F6C}")
    // The document's content written to AStream; false when it could not be read.
    virtual bool RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable* AStream) = 0;
};

inline IPtr<IServiceDocumentJoint> DonnerServiceDocumentJoint(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceDocumentJoint>(AListe);
}
inline IPtr<IServiceDocumentJointServeur> DonnerServiceDocumentJointServeur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceDocumentJointServeur>(AListe);
}

} // namespace orv

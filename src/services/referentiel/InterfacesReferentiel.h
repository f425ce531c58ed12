#pragma once
// The service interfaces this library introduces: the subjects' incompatibilities, the receiver
// of entries sent from the web, and the print formats. Each is found
// in the base's service list under its GUID; every operation raises on failure.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TFluxSerialisable;
enum class TypeGenreFormatImpression : uint8_t;

// Two subjects that may not be taught at the same time, kept as the pair (1, 2) and its mirror
// (2, 1); a subject incompatible with itself is one record.
struct IServiceIncompatibiliteMatieres : virtual IInterface
{
    ORV_INTERFACE("{DAA6029B-94C2-4E98-9BAA-05CF80CC1E4A}")
    virtual void Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) = 0;
    // Refused (TResultatBaseSuppressionImpossible) when the subjects are compatible.
    virtual void RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) = 0;
    // Both mirror records go.
    virtual void Supprimer(uint32_t ANumeroRelationMatieres) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                             TypeOptionOperationTableau AOption) = 0;
};

// The entries sent from the web as XML: accepted and ignored in this edition.
struct IServicePointNet : virtual IInterface
{
    ORV_INTERFACE("{68671271-8CDE-40F5-AE28-FCF74AC2642C}")
    virtual IPtr<IResultat> TraiterSaisiesNet(const QString& AXMSaisies, const QByteArray& ADictionnaireFlux) = 0;
};

// The saved print formats; each one's contents is an external file (genre 4 for a template, 5
// for a user's own format).
struct IServiceFormatImpression : virtual IInterface
{
    ORV_INTERFACE("{830BFEE8-D816-4037-960A-3CF8732547AD}")
    // In one transaction: the file, then the record (its number is not returned).
    virtual void Creer(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
                       TFluxSerialisable* AStreamFichier) = 0;
    // Renames the format and its file (renamed, not copied).
    virtual void ModifierNom(uint32_t ANumeroFormatImpression, const QString& ANomDuFormat) = 0;
    // The file's contents; raises the external-file results when it cannot be read.
    virtual void RecupererStreamFichier(uint32_t ANumeroFormatImpression,
                                        Possede<TFluxSerialisable>& AStreamFichier) = 0;
    virtual void ModifierStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) = 0;
    // The file may already be missing from the disk.
    virtual void Supprimer(uint32_t ANumeroFormatImpression) = 0;
    // False for a number that names no format; otherwise whether the file on disk matches its
    // record. Never raises for an unknown format.
    virtual void VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) = 0;
};

} // namespace orv

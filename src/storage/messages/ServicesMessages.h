#pragma once
// The letter-template and SMS-template services. The initial articles of a base create their
// templates through them (each creation an ordinary transaction of its own); the message services
// (services/messages) implement every operation and register them in the base's service list
// under their GUIDs. An operation a stand-in does not write reports itself absent.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TFluxSerialisable;
class TListeProxiesServicesInvocables;

struct IServiceLettreTypeOV : virtual IInterface
{
    ORV_INTERFACE("{66DA0DB8-8604-4C1D-AA50-D805120F577A}")
    // Creates a template whose document (the stream's content) becomes an external file of that
    // name; ANumeroCree receives its number. Raises on failure.
    virtual void Creer(const QString& ANomFichier, TFluxSerialisable* AStream, TypeOrigineCreationLettreType AOrigine,
                       const QString& ALibelle, TypeCategorieMessage ACategorie, double ADateCreation,
                       TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                       const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;

    using TNumeros = std::vector<uint32_t>;
    // Renames the template's file; the label becomes the name without its extension.
    virtual void ModifierNomFichier(uint32_t /*ANumeroLettreType*/, const QString& /*ANomFichier*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierNomFichier");
    }
    // Replaces the document (the file alone, or its row too).
    virtual void ModifierStreamFichier(uint32_t /*ANumeroLettreType*/, TFluxSerialisable* /*AStream*/,
                                       bool /*AFichierPhysiqueSeulement*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierStreamFichier");
    }
    virtual void ModifierEnregistrementStreamFichier(uint32_t /*ANumeroLettreType*/, TFluxSerialisable* /*AStream*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierEnregistrementStreamFichier");
    }
    virtual void ModifierLibelle(uint32_t /*ANumeroLettreType*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierLibelle");
    }
    virtual void ModifierIdentLettreTypeSuivante(uint32_t /*ANumeroLettreType*/, uint32_t /*AIdent*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierIdentLettreTypeSuivante");
    }
    virtual void ModifierDelaiLettreTypeSuivante(uint32_t /*ANumeroLettreType*/, uint32_t /*ADelai*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierDelaiLettreTypeSuivante");
    }
    virtual void ModifierProposeeParDefaut(uint32_t /*ANumeroLettreType*/, bool /*AProposeeParDefaut*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierProposeeParDefaut");
    }
    virtual IPtr<IResultat> ModifierProposeeParDefautTableau(const TNumeros& /*ATableauLettresTypes*/,
                                                             bool /*AProposeeParDefaut*/,
                                                             TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierProposeeParDefautTableau");
    }
    virtual void ModifierFichierPresent(uint32_t /*ANumeroLettreType*/, bool /*AFichierPresent*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierFichierPresent");
    }
    // Reloads the document from the originals' folder.
    virtual void RestaurerLettreOriginale(uint32_t /*ANumeroLettreType*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "RestaurerLettreOriginale");
    }
    virtual void Supprimer(uint32_t /*ANumeroLettreType*/) { OperationServiceAbsente("IServiceLettreTypeOV", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauLettresTypes*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "SupprimerTableau");
    }
    virtual IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "SupprimerToutes");
    }
    virtual void ModifierCategorie(uint32_t /*ANumeroLettreType*/, TypeCategorieMessage /*ACategorie*/)
    {
        OperationServiceAbsente("IServiceLettreTypeOV", "ModifierCategorie");
    }
};

// The operations of IServiceLettreTypeOV in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceLettreTypeOV{"Creer", "ModifierNomFichier", "ModifierStreamFichier",
    "ModifierEnregistrementStreamFichier", "ModifierLibelle", "ModifierIdentLettreTypeSuivante",
    "ModifierDelaiLettreTypeSuivante", "ModifierProposeeParDefaut", "ModifierProposeeParDefautTableau",
    "ModifierFichierPresent", "RestaurerLettreOriginale", "Supprimer", "SupprimerTableau", "SupprimerToutes",
    "ModifierCategorie"};

struct IServiceSMSTypeOV : virtual IInterface
{
    ORV_INTERFACE("{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}")
    // Creates an SMS template; ANumeroCree receives its number. Raises on failure.
    virtual void Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
                       TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                       const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;

    using TNumeros = std::vector<uint32_t>;
    virtual void ModifierLibelle(uint32_t /*ANumeroSMSType*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceSMSTypeOV", "ModifierLibelle");
    }
    virtual void ModifierTexte(uint32_t /*ANumeroSMSType*/, const QString& /*ATexte*/)
    {
        OperationServiceAbsente("IServiceSMSTypeOV", "ModifierTexte");
    }
    virtual void ModifierProposeParDefaut(uint32_t /*ANumeroSMSType*/, bool /*AProposeParDefaut*/)
    {
        OperationServiceAbsente("IServiceSMSTypeOV", "ModifierProposeParDefaut");
    }
    virtual IPtr<IResultat> ModifierProposeParDefautTableau(const TNumeros& /*ATableauSMSTypes*/, bool /*AProposeParDefaut*/,
                                                            TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceSMSTypeOV", "ModifierProposeParDefautTableau");
    }
    // Clears the template from the SMS sent and the absences that name it, then deletes it.
    virtual void Supprimer(uint32_t /*ANumeroSMSType*/) { OperationServiceAbsente("IServiceSMSTypeOV", "Supprimer"); }
    virtual void Modifier(uint32_t /*ANumeroSMSType*/, TypeOrigineCreationSMSType /*AOrigine*/,
                          TypeGenreIndividuMessage /*AGenreDestinataire*/, TypeCategorieMessage /*ACategorie*/,
                          const QString& /*ALibelle*/, const QString& /*ATexte*/, bool /*AProposeParDefaut*/,
                          const TypeOptionsVisibiliteMessage& /*AOptionsVisibilite*/)
    {
        OperationServiceAbsente("IServiceSMSTypeOV", "Modifier");
    }
    virtual void ModifierGenreDestinataire(uint32_t /*ANumeroSMSType*/, TypeGenreIndividuMessage /*AGenre*/)
    {
        OperationServiceAbsente("IServiceSMSTypeOV", "ModifierGenreDestinataire");
    }
    virtual void ModifierCategorie(uint32_t /*ANumeroSMSType*/, TypeCategorieMessage /*ACategorie*/)
    {
        OperationServiceAbsente("IServiceSMSTypeOV", "ModifierCategorie");
    }
};

// The operations of IServiceSMSTypeOV in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceSMSTypeOV{"Creer", "ModifierLibelle", "ModifierTexte",
    "ModifierProposeParDefaut", "ModifierProposeParDefautTableau", "Supprimer", "Modifier",
    "ModifierGenreDestinataire", "ModifierCategorie"};

IPtr<IServiceLettreTypeOV> DonnerServiceLettreTypeOV(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceSMSTypeOV> DonnerServiceSMSTypeOV(const TListeProxiesServicesInvocables* AListe);

} // namespace orv

#pragma once
// The services the resource and partition services call that other parts of the program
// implement, as these services call them (the cursus of resources: data/acces/ServicesCursus.h;
// the sent letters' and SMS' with every operation of their archives), and the look-up that leaves
// a step out when the base's service list does not hold the service (a kind of service not built
// in this edition).
// The services that land later complete these interfaces; their GUIDs are theirs.
//
//   if (IPtr<IServiceRessourceCursus> s = ServiceRecense<IServiceRessourceCursus>(FListeProxies))
//       s->EnleverTousLesCursusDeLaRessource(n, TypeOptionOperationTableau::OOT_AnnulerSiErreur);

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TFluxSerialisable;
enum class TypeCategorieMessage : uint8_t;
enum class TypeGenreIndividuMessage : uint8_t;

// The service registered under I's GUID, none when the list holds none.
template <class I>
IPtr<I> ServiceRecense(const TListeProxiesServicesInvocables* AListe)
{
    if (!AListe || !AListe->ProxyRecense(I::IID))
        return {};
    return AListe->DonnerInterface<I>();
}

// What the sent letters and SMS do when the person they name disappears.
struct IServiceLettreEnvoyeeOV : virtual IInterface
{
    ORV_INTERFACE("{38A4B43E-6D70-4341-9A53-C84DB226E520}")
    virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) = 0;

    // The archive of sent letters (services/messages writes them; a stand-in reports them absent).
    using TNumeros = std::vector<uint32_t>;
    // The letter's document (the stream's content) becomes an external file of that name.
    virtual void Creer(const QString& /*ANomFichier*/, TFluxSerialisable* /*AStream*/,
                       TypeGenreIndividuMessage /*AGenreDestinataire*/, const QString& /*ANomDestinataire*/,
                       uint32_t /*ANumeroDestinataire*/, TypeGenreIndividuMessage /*AGenreCible*/,
                       const QString& /*ANomCible*/, const QString& /*ANomClasseCible*/, uint32_t /*ANumeroCible*/,
                       TypeCategorieMessage /*ACategorie*/, double /*ADateEnvoi*/,
                       const QString& /*ALibelleLettreType*/, uint32_t /*ANumeroLettreType*/,
                       uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "Creer");
    }
    virtual void ModifierLettreType(uint32_t /*ANumeroLettreEnvoyee*/, uint32_t /*ANumeroLettreType*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "ModifierLettreType");
    }
    virtual IPtr<IResultat> ModifierLettreTypeTableau(const TNumeros& /*ATableauLettresEnvoyees*/,
                                                      uint32_t /*ANumeroLettreType*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "ModifierLettreTypeTableau");
    }
    virtual void ModifierDateEnvoi(uint32_t /*ANumeroLettreEnvoyee*/, double /*ADateEnvoi*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "ModifierDateEnvoi");
    }
    // Whether deleting a sent letter deletes its file too; AOnPrecedent receives the former mode.
    virtual void ChangeModeSuppressionFichierExterne(bool /*AOn*/, bool& /*AOnPrecedent*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "ChangeModeSuppressionFichierExterne");
    }
    // Deletes the letters sent strictly before the date.
    virtual IPtr<IResultat> SupprimerToutesAvant(double /*ADateLimite*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "SupprimerToutesAvant");
    }
    virtual void Supprimer(uint32_t /*ANumeroLettreEnvoyee*/) { OperationServiceAbsente("IServiceLettreEnvoyeeOV", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauLettresEnvoyees*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "SupprimerTableau");
    }
    virtual IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLettreEnvoyeeOV", "SupprimerToutes");
    }
};

// The operations of IServiceLettreEnvoyeeOV in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceLettreEnvoyeeOV{"GererSuppressionCibleOuDestinataire", "Creer",
    "ModifierLettreType", "ModifierLettreTypeTableau", "ModifierDateEnvoi", "ChangeModeSuppressionFichierExterne",
    "SupprimerToutesAvant", "Supprimer", "SupprimerTableau", "SupprimerToutes"};

struct IServiceSMSEnvoyeOV : virtual IInterface
{
    ORV_INTERFACE("{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")
    virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) = 0;

    // The archive of sent SMS (services/messages writes them; a stand-in reports them absent).
    using TNumeros = std::vector<uint32_t>;
    // Refused without a telephone number.
    virtual void Creer(const QString& /*APNSMID*/, double /*ADateEnvoi*/, TypeGenreIndividuMessage /*AGenreCible*/,
                       const QString& /*ANomCible*/, const QString& /*ANomClasseCible*/, uint32_t /*ANumeroCible*/,
                       TypeGenreIndividuMessage /*AGenreDestinataire*/, const QString& /*ANomDestinataire*/,
                       const QString& /*ATelDestinataire*/, uint32_t /*ANumeroDestinataire*/,
                       const QString& /*ALibelleSMSType*/, uint32_t /*ANumeroSMSType*/, const QString& /*ATexte*/,
                       uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceSMSEnvoyeOV", "Creer");
    }
    virtual void ModifierSMSType(uint32_t /*ANumeroSMSEnvoye*/, uint32_t /*ANumeroSMSType*/)
    {
        OperationServiceAbsente("IServiceSMSEnvoyeOV", "ModifierSMSType");
    }
    virtual IPtr<IResultat> ModifierSMSTypeTableau(const TNumeros& /*ATableauSMSEnvoyes*/, uint32_t /*ANumeroSMSType*/,
                                                   TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceSMSEnvoyeOV", "ModifierSMSTypeTableau");
    }
    // The status, error and cost the sender reported, together.
    virtual void ModifierEtat(uint32_t /*ANumeroSMSEnvoye*/, int32_t /*ACodeStatut*/, const QString& /*AErreur*/,
                              double /*ACout*/)
    {
        OperationServiceAbsente("IServiceSMSEnvoyeOV", "ModifierEtat");
    }
    virtual void Supprimer(uint32_t /*ANumeroSMSEnvoye*/) { OperationServiceAbsente("IServiceSMSEnvoyeOV", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauSMSEnvoyes*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceSMSEnvoyeOV", "SupprimerTableau");
    }
    virtual IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceSMSEnvoyeOV", "SupprimerTous");
    }
};

// The operations of IServiceSMSEnvoyeOV in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceSMSEnvoyeOV{"GererSuppressionCibleOuDestinataire", "Creer",
    "ModifierSMSType", "ModifierSMSTypeTableau", "ModifierEtat", "Supprimer", "SupprimerTableau", "SupprimerTous"};

} // namespace orv

#pragma once
// The services of the reference lists of persons (parental links, places, admission modes,
// countries, professions, provinces), as far as the client side calls them. Every creation gives
// the new article's number; a deletion that the table refuses raises.

#include "data/acces/ServicesEleves.h"

#include <array>
#include <cstdint>

namespace orv {

struct TypeLienParente;
struct TypeProfession;
struct TypeSituation;

struct IServiceLienParente : virtual IInterface
{
    ORV_INTERFACE("{47AA8B82-B110-4DCE-BA9C-756445397080}")
    virtual void CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauLiensParente,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t /*ANumeroLienParente*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceLienParente", "ModifierLibelle");
    }
    // The relations that use the link get link 0 first.
    virtual void Supprimer(uint32_t /*ANumeroLienParente*/) { OperationServiceAbsente("IServiceLienParente", "Supprimer"); }
    // Writes the whole record given, keeping the stored ident.
    virtual void Modifier(uint32_t /*ANumeroLienParente*/, TypeLienParente& /*ALienParente*/)
    {
        OperationServiceAbsente("IServiceLienParente", "Modifier");
    }
};

struct IServiceLieu : virtual IInterface
{
    ORV_INTERFACE("{0563B111-8A78-4063-97FD-7126BEBDF7D4}")
    virtual void Creer(const QString& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroLieu, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroLieu) = 0;
    // The country must exist (0 allowed).
    virtual void ModifierPays(uint32_t /*ANumeroLieu*/, uint32_t /*ANumeroPays*/)
    {
        OperationServiceAbsente("IServiceLieu", "ModifierPays");
    }
    virtual IPtr<IResultat> ModifierPaysTableau(const TTableauNumeros& /*ATableauLieux*/, uint32_t /*ANumeroPays*/,
                                                TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceLieu", "ModifierPaysTableau");
    }
};

// The operations of IServiceLieu in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceLieu{"Creer", "ModifierLibelle", "Supprimer", "ModifierPays",
    "ModifierPaysTableau"};

struct IServiceModaliteAdmission : virtual IInterface
{
    ORV_INTERFACE("{75F9AD60-E068-439A-9390-32176A29EC57}")
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroModaliteAdmission, const QString& ALibelleModalite) = 0;
    virtual void Supprimer(uint32_t ANumeroModaliteAdmission) = 0;
};

struct IServicePays : virtual IInterface
{
    ORV_INTERFACE("{15B164AB-976E-43F3-A412-CD2221F87899}")
    virtual void Creer(const QString& ANom, const QString& ANationalite, const QString& ACode, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroPays, const QString& ANomPays) = 0;
    virtual void ModifierNationalite(uint32_t ANumeroPays, const QString& ANationalitePays) = 0;
    virtual void ModifierCode(uint32_t ANumeroPays, const QString& ACodePays) = 0;
    virtual void Supprimer(uint32_t ANumeroPays) = 0;
};

// The operations of IServicePays in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServicePays{"Creer", "ModifierNom", "ModifierNationalite", "ModifierCode",
    "Supprimer"};

struct IServiceProfession : virtual IInterface
{
    ORV_INTERFACE("{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}")
    virtual void CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauProfessions,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t /*ANumeroProfession*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceProfession", "ModifierLibelle");
    }
    // The parents with this profession get profession 0 first.
    virtual void Supprimer(uint32_t /*ANumeroProfession*/) { OperationServiceAbsente("IServiceProfession", "Supprimer"); }
};

// The family situations of parents, built like the professions.
struct IServiceSituation : virtual IInterface
{
    ORV_INTERFACE("{134B882E-F4A9-4A64-899E-5A41E9AA1A12}")
    virtual void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroSituation, const QString& ALibelle) = 0;
    // The parents in this situation get situation 0 first.
    virtual void Supprimer(uint32_t ANumeroSituation) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauSituations,
                                             TypeOptionOperationTableau AOption) = 0;
};

struct IServiceProvince : virtual IInterface
{
    ORV_INTERFACE("{718E1DA2-3071-4B38-BEEA-DC3E90ADA3CF}")
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroProvince, const QString& ANomProvince) = 0;
    virtual void Supprimer(uint32_t ANumeroProvince) = 0;
};

// The operations of IServiceProvince in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceProvince{"Creer", "Modifier", "Supprimer"};

inline IPtr<IServiceLienParente> DonnerServiceLienParente(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceLienParente>(AListe);
}
inline IPtr<IServiceLieu> DonnerServiceLieu(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceLieu>(AListe);
}
inline IPtr<IServiceModaliteAdmission> DonnerServiceModaliteAdmission(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceModaliteAdmission>(AListe);
}
inline IPtr<IServicePays> DonnerServicePays(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServicePays>(AListe);
}
inline IPtr<IServiceProfession> DonnerServiceProfession(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceProfession>(AListe);
}
inline IPtr<IServiceSituation> DonnerServiceSituation(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceSituation>(AListe);
}
inline IPtr<IServiceProvince> DonnerServiceProvince(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceProvince>(AListe);
}

} // namespace orv

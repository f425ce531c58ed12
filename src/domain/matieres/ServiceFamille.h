#pragma once
// IServiceFamille: the family service as the client side and the initial articles call it, in
// slot order. Every operation applies its change or raises; the operations over arrays answer
// their result (none when everything went through). The reference-data services implement it
// and register it in the base's service list under its GUID; DonnerServiceFamille finds it there
// at each call.
//
// The operations that a service does not offer answer by raising (EServiceOperationAbsente), so
// that a partial service, such as a test's, needs to write only what it serves.

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct IServiceFamille : virtual IInterface
{
    ORV_INTERFACE("{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}")
    using TNumeros = std::vector<uint32_t>;
    using TOption = TypeOptionOperationTableau;

    virtual void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero) = 0;
    virtual void AjouterSousFamilleAElement(uint32_t /*ANumeroSousFamille*/, TypeGenreFamilles /*AGenreFamille*/,
                                            uint32_t /*ANumeroArticle*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceFamille", "AjouterSousFamilleAElement");
    }
    virtual IPtr<IResultat> AffecterSousFamillesElements(TypeGenreFamilles /*AGenreElements*/,
                                                         const TNumeros& /*ATableauArticles*/,
                                                         const TNumeros& /*ATableauSousFamillesCocheVerte*/,
                                                         const TNumeros& /*ATableauSousFamillesCocheGrise*/,
                                                         TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceFamille", "AffecterSousFamillesElements");
    }
    virtual void DupliquerPourLElementDuGenre(uint32_t /*ANumeroElementADupliquer*/, TypeGenreFamilles /*AGenre*/,
                                              uint32_t /*ANumeroNouvelElement*/)
    {
        OperationServiceAbsente("IServiceFamille", "DupliquerPourLElementDuGenre");
    }
    virtual void ModifierNom(uint32_t ANumero, const QString& ANom) = 0;
    virtual void ModifierPublication(uint32_t /*ANumeroFamille*/, bool /*AEstPublie*/)
    {
        OperationServiceAbsente("IServiceFamille", "ModifierPublication");
    }
    virtual void ModifierProprietaire(uint32_t /*ANumeroFamille*/, uint32_t /*ANumeroProprietaire*/)
    {
        OperationServiceAbsente("IServiceFamille", "ModifierProprietaire");
    }
    virtual IPtr<IResultat> ModifierProprietaireTableau(const TNumeros& /*ATableauFamilles*/,
                                                        uint32_t /*ANumeroProprietaire*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceFamille", "ModifierProprietaireTableau");
    }
    virtual void AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) = 0;
    virtual IPtr<IResultat> ModifierGenres(uint32_t /*ANumeroFamille*/, const TypeGenresFamilles& /*AGenresAjoutes*/,
                                           const TypeGenresFamilles& /*AGenresSoustraits*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceFamille", "ModifierGenres");
    }
    virtual void Supprimer(uint32_t /*ANumeroFamille*/) { OperationServiceAbsente("IServiceFamille", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauFamilles*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceFamille", "SupprimerTableau");
    }
    virtual IPtr<IResultat> SupprimerTableauRelationsFamille(const TNumeros& /*ATableauRelationsFamilles*/,
                                                             TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceFamille", "SupprimerTableauRelationsFamille");
    }
    virtual void EnleverSousFamilleAElement(uint32_t /*ANumeroSousFamille*/, TypeGenreFamilles /*AGenreFamille*/,
                                            uint32_t /*ANumeroArticle*/)
    {
        OperationServiceAbsente("IServiceFamille", "EnleverSousFamilleAElement");
    }
    virtual IPtr<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles /*AGenreFamille*/,
                                                               uint32_t /*ANumeroArticle*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceFamille", "EnleverSousFamillesAElementDuGenre");
    }
    virtual void EnleverGenre(uint32_t /*ANumeroFamille*/, TypeGenreFamilles /*AGenre*/)
    {
        OperationServiceAbsente("IServiceFamille", "EnleverGenre");
    }
};

// The operations of IServiceFamille in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceFamille{"Creer", "AjouterSousFamilleAElement",
    "AffecterSousFamillesElements", "DupliquerPourLElementDuGenre", "ModifierNom", "ModifierPublication",
    "ModifierProprietaire", "ModifierProprietaireTableau", "AjouterGenre", "ModifierGenres", "Supprimer",
    "SupprimerTableau", "SupprimerTableauRelationsFamille", "EnleverSousFamilleAElement",
    "EnleverSousFamillesAElementDuGenre", "EnleverGenre"};

// The family service of a base's service list; raises when the list holds none.
inline IPtr<IServiceFamille> DonnerServiceFamille(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceFamille>(AListe);
}

} // namespace orv

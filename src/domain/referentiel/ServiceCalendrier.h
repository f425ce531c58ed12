#pragma once
// IServiceCalendrier: the calendar service as the client side and the initial articles call it,
// in slot order. The operations without result apply their change or raise; the others answer
// their result. The calendar service implements it and registers it in the base's service list
// under its GUID; DonnerServiceCalendrier finds it there at each call. The operations that a
// service does not offer raise EServiceOperationAbsente.

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct TypeCalendrier;

struct IServiceCalendrier : virtual IInterface
{
    ORV_INTERFACE("{62BE2A43-1FE8-4318-AA38-0DF373B03E58}")
    using TNumeros = std::vector<uint32_t>;
    using TOption = TypeOptionOperationTableau;

    // Creates a calendar of that label, its periods copied from the model calendar ANumeroModele
    // (0: the table's defaults), AEstParDefaut whether it becomes the default calendar.
    virtual void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t /*ANumeroCalendrier*/, const TypeCalendrier& /*ACalendrier*/)
    {
        OperationServiceAbsente("IServiceCalendrier", "Modifier");
    }
    virtual void ModifierLibelle(uint32_t /*ANumeroCalendrier*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceCalendrier", "ModifierLibelle");
    }
    virtual IPtr<IResultat> ModifierParDefaut(uint32_t /*ANumeroCalendrier*/)
    {
        OperationServiceAbsente("IServiceCalendrier", "ModifierParDefaut");
    }
    virtual IPtr<IResultat> ModifierProprietaire(uint32_t /*ANumeroCalendrier*/, uint32_t /*ANumeroProprietaire*/)
    {
        OperationServiceAbsente("IServiceCalendrier", "ModifierProprietaire");
    }
    virtual IPtr<IResultat> ModifierProprietaireTableau(const TNumeros& /*ATableauCalendriers*/,
                                                        uint32_t /*ANumeroProprietaire*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCalendrier", "ModifierProprietaireTableau");
    }
    virtual void Supprimer(uint32_t /*ANumeroCalendrier*/) { OperationServiceAbsente("IServiceCalendrier", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauCalendriers*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCalendrier", "SupprimerTableau");
    }
};

// The operations of IServiceCalendrier in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceCalendrier{"Creer", "Modifier", "ModifierLibelle", "ModifierParDefaut",
    "ModifierProprietaire", "ModifierProprietaireTableau", "Supprimer", "SupprimerTableau"};

// The calendar service of a base's service list; raises when the list holds none.
inline IPtr<IServiceCalendrier> DonnerServiceCalendrier(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCalendrier>(AListe);
}

} // namespace orv

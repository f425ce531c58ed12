#pragma once
// IServiceCivilite: the civility service as the client side and the initial articles call it,
// in slot order. The operations without result apply their change or raise; SupprimerTableau
// answers its result. The reference-data services implement it and register it in the base's
// service list under its GUID; DonnerServiceCivilite finds it there at each call. The
// operations that a service does not offer raise EServiceOperationAbsente.

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct IServiceCivilite : virtual IInterface
{
    ORV_INTERFACE("{2ED23631-3E7F-4261-ACFE-FDB56C96266A}")
    using TNumeros = std::vector<uint32_t>;
    using TOption = TypeOptionOperationTableau;

    // Creates a civility of that name; ANumeroCree its number.
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t /*ANumeroCivilite*/, const QString& /*ANom*/)
    {
        OperationServiceAbsente("IServiceCivilite", "ModifierNom");
    }
    virtual void Supprimer(uint32_t /*ANumeroCivilite*/) { OperationServiceAbsente("IServiceCivilite", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauCivilites*/, TOption /*AOption*/)
    {
        OperationServiceAbsente("IServiceCivilite", "SupprimerTableau");
    }
};

// The operations of IServiceCivilite in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceCivilite{"Creer", "ModifierNom", "Supprimer", "SupprimerTableau"};

// The civility service of a base's service list; raises when the list holds none, or when the
// object registered does not offer the interface.
inline IPtr<IServiceCivilite> DonnerServiceCivilite(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCivilite>(AListe);
}

} // namespace orv

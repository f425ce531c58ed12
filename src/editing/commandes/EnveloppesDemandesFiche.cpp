#include "editing/commandes/EnveloppesDemandesFiche.h"

#include "core/serialisation/Resultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"

#include <QString>

namespace orv {

// The request service's answer to a room added to a request's course; false on an error or an
// exception.
bool AjouterSalleDansCoursAssocieViaService(uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ASemaines,
                                            bool APartielle) noexcept
{
    try {
        const IPtr<IResultat> r = enveloppes::ServiceOuvert<IServiceDemandeReservation>()->AjouterSalleDansCoursAssocie(
            ADemande, ASalle, ASemaines, APartielle);
        return !r || !r->GetEstUneErreur();
    } catch (...) {
        return false;
    }
}

// The request made for the course and the room; 0 on failure.
uint32_t CreerDemandeAvecCoursViaService(uint32_t ACopieUtilisateur, uint32_t ACours, const TypeDomaine& ASemaines,
                                         uint32_t ASalle, const std::vector<uint32_t>& ASousFamilles) noexcept
{
    try {
        uint32_t cree = 0;
        enveloppes::ServiceOuvert<IServiceDemandeReservation>()->CreerAvecCoursExistant(
            TypeDemandeurDemandeReservation::ddrUtilisateur, ACopieUtilisateur, ACours, ASemaines, 0, 0,
            TypeGenreCalendrier::P1, 0, TypeEtatLorsDemande::eld_Libre, {ASalle}, ASousFamilles, QString(), cree);
        return cree;
    } catch (...) {
        return 0;
    }
}

} // namespace orv

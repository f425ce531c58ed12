/*
 * Answers what the edit commands ask about the connected user by querying the open base at the
 * moment of the call, so a change of base needs no new object. Between bases the queries that go
 * through Base() answer false and the copy number is 0. A false from CoursProtege therefore does
 * not prove that a base is open.
 */
#include "app/mondes/fiche/AccesCommandesFicheProgramme.h"

#include "business/relations/Protections.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/ecrans/Login.h"

namespace orv {

bool TAccesCommandesFicheProgramme::ModificationsAutorisees() const
{
    return ModificationAutorisee();
}

bool TAccesCommandesFicheProgramme::CoursProtege(uint32_t ACours) const
{
    TBaseXiOV* base = Base();
    // The null test comes first because the rule takes the base by reference; the short circuit
    // keeps it from being dereferenced.
    return base != nullptr && CoursProtegePourUtilisateurConnecte(*base, ACours);
}

bool TAccesCommandesFicheProgramme::RessourceProtegee(uint32_t ARessource) const
{
    TBaseXiOV* base = Base();
    return base != nullptr && RessourceProtegeePourUtilisateurConnecte(*base, ARessource);
}

bool TAccesCommandesFicheProgramme::DroitAccesSallesDesCoursProteges() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && DroitUtilisateurAccesSallesDesCoursProteges(*base);
}

bool TAccesCommandesFicheProgramme::DroitCreationDemande() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && DroitUtilisateurCreationDemandeReservation(*base);
}

bool TAccesCommandesFicheProgramme::DroitCreationDemandeSiSalleOccupee() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && DroitUtilisateurAutoriserCreationDemandeReservationSiSalleOccupe(*base);
}

bool TAccesCommandesFicheProgramme::DemandeModifiable(uint32_t ADemande) const
{
    TBaseXiOV* base = Base();
    if (base == nullptr || base->RequetesDemandeReservation() == nullptr)
        return false;
    // The filter works on sets, so a single request goes in as a set of one; a non-empty result
    // means this user's copy may modify it.
    return !base->RequetesDemandeReservation()->FiltreEstModifiablePar({ADemande}, NumeroCopieUtilisateur()).empty();
}

uint32_t TAccesCommandesFicheProgramme::NumeroCopieUtilisateur() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && base->XiCopieUtilisateur() != nullptr
               ? base->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte()
               : 0;
}

void TAccesCommandesFicheProgramme::EtendreDomaineAffichage(const TypeDomaine& ASemaines)
{
    // Calling an empty std::function throws, so without a week editor the request is dropped.
    if (FChangerDomaineAffichage)
        FChangerDomaineAffichage(ASemaines);
}

} // namespace orv

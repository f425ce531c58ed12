/*
 * Answers the booking-request service's questions by asking the open timetable base, a rights
 * source and the users base. The object holds just the base pointer and the rights source and
 * keeps no answer, so each call reads the state of the moment. Numbers found in the users base are
 * turned into the numbers of their copies in the timetable base before they are returned.
 */
#include "services/reservations/ContexteDemandeReservation.h"

#include "services/base/ServiceOV.h"
#include "services/reservations/Messages.h"

#include "business/relations/Protections.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

// ADroits is tested before it is moved from; an empty one is replaced by the connected user's
// source, so PeutCreerDemande reads FDroits without a test of its own.
TContexteDemandeReservationBase::TContexteDemandeReservationBase(TBaseXiOV* ABase,
                                                                 IPtr<ISourceDroitsUtilisateur> ADroits)
    : FBase(ABase), FDroits(ADroits ? std::move(ADroits) : SourceDroitsUtilisateurConnecte(ABase))
{
}

uint32_t TContexteDemandeReservationBase::NumeroCopieUtilisateurConnecte()
{
    return FBase->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
}

bool TContexteDemandeReservationBase::PeutCreerDemande()
{
    return FDroits->DroitsUtilisateurConnecte().AutoriserCreationDemandeReservation;
}

// The null test must come first, since the profile number is asked of the same object; without
// users-base rights the answer is false.
bool TContexteDemandeReservationBase::EstAdministrateurDuProfil()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

bool TContexteDemandeReservationBase::SalleProtegeePourUtilisateurConnecte(uint32_t ANumeroSalle)
{
    return RessourceProtegeePourUtilisateurConnecte(*FBase, ANumeroSalle);
}

std::vector<uint32_t> TContexteDemandeReservationBase::AdministresProtectionSalle(uint32_t ANumeroSalle,
                                                                                 TypeGenreAdministre AGenre)
{
    return AdministresProtectionRessource(*FBase, ANumeroSalle, AGenre);
}

// The 0 returned without a users table is dropped by DestinatairesParDefaut, so it does not become
// a recipient.
uint32_t TContexteDemandeReservationBase::CopieSuperviseur()
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return utilisateurs ? FBase->XiCopieUtilisateur()->GetCopieUtilisateurDeNoOriginal(utilisateurs->FNumeroSuperUtilisateur)
                        : 0;
}

uint32_t TContexteDemandeReservationBase::CopieGroupeAdministration()
{
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    return groupes ? FBase->XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(
                         groupes->FNumeroGroupeAdministration)
                   : 0;
}

bool TContexteDemandeReservationBase::PlacementSurJourFerie()
{
    return true;
}

// The dictionary's text of the key, the built-in name when the dictionary has none.
QString TContexteDemandeReservationBase::NomMatiereReservation()
{
    const QString s = Txt_(u"SupMatiereRéservationSalles");
    return s.isEmpty() ? servicesreservations::NomMatiereReservationParDefaut() : s;
}

} // namespace orv

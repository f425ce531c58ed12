#pragma once
// The booking-request calls of the screens: thin wrappers over the request service of a
// base. Each takes the service, calls one operation and answers a TStatut: success when the
// service's answer is not an error, else the failure with its reason (the message of what the
// service raised or of its error answer), which the screen that asked shows; nothing is shown
// here. The array calls make no call for an empty array and succeed.
//
// The two calls that answer a count (ModifierEtatDemandes, CopierSallesDansCoursAssocies) ask the
// service for its full account of the array: a missing account is a failure, an account with a
// failed request is a failure too, and the count is the real number of requests that succeeded,
// which the caller shows. The other array calls get an answer only when something failed, so
// none means every request went through.
//
//   TAccesDemandesReservation acces = AccesDemandesReservationDeBase(base);
//   int32_t n = 0;
//   if (TStatut s = ModifierEtatDemandes(acces, demandes, TypeEtatDemandeReservation::tdrDemandeValidee, 0, n); !s)
//       ... s.Message() ...
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Statut.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IServiceDemandeReservation;
enum class TypeDemandeurDemandeReservation : uint8_t;
enum class TypeEtatDemandeReservation : uint8_t;
enum class TypeEtatLorsDemande : uint8_t;
enum class TypeGenreCalendrier : uint8_t;

// Where the calls find the request service and the requests table.
struct TAccesDemandesReservation
{
    // May raise (no base open); a null service is a failure.
    std::function<IPtr<IServiceDemandeReservation>()> Service;
    // Whether the request exists in the requests table.
    std::function<bool(uint32_t ANumero)> DemandeExiste;
};

// The reasons the calls give of their own.
QString MsgServiceDemandesAbsent();
QString MsgDemandeCreeeIntrouvable();
QString MsgCompteDemandesAbsent();
// The screens' own text before the reason.
QString MsgDemandeNonCreee();
QString MsgDemandeNonRetiree();

// The service and the requests table of the base handed in, which outlives the answer.
TAccesDemandesReservation AccesDemandesReservationDeBase(TBaseXiOV& ABase);

// A success when the created request exists afterwards.
TStatut CreerDemandeAvecCours(const TAccesDemandesReservation& AAcces, TypeDemandeurDemandeReservation AGenreDemandeur,
                              uint32_t ANumeroDemandeur, uint32_t ANumeroCours, const TypeDomaine& ADomaineDemande,
                              uint32_t ANumeroSite, uint32_t ANumeroCalendrier, TypeGenreCalendrier APeriodeCalendrier,
                              uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande,
                              const std::vector<uint32_t>& ATableauSalle, const std::vector<uint32_t>& ATableauSousFamille,
                              const QString& ACommentaireDemandeur, uint32_t& ANumeroCree);
// A user's request with a new course at APlace; subject, site, calendar, typology, head-count
// and state 0, no sub-family nor comment. A success when the created request exists afterwards.
TStatut CreerDemandeSansCours(const TAccesDemandesReservation& AAcces, uint32_t ANumeroDemandeur, uint32_t ADureeDemande,
                              const TypeDomaine& ADomaineDemande, uint32_t APlace,
                              const std::vector<uint32_t>& ATableauRessource, uint32_t& ANumeroCoursCree,
                              uint32_t& ANumeroCree);
// Cancelling deletes the requests' courses. ANombreSucces: the requests changed.
TStatut ModifierEtatDemandes(const TAccesDemandesReservation& AAcces, const std::vector<uint32_t>& ATableauDemandeReservation,
                             TypeEtatDemandeReservation AEtatDemande, uint32_t ANumeroDemandeurProfesseur,
                             int32_t& ANombreSucces);
TStatut ModifierMotifTransfertDemandes(const TAccesDemandesReservation& AAcces,
                                       const std::vector<uint32_t>& ATableauDemandeReservation,
                                       const QString& AMotifTransfert);
TStatut AjouterDestinatairesDemandes(const TAccesDemandesReservation& AAcces,
                                     const std::vector<uint32_t>& ATableauDemandeReservation,
                                     const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                     const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                     uint32_t ANumeroCopieUtilisateurConnecte);
TStatut SupprimerDestinatairesDemandes(const TAccesDemandesReservation& AAcces,
                                       const std::vector<uint32_t>& ATableauDemandeReservation,
                                       const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                       const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                       uint32_t ANumeroCopieUtilisateurConnecte);
// ANombreSucces: the requests whose rooms were copied.
TStatut CopierSallesDansCoursAssocies(const TAccesDemandesReservation& AAcces,
                                      const std::vector<uint32_t>& ATableauDemandeReservation, int32_t& ANombreSucces);
TStatut SupprimerDemandes(const TAccesDemandesReservation& AAcces, const std::vector<uint32_t>& ATableauDemandeReservation,
                          bool AOnforce);
TStatut AjouterSalleDansCoursAssocie(const TAccesDemandesReservation& AAcces, uint32_t ANumeroDemandeReservation,
                                     uint32_t ANumeroSalle, const TypeDomaine& ADomaine, bool AAffectationPartielle);

} // namespace orv

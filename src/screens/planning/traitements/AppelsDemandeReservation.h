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
//
// `screens/planning/traitements` holds what many screens apply to courses and booking requests: the
// batch treatment (`TraiterCours`, over the course operations' context, so tests run it on the
// small test base with recording screens) and the booking-request calls, which reach the request
// service through a small access record (`TAccesDemandesReservation`) that tests fill with a
// recording service; `TraiterCours` over 100 and 1,000 courses with an operation that changes
// nothing: 0.081 and 0.79 ms. It also holds the parents list routines and the deletion of the
// current display's selection, over the list screens' interface.
//
// `rules/`, `operations/` and `editing/` are three floors, in that order, above the grids and below
// the display tree (whose screens call them, and which the start-up builds above them). The rules
// hold what decides and names without a screen: the resource rules, the display names
// (`rules/noms`, over the teacher statuses of `rules/ressources`; the resource sorts of `rules/tri`
// read those names), the sorts and selection rows, the processing weeks and the resource-side
// checks of courses (`rules/traitement`), the extractions, their dialogs and the sheet's selection
// dialog (`rules/fiche`). The operations act on courses over the rules (the course sheet, creation,
// protection, their dialogs, the consistency checks of `operations/coherence` beside the base
// verification that is their one user); the editing commands act on the edited sheet over both.
// `scripts/check-deps` keeps each folder one stretch of `src/CMakeLists.txt` and the floors in
// their order (its `ORDRE_ETAGES`), and refuses a library that includes one of a floor above its
// own, so a rule never reaches up to an operation nor an operation to an edit. What the program
// answers to these floors (the course operations' collaborators, the course sheet's context) lives
// on the program's side, in `app/mondes/`. Everything below them is reached directly, the users
// layer included: the settings the rules read come through `IParametresUtilisateurClient`
// (`rules/ressources`), an interface the rules take as an argument, answered over the users layer's
// `TParametresUtilisateur` by `ClientParametresUtilisateur` and by
// `test::TParametresUtilisateurEssai` in the tests, so that no rule reaches for process-wide
// settings. The column enumerations of the teacher, class, group and room lists live with the
// settings that store their ordinals (`users/parametres/ColonnesListesRessources.h`), the key of
// each column with the sorts (`rules/tri`). The table of article numbers (`TTableauCardinaux`)
// stays in `business/ressources`, below the room service that numbers its slots with it.
//
// What the resource lists need from screens that sit higher (the components screen of a group, the
// refresh of the current display, the timetable grid under the mouse, the boxes that tell what a
// deletion left alone and ask before it deletes) comes through `IEcransListesRessources`
// (`rules/noms/EcransListesRessources.h`), handed in by the list that calls; tests answer it with a
// small fake. The sort keys that depend on the display or the users layer read lookups kept on the
// sort context (`TContexteCleTri`): the row totals of the display "OCCUPATION" (`TTotalOccupation`,
// left empty on any other display), the resource visibility records, the protection against the
// connected user (by default the open base's protections) and the computed head-counts (by default
// the process's table of them); the long labels of classes and rooms are the base's own unless the
// caller gives others.
//
// Deleting the current display's selection and the developer's service trace:
// "Supprimer la sélection" dispatches on the current tab (`SupprimerSelectionAffichage`,
// `screens/planning/traitements`) through `IEcransSuppressionSelection`, which the program answers
// with `TEcransSuppressionSelectionProgramme` (`app/mondes/cours`, made for each command over the
// course operations' context): on the courses tab the sheet's courses go through the course
// deletion (question, locked courses refused, extraction refreshed); the module and cursus lists'
// shared selections go through their confirmed deletions; the subject, student, request, parent and
// resource lists are not in this version and each deletion says so. The course service tells the
// operation tracking, per course of a deletion, "Succès de la suppression" or "Echec de la
// suppression" (`ISuiviOperationsCours::SignalerMessageOperationCours`); a course refused with an
// error result is a failure, not a success.
//
// "Info invocation services ..." writes the open base's service list as XML
// (`EcrireTraceInvocationsXML`, `data/reseau`): one "Proxy" block per service in GUID order, each
// the proxy's trace form, written through the XML formatter into memory and then to
// "TraceInvocationServices.xml" of the working folder with `QSaveFile`, so an older trace is
// replaced whole or kept.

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

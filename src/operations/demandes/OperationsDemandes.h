#pragma once
// The booking-request commands behind the request lists and menus: validate, refuse, cancel
// and delete requests (each with its checks, its question and its report, the change sent to
// the request service in one array call), the extraction marks and the request filter, and the
// requests of the selected courses.
//
// A state change first keeps the requests the connected user may handle (as recipient to
// validate or refuse, as requester to cancel), then asks the requests queries whether the
// change is possible and answers the first refusal; a cancellation or a deletion of requests the
// user may not touch changes nothing. A change or a deletion the service refuses is answered with
// the service's reason on its own line after the command's text.
//
// The commands open no dialog: the questions go to the caller's TContexteDemandes::Confirmer
// (and QuestionAvecCase), and each answers a TCompteRenduDemandes that the screen or command
// that started it tells once (DireCompteRenduDemandes in app/mondes/demandes).
//
//   TContexteDemandes c = ...;            // c.Confirmer asks the user
//   DireCompteRenduDemandes(dialogues, ValiderDemandes(c, {12, 13}));
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

struct TContexteDemandes;

// What a request command answers for its caller to tell: nothing when it was done or the user
// said No; else the refusal under its title, as an information; then, without a title, what the
// service could not finish (the courses a cancellation or a refusal did not delete).
struct [[nodiscard]] TCompteRenduDemandes
{
    // Failure: what forbade the change, or what the service refused with its reason on its line.
    TStatut Statut;
    QString Titre;
    // Empty: nothing to tell.
    QString Information;
    // The change or the deletion was sent to the service (an empty array counts as sent).
    bool Envoye = false;
};

TCompteRenduDemandes ValiderDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);
TCompteRenduDemandes RefuserDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);
TCompteRenduDemandes AnnulerDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);
// Envoye when the deletion was sent to the service; a waiting request is never deleted.
TCompteRenduDemandes SupprimerDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);

// The modes are the tags of the menus' Extract items.
enum class TypeExtractionDemandes : uint8_t
{
    Toutes = 0,           // every request is marked
    SelectionSeule = 1,   // only the selected requests are marked
    RetirerSelection = 2, // the selected requests are unmarked
    AjouterSelection = 3  // the selected requests are marked, the others kept
};
// The marks are display state, written straight into the request table.
void ExtraireDemandes(const TContexteDemandes& AContexte, TypeExtractionDemandes AMode);
// The extraction of the requester's own follow-up list (his requests in his extraction), from
// AMesDemandes: Toutes gives every request whose requester is the connected user's copy; the
// other modes work on the selected requests of the follow-up list (ASelection) as above. The new
// set is answered; the current display is refreshed.
std::set<uint32_t> ExtraireMesDemandes(const TContexteDemandes& AContexte, const std::set<uint32_t>& AMesDemandes,
                                       const std::set<uint32_t>& ASelection, TypeExtractionDemandes AMode);

enum class TypeFiltreDemandes : uint8_t
{
    MesDemandes = 0,         // the connected user's own requests
    DemandesDesCours = 1,    // the requests of the selected courses
    RetirerDemandesDesCours = 2
};
void FiltrerDemandes(const TContexteDemandes& AContexte, TypeFiltreDemandes AMode);

// Both process-wide sets become the requests linked to these courses.
void DemandesDesCours(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ACours);

} // namespace orv

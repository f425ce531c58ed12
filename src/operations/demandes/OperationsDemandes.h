#pragma once
// The booking-request commands behind the request lists and menus: validate, refuse, cancel
// and delete requests (each with its checks, its question and its report, the change sent to
// the request service in one array call), the extraction marks and the request filter, and the
// requests of the selected courses.
//
// A state change first keeps the requests the connected user may handle (as recipient to
// validate or refuse, as requester to cancel), then asks the requests queries whether the
// change is possible and shows the first refusal; a cancellation or a deletion of requests the
// user may not touch changes nothing. A change or a deletion the service refuses is told, with
// the service's reason on its own line after the command's text.
//
//   TContexteDemandes c = ...;
//   ValiderDemandes(c, {12, 13});
//   if (SupprimerDemandes(c, selection)) ...
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteDemandes;

void ValiderDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);
void RefuserDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);
void AnnulerDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);
// True when the deletion was sent to the service. What the service refused, or the failure that
// kept it from being sent, is told with its reason.
bool SupprimerDemandes(const TContexteDemandes& AContexte, const std::vector<uint32_t>& ADemandes);

enum class TypeExtractionDemandes : uint8_t
{
    Toutes = 0,          // every request is marked
    SelectionSeule = 1,  // only the selected requests are marked
    RetirerSelection = 2 // the selected requests are unmarked
};
// The marks are display state, written straight into the request table.
void ExtraireDemandes(const TContexteDemandes& AContexte, TypeExtractionDemandes AMode);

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

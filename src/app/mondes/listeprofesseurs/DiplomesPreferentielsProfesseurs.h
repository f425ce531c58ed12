#pragma once
// The preferred diplomas of the given teachers in the program: the tick-and-expand dialog of the
// teachers over the base, its rows named by the user's list labels, the changes through the
// teacher service and the teachers it refused named in one alert. The menu command "Affecter
// diplome préférentiel" and the diplomas cell of the teacher list both open it.
//
//   int32_t tri = 0;                                   // kept from one dialog to the next
//   AffecterDiplomesPreferentielsProfesseurs(base, {.Professeurs = profs, .TriChoisi = &tri, ...});
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TDemandeDiplomesProfesseurs
{
    // Teacher resource numbers; nothing opens without one.
    std::vector<uint32_t> Professeurs;
    // The dialog only shows the ticks when this answers true.
    std::function<bool()> ModeConsultation;
    // The sort the user chose last, kept by the caller; null: by assignment each time.
    int32_t* TriChoisi = nullptr;
    // The teacher list's rows brought up to date after a change.
    std::function<void()> MettreAJourListe;
};

void AffecterDiplomesPreferentielsProfesseurs(TBaseXiOV& ABase, const TDemandeDiplomesProfesseurs& ADemande);

} // namespace orv

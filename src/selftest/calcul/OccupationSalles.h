#pragma once
// The occupation of rooms by local simulation: for a list of rooms and room groups, a course
// length and weeks, at every place of the week, the weeks in which each room could not take a
// new course of that length starting there. A temporary course with those rooms is made inside a
// simulation of the open base, the solver says why each place is impossible for it, and the weeks
// of each blocking diagnosis are recorded against the room concerned. Nothing the simulation
// makes survives: the simulation is rolled back and the compacting of courses, locked for its
// duration, unlocked again, on every way out.
//
//   TDomaineParIdParPlace occupation(GrilleOccupationSalles(*base.ParametresTemps()));
//   CalculerOccupationSalles({salle, groupe}, 2, 0, occupation, semaines);
//   occupation.GetDomaine(TypeCoordGrille::Creer(0, 3), salle);   // the weeks it is taken there
//
// The computation works on the open base (DonnerBaseXiOVCourante), the base the solver and the
// course service's wrappers read.
// Threads: the user-interface thread only.

#include "platform/rtl/Exception.h"
#include "solver/grille/Grille.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

class TBaseXiOV;
class TDomaineParIdParPlace;
class TParametresTemps;
struct TypeDomaine;

// The temporary course could not be made ("Erreur création cours local").
ORV_DECLARER_EXCEPTION(EErreurDansSimulationLocale, Exception)

// Per place of the week (day × places per day + place in the day), resource numbers.
using TypeListeParPlace = std::vector<std::vector<uint32_t>>;
// A room group → the numbers of the list it stands for: its listed rooms, and 0 for itself when
// it is listed.
using TypeGroupesSimules = std::map<uint32_t, std::vector<uint32_t>>;

// Places per week ÷ places per day days of places per day places.
TypeGrille GrilleOccupationSalles(const TParametresTemps& ATemps);

// Adds to AOccupation, at every place and for every room of ASalles, the weeks of ADomaine in
// which the room cannot take a course of ADuree places starting there. ANumeroCours, when not 0,
// is the course whose moves between sites are simulated (sites active, rooms with a site).
// Nothing for an empty list. Raises EErreurDansSimulationLocale when the temporary course cannot
// be made; the base is then as before too.
void CalculerOccupationSalles(const std::vector<uint32_t>& ASalles, uint32_t ADuree, uint32_t ANumeroCours,
                              TDomaineParIdParPlace& AOccupation, const TypeDomaine& ADomaine);
// AListe: per place of the week, the rooms of ASalles (in their order) that are free there in
// every week of ADomaine; empty when ADuree is 0.
void CalculerSallesLibresParPlace(const std::vector<uint32_t>& ASalles, uint32_t ADuree, TypeListeParPlace& AListe,
                                  const TypeDomaine& ADomaine);

// ---- the steps, inside the simulation of CalculerOccupationSalles
// The rooms on a temporary course: overlap and unavailability.
void SimulerSalles(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, uint32_t ADuree,
                   TDomaineParIdParPlace& AOccupation, const TypeDomaine& ADomaine);
// The groups on a temporary course: overlap, saturation and unavailability, each group's weeks
// given to what it stands for.
void SimulerGroupesDeSalles(TBaseXiOV& ABase, const TypeGroupesSimules& AGroupes, uint32_t ADuree,
                            TDomaineParIdParPlace& AOccupation, const TypeDomaine& ADomaine);
// ACours taken off its place and given each room with a site in turn: the weeks in which the
// travels between sites forbid the place.
void SimulerSites(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, const TypeDomaine& ADomaine,
                  TDomaineParIdParPlace& AOccupation, uint32_t ACours);
// ACours taken off the grid on every week.
void DepositionnerCours(TBaseXiOV& ABase, uint32_t ACours);

} // namespace orv

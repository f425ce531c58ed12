#pragma once
// The settings object of each open base, and what the lower layers read of it. Storing the
// settings of a base registers them behind the interfaces the lower layers declare (courses'
// display, wishes being entered, course texts, extracted modules), attaches to that base what
// the lower layers read of it (the resources' default head-counts, the occupancy figures'
// settings) and copies the values those layers keep (calendar week numbers); releasing them at
// the base's close removes the registrations and puts those layers, and that base's occupancy
// settings, back to a new user's values.
//
//   RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(base));
//   ParametresUtilisateurDeLaBase(&base)->ConfirmerMessages();
//   LibererParametresUtilisateurDeLaBase(&base);
//
// DonnerParametresUtilisateur() answers those of the program's open base, for the start-up and
// the base-file manager; the rest reads the settings of the base it works on.
// Threads: the user-interface thread only; process-wide, reset with the base's globals.

#include "domain/enums/Enumerations.h"
#include "business/evaluation/PonderationsCalculateur.h"
#include "platform/rtl/Possede.h"
#include "timetable/requetes/RequetesCours.h"

#include <memory>
#include <optional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

// Stores the settings under their base, replacing (and freeing) any earlier settings of that
// base, and registers them for the lower layers. Answers the settings stored.
TParametresUtilisateur& RangerParametresUtilisateurDansLaBase(Possede<TParametresUtilisateur> AParametres);
// Settings kept outside the registry (those of a base that is not the program's main one) give
// their base its occupancy settings, now and at each change, and nothing else.
void SuivreParametresOccupation(TParametresUtilisateur& AParametres);
// The settings of the base; nullptr for no base or a base that holds none.
TParametresUtilisateur* ParametresUtilisateurDeLaBase(const TBaseXiOV* ABase);
// The settings of the open base of the process, or nullptr.
TParametresUtilisateur* DonnerParametresUtilisateur();
// Frees the settings of the base (nothing when it holds none) and withdraws their registration.
void LibererParametresUtilisateurDeLaBase(const TBaseXiOV* ABase);
// Frees every settings object (the reset of the process-wide state).
void LibererTousLesParametresUtilisateur();

// What the solver's environment reads of the settings of ABase; nothing when that base holds
// none (the environment keeps its own defaults).
struct TypeParametresSolveurUtilisateur
{
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif;
    bool FractionnerCoursFixes = false;
    bool PlacementSurJourFerie = false;
    TypePonderationsCalculateur PonderationsCalculateur;
};
std::optional<TypeParametresSolveurUtilisateur> ParametresSolveurUtilisateur(const TBaseXiOV& ABase, bool AMonoSelection);

} // namespace orv

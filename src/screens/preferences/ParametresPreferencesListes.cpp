/*
 * Carries the list pages' defaults, occupancy options and display choices one to one to the user's
 * settings object. Nothing is cached, converted or range-checked on the way, so a caller must hand
 * over values already in the unit and bounds it wants kept. Each getter asks the settings again.
 */
#include "screens/preferences/ParametresPreferencesListes.h"

#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

int32_t TParametresPreferencesListesUtilisateur::EffectifSallesParDefaut() const { return F.EffectifSallesParDefaut(); }
void TParametresPreferencesListesUtilisateur::SetEffectifSallesParDefaut(int32_t AValeur) { F.SetEffectifSallesParDefaut(AValeur); }
// Unsigned, unlike the room capacity above: a negative number passed to the setter would wrap, -1
// becoming 4294967295, so a caller holding a signed value checks it first.
uint32_t TParametresPreferencesListesUtilisateur::EffectifClasseParDefaut() const { return F.EffectifClasseParDefaut(); }
void TParametresPreferencesListesUtilisateur::SetEffectifClasseParDefaut(uint32_t AValeur) { F.SetEffectifClasseParDefaut(AValeur); }
// Hundredths of an hour, not minutes: 150 means 1 h 30.
int32_t TParametresPreferencesListesUtilisateur::ApportParDefautProfesseur() const { return F.ApportParDefautProfesseur(); }
void TParametresPreferencesListesUtilisateur::SetApportParDefautProfesseur(int32_t AValeur) { F.SetApportParDefautProfesseur(AValeur); }
bool TParametresPreferencesListesUtilisateur::SaisieCodeMatiereFacultative() const { return F.SaisieCodeMatiereFacultative(); }
void TParametresPreferencesListesUtilisateur::SetSaisieCodeMatiereFacultative(bool AValeur) { F.SetSaisieCodeMatiereFacultative(AValeur); }
bool TParametresPreferencesListesUtilisateur::OccupationTotale() const { return F.OccupationTotale(); }
// Only forwards the flag; a caller that shows rates has to recompute them itself.
void TParametresPreferencesListesUtilisateur::SetOccupationTotale(bool AValeur) { F.SetOccupationTotale(AValeur); }
bool TParametresPreferencesListesUtilisateur::OccupationCompterJoursFeries() const { return F.OccupationCompterJoursFeries(); }
void TParametresPreferencesListesUtilisateur::SetOccupationCompterJoursFeries(bool AValeur) { F.SetOccupationCompterJoursFeries(AValeur); }
bool TParametresPreferencesListesUtilisateur::OccupationCompterCoursNonPlaces() const { return F.OccupationCompterCoursNonPlaces(); }
void TParametresPreferencesListesUtilisateur::SetOccupationCompterCoursNonPlaces(bool AValeur) { F.SetOccupationCompterCoursNonPlaces(AValeur); }
// The one pair whose name differs from the settings' own; the format travels as a plain byte,
// unchecked.
uint8_t TParametresPreferencesListesUtilisateur::FormatPonderations() const { return F.FormatParDefautDAffichagePonderations(); }
void TParametresPreferencesListesUtilisateur::SetFormatPonderations(uint8_t AValeur) { F.SetFormatParDefautDAffichagePonderations(AValeur); }
bool TParametresPreferencesListesUtilisateur::AfficherTousLesFils() const { return F.AfficherTousLesFils(); }
void TParametresPreferencesListesUtilisateur::SetAfficherTousLesFils(bool AValeur) { F.SetAfficherTousLesFils(AValeur); }

} // namespace orv

#pragma once
// Registers the establishment settings pages (half-days and lunch break, sites and travel
// delays) under their class names, made over the world handed in, so that the settings window
// shows them.

namespace orv {

class IMondeParametresEtablissement;
class TRegistreClassesCadres;

// AMonde outlives the registrations.
void EnregistrerFichesParametresEtablissement(TRegistreClassesCadres& ARegistre, IMondeParametresEtablissement& AMonde);
// Withdraws them, before their world goes.
void RetirerFichesParametresEtablissement(TRegistreClassesCadres& ARegistre);

} // namespace orv

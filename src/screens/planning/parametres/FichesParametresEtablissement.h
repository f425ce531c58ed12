#pragma once
// Registers the establishment settings pages (half-days and lunch break, sites and travel
// delays) under their class names, made over the program's session, so that the settings
// window shows them.

namespace orv {

class TRegistreClassesCadres;

void EnregistrerFichesParametresEtablissement(TRegistreClassesCadres& ARegistre);

} // namespace orv

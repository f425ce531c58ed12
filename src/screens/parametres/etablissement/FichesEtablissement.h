#pragma once
// Registers the establishment pages of the settings window (identity, letter header, students
// and curricula, SMS) under their class names, made over the world handed in, so that the
// settings window shows them on their tabs.
//
//   EnregistrerFichesEtablissement(TRegistreClassesCadres::Programme(), *FMonde);

namespace orv {

class IMondeEtablissement;
class TRegistreClassesCadres;

// AMonde outlives the registrations.
void EnregistrerFichesEtablissement(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde);
// Withdraws them, before their world goes.
void RetirerFichesEtablissement(TRegistreClassesCadres& ARegistre);

} // namespace orv

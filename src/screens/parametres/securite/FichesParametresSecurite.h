#pragma once
// Registers the settings pages of the base's keeping (automatic backup, journals, teachers'
// password length) under their class names, made over the world handed in, so that the
// settings window shows them on their tabs.
//
//   EnregistrerFichesParametresSecurite(TRegistreClassesCadres::Programme(), *FMonde);

namespace orv {

class IMondeParametresSecurite;
class TRegistreClassesCadres;

// AMonde outlives the registrations.
void EnregistrerFichesParametresSecurite(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde);
// Withdraws them, before their world goes.
void RetirerFichesParametresSecurite(TRegistreClassesCadres& ARegistre);

} // namespace orv

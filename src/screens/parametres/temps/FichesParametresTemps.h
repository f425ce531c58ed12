#pragma once
// Registers the pages of the school year and of the day (hour labels, public holidays and first
// Monday, locked weeks) under their class names, made over the world handed in, so that the
// settings window shows them on their tabs.
//
//   EnregistrerFichesParametresTemps(TRegistreClassesCadres::Programme(), *FMonde);

namespace orv {

class IMondeParametresTemps;
class TRegistreClassesCadres;

// AMonde outlives the registrations.
void EnregistrerFichesParametresTemps(TRegistreClassesCadres& ARegistre, IMondeParametresTemps& AMonde);
// Withdraws them, before their world goes.
void RetirerFichesParametresTemps(TRegistreClassesCadres& ARegistre);

} // namespace orv
